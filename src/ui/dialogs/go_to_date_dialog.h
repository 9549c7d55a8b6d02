// SPDX-License-Identifier: GPL-3.0-or-later
// Go to a date (Ctrl+G, or the drawer): the calendar, the day, the month by name and the year;
// a date that does not exist or cannot be shown is refused with a message under the fields and
// the dialog stays open. A date that is accepted is handed on through dateChosen().
#pragma once

#include "calendars/calendar_id.h"
#include "calendars/calendar_registry.h"

#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class GoToDateDialog : public QDialog
{
    Q_OBJECT
public:
    // Starts on `calendar` with the fields showing `selected` in it; offers every calendar of
    // `calendars`, which must outlive the dialog.
    GoToDateDialog(const QString& lang, CalendarId calendar, QDate selected, QWidget* parent,
                   const CalendarRegistry& calendars = CalendarRegistry::standard());

    QComboBox* calendarBox() const { return m_calendar; }
    QLineEdit* dayField() const { return m_day; }
    QComboBox* monthBox() const { return m_month; }
    QLineEdit* yearField() const { return m_year; }
    QLabel* errorLabel() const { return m_error; }
    QPushButton* goButton() const { return m_go; }

Q_SIGNALS:
    void dateChosen(QDate date);

private:
    CalendarId currentCalendar() const;
    void fillMonths();
    void showDate(QDate date);
    void tryGo();

    const CalendarRegistry& m_calendars;
    QString m_lang;
    QComboBox* m_calendar;
    QLineEdit* m_day;
    QComboBox* m_month;
    QLineEdit* m_year;
    QLabel* m_yearLabel;
    QLabel* m_error;
    QPushButton* m_go;
};
