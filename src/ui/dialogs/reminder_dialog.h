// SPDX-License-Identifier: GPL-3.0-or-later
// Turning reminders on (the drawer's switch): the time of day and the kinds, the last choice
// proposed. "Turn on" stores the choice, writes the autostart entry that reminds while the
// window is closed, and only then turns reminders on; a time or kinds that cannot be used, or a
// store or entry that cannot be written, is said under the fields, reminders stay off and the
// dialog stays open.
#pragma once

#include "settings/reminder_settings.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>

class ReminderDialog : public QDialog
{
    Q_OBJECT
public:
    // `program` is what the autostart entry runs (ReminderAutostart::program).
    ReminderDialog(const QString& lang, const ReminderChoice& choice, const QString& program,
                   QWidget* parent);

    QLineEdit* timeField() const { return m_time; }
    QList<QCheckBox*> kindBoxes() const { return m_kinds; }
    // The family dates' anniversaries, below the four kinds of occasion.
    QCheckBox* familyBox() const { return m_family; }
    QLabel* messageLabel() const { return m_message; }
    QPushButton* turnOnButton() const { return m_turnOn; }

Q_SIGNALS:
    void turnedOn();

private:
    void tryTurnOn();
    void refuse(const QString& text);

    QString m_lang;
    QString m_program;
    QLineEdit* m_time;
    QList<QCheckBox*> m_kinds;
    QCheckBox* m_family;
    QLabel* m_message;
    QPushButton* m_turnOn;
};
