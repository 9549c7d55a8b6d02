// SPDX-License-Identifier: GPL-3.0-or-later
#include "companion/indicator_day.h"

#include "calendars/orvel_date.h"
#include "calendars/solar_hijri.h"
#include "companion/calendar_names.h"
#include "companion/day_report.h"
#include "family/family_day.h"
#include "occasions/occasions.h"
#include "occasions/reminders.h"
#include "screens/indicator_texts.h"
#include "text/locale_names.h"

namespace {
// An empty string when the language has no text.
QString textOf(const LangText& text, QStringView code)
{
    return text.lookup(code).value_or(QString());
}

// The Gregorian month as the reminders' day titles write it after a day number.
QString gregorianMonthOfDay(int month, QStringView code)
{
    // Arabic takes its month names from LocaleNames::arabicGregorianMonth; every other language
    // takes the standalone month name of its locale.
    return code == LangCode::ar ? LocaleNames::arabicGregorianMonth(month).trimmed()
                                : LocaleNames::localeOf(code).standaloneMonthName(month);
}

// One line per occasion of the day, each carrying that day's date.
QList<IndicatorDay::Line> linesOf(QDate day, QStringView code)
{
    QList<IndicatorDay::Line> lines;
    for (const Occasion& occasion : Occasions::on(day))
        lines.append({day, occasion.textIn(code)});
    return lines;
}
} // namespace

// The Orvel day and month, then the Gregorian day and month in parentheses, numbers in the
// language's digits.
QString IndicatorDay::shortDate(QDate date, QStringView code)
{
    using namespace CalendarNames;
    const OrvelDateRecord orvel = OrvelDateBuilder::createOrvelDate(date);
    return QStringLiteral("%1 %2 (%3 %4)")
        .arg(number(orvel.day, code), orvelMonth(orvel.month, code), number(date.day(), code),
             gregorianMonthOfDay(date.month(), code));
}

IndicatorDay IndicatorDay::of(QDate date, QStringView code, const QList<CalendarId>& shown,
                              const CalendarRegistry& calendars, const QList<FamilyDate>& family)
{
    using namespace CalendarNames;
    // The calendar facts are computed once and shared by the title and the tooltip lines below.
    const DayFacts facts = DayFacts::of(date, calendars);
    IndicatorDay day;
    day.date = date;
    day.orvelDay = facts.orvel.day;
    day.dayNumber = number(facts.orvel.day, code);
    day.title = QStringLiteral("%1 %2 %3 %4")
                    .arg(day.dayNumber, orvelMonth(facts.orvel.month, code), yahyaLabel(code),
                         number(facts.orvel.yahyaYear, code));

    QStringList tip{day.title};
    // The order of `shown` sets the order of the tooltip lines after the title.
    for (CalendarId id : shown) {
        switch (id) {
        case CalendarId::Orvel:
            break; // the title
        case CalendarId::Shamsi:
            tip.append(DayReport::shamsiText(facts, code));
            break;
        case CalendarId::Greg:
            tip.append(DayReport::gregorianText(facts, code));
            break;
        default:
            // Other calendars are matched by key among facts.more; a shown calendar with no entry
            // there adds no line.
            for (const DayFacts::InCalendar& other : facts.more) {
                if (other.key == calendarKey(id))
                    tip.append(DayReport::otherText(other, code));
            }
        }
    }
    day.todayHeading = {date, Reminders::dayTitle(date, true, code)};
    day.today = linesOf(date, code);
    // The occasions apart from the dates, as orvelcal prints them.
    if (!day.today.isEmpty())
        tip.append(QString());
    for (const Line& line : std::as_const(day.today))
        tip.append(line.text);
    day.toolTip = tip.join(u'\n');

    const QDate next = date.addDays(1);
    day.tomorrowHeading = {next, Reminders::dayTitle(next, false, code)};
    // The heading is set even when the next day is outside the supported range; only its occasions
    // are skipped.
    if (JalaliDate::supports(next))
        day.tomorrow = linesOf(next, code);

    // Every feast comes back within an Orvel year (365 days), whatever the day.
    const QDate last = std::min(date.addDays(366), JalaliDate::lastGregorian());
    // On the last supported day `next` lies beyond `last`, and nothing is searched.
    if (next <= last) {
        const QMap<QDate, QList<Occasion>> ahead = Occasions::between(next, last);
        // Stops at the first date that has a feast; the inner break takes the first feast listed
        // on that date.
        for (auto it = ahead.cbegin(); it != ahead.cend() && !day.nextFeast; ++it) {
            for (const Occasion& occasion : it.value()) {
                if (occasion.kind != OccasionKind::Feasts)
                    continue;
                day.nextFeast =
                    Line{it.key(), textOf(IndicatorTexts::nextFeast(), code)
                                       .arg(occasion.textIn(code), shortDate(it.key(), code))};
                break;
            }
        }
    }
    if (!family.isEmpty()) {
        // Unlike the feast search, this starts at `date` itself, so an anniversary today counts as
        // the next one.
        const QMap<QDate, QList<FamilyAnniversary>> coming =
            FamilyDays::between(family, date, last);
        if (!coming.isEmpty() && !coming.first().isEmpty())
            day.nextFamily = Line{coming.firstKey(), textOf(IndicatorTexts::nextFamily(), code)
                                                         .arg(coming.first().first().textIn(code),
                                                              shortDate(coming.firstKey(), code))};
    }
    return day;
}
