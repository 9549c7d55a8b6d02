// SPDX-License-Identifier: GPL-3.0-or-later
// Find an occasion (Ctrl+F, or the drawer): part of an occasion's name in any language; the
// matches list their next dates from the selected day on, in the three calendars, and Enter or a
// double click on one goes to its date through dateChosen(). Before anything is typed it lists
// the next occasions from the selected day; only dates are stops for the keys. A name that
// matches nothing is said under the field and announced to screen readers.
#pragma once

#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

class FindFeastDialog : public QDialog
{
    Q_OBJECT
public:
    FindFeastDialog(const QString& lang, QDate from, QWidget* parent);

    QLineEdit* nameField() const { return m_name; }
    QListWidget* results() const { return m_results; }
    QLabel* messageLabel() const { return m_message; }

Q_SIGNALS:
    void dateChosen(QDate date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search();
    void showComing();
    QListWidgetItem* dateItem(QDate date, const QString& first) const;
    // The first row from `from` on, going by `step`, that holds a date; -1 when none does.
    int nextDateRow(int from, int step) const;
    void choose(QListWidgetItem* item);

    QString m_lang;
    QDate m_from;
    QLineEdit* m_name;
    QListWidget* m_results;
    QLabel* m_message;
};
