// SPDX-License-Identifier: GPL-3.0-or-later
#include "companion/calendar_names.h"

#include "calendars/orvel_date.h"
#include "calendars/solar_hijri.h"
#include "text/lang_text.h"
#include "text/local_number.h"
#include "text/locale_names.h"
#include "text/orvel_equivalent.h"

#include <QLocale>

namespace {
using LocaleNames::localeOf;

// yearLabel: in English 0 is the Adam era and 1 the Yahya era, in Farsi and Arabic the reverse;
// 2 and 3 are the Gregorian and the Shamsi calendar in every language.
QString yearLabelAt(QStringView code, int position)
{
    // A language whose catalog has no year labels, or a list too short for the position, gives an
    // empty string, because value_or supplies an empty list and QStringList::value returns an
    // empty QString for any index out of range.
    return OrvelEqu::yearLabel(code).value_or(QStringList()).value(position);
}
} // namespace

QString CalendarNames::orvelMonth(int month, QStringView code)
{
    // Only enUS takes the English names; every other code, Arabic included, gets the Farsi ones,
    // and trimmed() drops the blank the catalog keeps after a name.
    return code == LangCode::enUS ? OrvelDateBuilder::monthNameEn(month).trimmed()
                                  : OrvelDateBuilder::monthNameFa(month).trimmed();
}

QString CalendarNames::shamsiMonth(int month, QStringView code)
{
    return code == LangCode::enUS ? OrvelEqu::jalaliMonth(month)
                                  : JalaliDate::persianMonthName(month);
}

QString CalendarNames::gregorianMonth(int month, QStringView code)
{
    // Arabic skips the locale and takes the catalog's names; English and Farsi use the QLocale
    // that localeOf gives for the code.
    if (code == LangCode::ar)
        return LocaleNames::arabicGregorianMonth(month).trimmed();
    return localeOf(code).monthName(month);
}

QString CalendarNames::weekday(QDate date, QStringView code)
{
    return localeOf(code).dayName(date.dayOfWeek(), QLocale::LongFormat);
}

QString CalendarNames::weekdayHeading(QDate date, QStringView code)
{
    // The short English name cut to two characters turns "Sun" into "Su"; Farsi and Arabic take
    // the locale's narrow form unchanged.
    if (code == LangCode::enUS)
        return localeOf(code).dayName(date.dayOfWeek(), QLocale::ShortFormat).left(2);
    return localeOf(code).dayName(date.dayOfWeek(), QLocale::NarrowFormat);
}

QString CalendarNames::gregorianLabel(QStringView code)
{
    return yearLabelAt(code, 2);
}

QString CalendarNames::shamsiLabel(QStringView code)
{
    return yearLabelAt(code, 3);
}

QString CalendarNames::adamLabel(QStringView code)
{
    // Positions 0 and 1 swap by language, so adamLabel and yahyaLabel together always read both
    // era entries of the list.
    return yearLabelAt(code, code == LangCode::enUS ? 0 : 1);
}

QString CalendarNames::yahyaLabel(QStringView code)
{
    return yearLabelAt(code, code == LangCode::enUS ? 1 : 0);
}

QString CalendarNames::digits(const QString& text, QStringView code)
{
    return LocalNum::convertEntoFaAr(text, code);
}

QString CalendarNames::number(qint64 value, QStringView code)
{
    // QString::number writes ASCII digits, which digits then turns into the language's digits.
    return digits(QString::number(value), code);
}

QString CalendarNames::calendarName(CalendarId calendar, QStringView code)
{
    static const LangText names[] = {
        {QStringLiteral("Orvel"), QStringLiteral("اورفل"), QStringLiteral("الأورفلي")},
        {QStringLiteral("Shamsi"), QStringLiteral("شمسی"), QStringLiteral("الهجري الشمسي")},
        {QStringLiteral("Gregorian"), QStringLiteral("میلادی"), QStringLiteral("الميلادي")},
    };
    // Orvel takes row 0, Shamsi row 1 and every other id row 2.
    const int index = calendar == CalendarId::Orvel ? 0 : calendar == CalendarId::Shamsi ? 1 : 2;
    // A language missing from the row gives an empty name.
    return names[index].lookup(code).value_or(QString());
}

QString CalendarNames::gregorianMonthAlone(int month, QStringView code)
{
    // Only Farsi has a separate standalone form; every other language returns exactly what
    // gregorianMonth gives, Arabic through its catalog branch.
    if (code == LangCode::faIR)
        return localeOf(code).standaloneMonthName(month, QLocale::LongFormat);
    return gregorianMonth(month, code);
}
