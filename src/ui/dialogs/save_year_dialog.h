// SPDX-License-Identifier: GPL-3.0-or-later
// Save a year's calendar (the drawer): the year (Gregorian, or Solar with the box ticked), the
// kinds of occasion, the file's language, an optional reminder time and the file. It writes the
// file `orvelcal ics` writes; a file that cannot be written is reported under the fields, the
// old file stays as it was, and the dialog stays open. A saved file is said under the fields
// too, and the dialog stays for the next one. Enter in any field saves.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>

class SaveYearDialog : public QDialog
{
    Q_OBJECT
public:
    // Proposes the year of `date` (the selected day), or its Shamsi year with the box ticked.
    SaveYearDialog(const QString& lang, QDate date, QWidget* parent);

    QLineEdit* yearField() const { return m_year; }
    QCheckBox* solarBox() const { return m_solar; }
    QList<QCheckBox*> kindBoxes() const { return m_kinds; }
    QComboBox* languageBox() const { return m_language; }
    QLineEdit* remindField() const { return m_remind; }
    QLineEdit* fileField() const { return m_file; }
    QLabel* messageLabel() const { return m_message; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* closeButton() const { return m_close; }

Q_SIGNALS:
    void saved(const QString& path);

private:
    void switchYear(bool solar);
    void chooseFile();
    void trySave();
    void refuse(const QString& text);

    QString m_lang;
    QDate m_date;
    QLineEdit* m_year;
    QCheckBox* m_solar;
    QList<QCheckBox*> m_kinds;
    QComboBox* m_language;
    QLineEdit* m_remind;
    QLineEdit* m_file;
    QLabel* m_message;
    QPushButton* m_save;
    QPushButton* m_close = nullptr;
};
