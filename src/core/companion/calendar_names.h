// SPDX-License-Identifier: GPL-3.0-or-later
// Month and weekday names of the three calendars in the three interface languages, chosen as the
// start page and the month tables choose them, for the texts of the command-line companion.
#pragma once

#include "calendars/calendar_id.h"

#include <QDate>
#include <QString>

// Precondition for every function taking a code: LangCode::isKnown(code).
namespace CalendarNames {
// Orvel month 1..13; 13 is the five extra days ("Panja", "پنجه"). English names lose the blank
// the catalog keeps after "Embra"; Farsi and Arabic use the Farsi names.
QString orvelMonth(int month, QStringView code);
// Shamsi month 1..12: the catalog's English names, the standard Persian names otherwise.
QString shamsiMonth(int month, QStringView code);
// Gregorian month 1..12: the locale's names in English and Farsi, the catalog's Arabic names.
QString gregorianMonth(int month, QStringView code);
// The full name of the weekday in the language.
QString weekday(QDate date, QStringView code);
// The weekday as a column heading of a month sheet: two letters in English ("Su"), the one-letter
// names of the locale in Farsi and Arabic.
QString weekdayHeading(QDate date, QStringView code);
// The name of each calendar as the year headers write it ("Gregorian", "Shamsi"), and the
// Adam and Yahya era labels.
QString gregorianLabel(QStringView code);
QString shamsiLabel(QStringView code);
QString adamLabel(QStringView code);
QString yahyaLabel(QStringView code);
// The name of a calendar in our own texts (the dialogs, the printed pages), one form everywhere:
// "Orvel", "Shamsi", "Gregorian"; the Farsi names of the calendar-order screen; and in Arabic
// the nisba adjectives «الأورفلي», «الهجري الشمسي», «الميلادي» (the catalog's «المیلادی» and
// «الشمسية» are kept for the window's own rows).
QString calendarName(CalendarId calendar, QStringView code);
// Gregorian month 1..12 standing alone, where no day or year follows (a list of months): the
// Farsi nominative «مه», «ژوئیه» rather than the «مهٔ», «ژوئیهٔ» of a date.
QString gregorianMonthAlone(int month, QStringView code);
// ASCII digits to the digits of the language.
QString digits(const QString& text, QStringView code);
QString number(qint64 value, QStringView code);
} // namespace CalendarNames
