// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/go_to_date.h"

#include "calendars/calendar_registry.h"
#include "calendars/orvel_date.h"
#include "calendars/orvel_month_events.h"
#include "calendars/solar_hijri.h"
#include "text/lang_text.h"
#include "text/local_number.h"

namespace {
std::optional<int> wholeNumber(QStringView text, int maxDigits)
{
    const QString ascii = LocalNum::typedToAscii(text.trimmed().toString());
    if (ascii.isEmpty() || ascii.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    for (const QChar c : ascii) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

QString message(const LangText& text, QStringView code)
{
    return text.lookup(code).value_or(QString());
}

const LangText kNotNumbers{QStringLiteral("Enter the day, the month and the year in numbers."),
                           QStringLiteral("روز، ماه و سال را با عدد بنویسید."),
                           QStringLiteral("اكتب اليوم والشهر والسنة بالأرقام.")};
const LangText kNoSuchDate{QStringLiteral("There is no such date."),
                           QStringLiteral("چنین تاریخی وجود ندارد."),
                           QStringLiteral("لا يوجد مثل هذا التاريخ.")};
const LangText kOutside{
    QStringLiteral("This date is outside the years the calendar can show (%1 to %2)."),
    QStringLiteral("این تاریخ بیرون از "
                   "سال‌هایی است که "
                   "تقویم نشان می‌دهد "
                   "(%1 تا %2)."),
    QStringLiteral("هذا التاريخ خارج السنوات "
                   "التي يعرضها التقويم "
                   "(%1 إلى %2).")};

// The refusal of a date outside the supported range, naming the first and last years of that
// range in the calendar the date was typed in (the first and last of them are partly covered).
QString outside(CalendarId calendar, QStringView code, const CalendarSystem* system = nullptr)
{
    const QDate first = JalaliDate::firstGregorian();
    const QDate last = JalaliDate::lastGregorian();
    int from = first.year(), to = last.year();
    if (system) {
        if (const std::optional<CalendarDate> a = system->fromDate(first))
            from = a->year;
        if (const std::optional<CalendarDate> b = system->fromDate(last))
            to = b->year;
    }
    if (calendar == CalendarId::Shamsi) {
        from = JalaliDate::minYear;
        to = JalaliDate::maxYear;
    } else if (calendar == CalendarId::Orvel) {
        from = OrvelDateBuilder::createOrvelDate(first).yahyaYear;
        to = OrvelDateBuilder::createOrvelDate(last).yahyaYear;
    }
    return message(kOutside, code)
        .arg(LocalNum::convertEntoFaAr(QString::number(from), code),
             LocalNum::convertEntoFaAr(QString::number(to), code));
}
} // namespace

std::optional<QDate> GoToDate::fromOrvel(int day, int month, int yahyaYear)
{
    // The Orvel year has no leap day, so its dates drift against the Gregorian ones and the
    // Yahya year turns in the middle of a Gregorian year: the date is found by converting the
    // days of the Gregorian years it can fall in (Yahya 624 begins in 622, Yahya 3802 in 3798:
    // years y - 5 to y cover every y of the range), which keeps the one conversion the whole
    // application uses as the only rule.
    if (yahyaYear - 5 > JalaliDate::lastGregorian().year() ||
        yahyaYear < JalaliDate::firstGregorian().year())
        return std::nullopt;
    const QDate first = std::max(QDate(yahyaYear - 5, 1, 1), JalaliDate::firstGregorian());
    const QDate last = std::min(QDate(yahyaYear, 12, 31), JalaliDate::lastGregorian());
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        const OrvelDateRecord orvel = OrvelDateBuilder::createOrvelDate(d);
        if (orvel.yahyaYear == yahyaYear && orvel.month == month && orvel.day == day)
            return d;
    }
    return std::nullopt;
}

std::variant<QDate, QString> GoToDate::parse(CalendarId calendar, QStringView dayText,
                                             QStringView monthText, QStringView yearText,
                                             QStringView code, const CalendarRegistry& calendars)
{
    const std::optional<int> day = wholeNumber(dayText, 2);
    const std::optional<int> month = wholeNumber(monthText, 2);
    const std::optional<int> year = wholeNumber(yearText, 4);
    if (!day || !month || !year)
        return message(kNotNumbers, code);

    std::optional<QDate> date;
    switch (calendar) {
    case CalendarId::Greg: {
        const QDate d(*year, *month, *day);
        if (!d.isValid() || *year < 1)
            return message(kNoSuchDate, code);
        date = d;
        break;
    }
    case CalendarId::Shamsi:
        if (*month < 1 || *month > 12 || *day < 1 || *day > 31)
            return message(kNoSuchDate, code);
        if (*year < JalaliDate::minYear || *year > JalaliDate::maxYear)
            return outside(calendar, code);
        if (!JalaliDate::isValid(*year, *month, *day))
            return message(kNoSuchDate, code);
        date = JalaliDate{*year, *month, *day}.toGregorian();
        break;
    case CalendarId::Orvel:
        if (*month < 1 || *month > 13 || *day < 1 || *day > (*month == 13 ? 5 : 30))
            return message(kNoSuchDate, code);
        date = fromOrvel(*day, *month, *year);
        if (!date)
            return outside(calendar, code);
        break;
    default: {
        // Any other registered calendar answers through its interface: a month or day its
        // year does not have is no date, a real one it cannot place lies outside.
        const CalendarSystem& system = calendars.get(calendar);
        const CalendarDate typed{*year, *month, *day};
        if (*year < 1)
            return outside(calendar, code, &system);
        if (!system.isValid(typed))
            return message(kNoSuchDate, code);
        date = system.toDate(typed);
        if (!date)
            return outside(calendar, code, &system);
        break;
    }
    }
    if (!MonthGrids::supports(*date))
        return outside(calendar, code,
                       calendar == CalendarId::Greg || calendar == CalendarId::Shamsi ||
                               calendar == CalendarId::Orvel
                           ? nullptr
                           : &calendars.get(calendar));
    return *date;
}
