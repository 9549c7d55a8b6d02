// SPDX-License-Identifier: GPL-3.0-or-later
#include "companion/day_report.h"

#include "companion/calendar_names.h"
#include "companion/occasion_json.h"
#include "text/orvel_equivalent.h"

#include <QJsonArray>

namespace {
QString isoShamsi(const JalaliDate& date)
{
    // Dashes with a four-digit year and two-digit month and day give the YYYY-MM-DD form of the
    // JSON, for example 1403-04-26.
    return date.toString(u'-');
}

// The caption of a further calendar's line, after those of the three, made of its name as
// theirs are: "<name> Date:", "تاریخ <name>:", "التاريخ <name>:".
QString captionOf(const LangText& name, QStringView code)
{
    // A name missing in the language leaves the caption with only its fixed words, such as "
    // Date:".
    const QString n = name.lookup(code).value_or(QString());
    if (code == LangCode::faIR)
        return QStringLiteral("تاریخ ") + n + u':';
    if (code == LangCode::ar)
        return QStringLiteral("التاريخ ") + n + u':';
    // Every code other than faIR and ar, enUS among them, takes the English order with the name
    // first.
    return n + QStringLiteral(" Date:");
}
} // namespace

DayFacts DayFacts::of(QDate date, const CalendarRegistry& calendars)
{
    // Supported by the precondition (orvelcal bounds its dates to 0622-03-22..3799-03-19).
    DayFacts facts{date,
                   OrvelDateBuilder::createOrvelDate(date),
                   *JalaliDate::fromGregorian(date),
                   Occasions::on(date),
                   {}};
    // Calendars for which hasOwnLayout holds are left out of more; the rest are appended in the
    // order all() returns, which becomes the order of the extra text lines and JSON keys.
    for (const CalendarSystem* calendar : calendars.all()) {
        if (CalendarRegistry::hasOwnLayout(calendar->id()))
            continue;
        // A calendar with no date for this day adds nothing, so more can hold fewer entries than
        // there are further calendars.
        if (const std::optional<CalendarDate> d = calendar->fromDate(date))
            facts.more.append(
                {calendar->key(), calendar->name(), *d, calendar->monthName(d->year, d->month)});
    }
    return facts;
}

QString DayReport::otherText(const DayFacts::InCalendar& day, QStringView code)
{
    using namespace CalendarNames;
    // Day, month name and year, the numbers in the language's digits; a month name missing in the
    // language leaves two spaces between the numbers.
    return QStringLiteral("%1 %2 %3")
        .arg(number(day.date.day, code), day.monthName.lookup(code).value_or(QString()),
             number(day.date.year, code));
}

QString DayReport::orvelText(const DayFacts& facts, QStringView code)
{
    using namespace CalendarNames;
    // As the start page writes it: day and month, then the two eras, label before year.
    return QStringLiteral("%1 %2   %3 %4   %5 %6")
        .arg(number(facts.orvel.day, code), orvelMonth(facts.orvel.month, code), yahyaLabel(code),
             number(facts.orvel.yahyaYear, code), adamLabel(code),
             number(facts.orvel.adamYear, code));
}

QString DayReport::shamsiText(const DayFacts& facts, QStringView code)
{
    using namespace CalendarNames;
    return QStringLiteral("%1 %2 %3")
        .arg(number(facts.shamsi.day, code), shamsiMonth(facts.shamsi.month, code),
             number(facts.shamsi.year, code));
}

QString DayReport::gregorianText(const DayFacts& facts, QStringView code)
{
    using namespace CalendarNames;
    // The weekday leads, so an English line reads like "Tuesday 16 July 2024".
    return QStringLiteral("%1 %2 %3 %4")
        .arg(weekday(facts.date, code), number(facts.date.day(), code),
             gregorianMonth(facts.date.month(), code), number(facts.date.year(), code));
}

QString DayReport::text(const DayFacts& facts, QStringView code)
{
    // The captions of the birth-date converter's result lines: Orvel, Gregorian, Solar.
    const QStringList captions = OrvelEqu::convertDateLabel(code).value_or(QStringList());
    // The catalog gives the captions as Orvel, Gregorian, Solar; taking 0, 2, 1 puts them in the
    // Orvel, Shamsi, Gregorian order of the values below, and a shorter list leaves empty
    // captions.
    QStringList labels = {captions.value(0).trimmed(), captions.value(2).trimmed(),
                          captions.value(1).trimmed()};
    QStringList values = {orvelText(facts, code), shamsiText(facts, code),
                          gregorianText(facts, code)};
    // Labels and values grow together, one pair per further calendar, so index i below always
    // pairs a caption with its own value.
    for (const DayFacts::InCalendar& day : facts.more) {
        labels.append(captionOf(day.name, code));
        values.append(otherText(day, code));
    }
    // The widest caption sets the column: every caption is padded to that width plus two, so with
    // captions of 12 and 9 characters both values start after 14 characters.
    qsizetype width = 0;
    for (const QString& label : labels)
        width = std::max(width, label.size());

    QString text;
    for (qsizetype i = 0; i < labels.size(); ++i)
        text += labels.at(i).leftJustified(width + 2) + values.at(i) + u'\n';
    // The empty separator line and the occasion block appear only when there is at least one
    // occasion or anniversary; otherwise the text ends after the last calendar line.
    if (!facts.items.isEmpty() || !facts.family.isEmpty()) {
        text += u'\n';
        for (const Occasion& item : facts.items)
            text += item.textIn(code) + u'\n';
        for (const FamilyAnniversary& item : facts.family)
            text += item.textIn(code) + u'\n';
    }
    // Every line, the last included, ends in a line break.
    return text;
}

QJsonObject DayReport::json(const DayFacts& facts, QStringView code)
{
    using namespace CalendarNames;
    // Keys stay in English whatever the language, while monthName and text follow the code;
    // numbers go in as JSON numbers, not in the language's digits.
    const QJsonObject orvel{{QStringLiteral("day"), facts.orvel.day},
                            {QStringLiteral("month"), facts.orvel.month},
                            {QStringLiteral("monthName"), orvelMonth(facts.orvel.month, code)},
                            {QStringLiteral("yahyaYear"), facts.orvel.yahyaYear},
                            {QStringLiteral("adamYear"), facts.orvel.adamYear},
                            {QStringLiteral("text"), orvelText(facts, code)}};
    const QJsonObject shamsi{{QStringLiteral("date"), isoShamsi(facts.shamsi)},
                             {QStringLiteral("year"), facts.shamsi.year},
                             {QStringLiteral("month"), facts.shamsi.month},
                             {QStringLiteral("day"), facts.shamsi.day},
                             {QStringLiteral("monthName"), shamsiMonth(facts.shamsi.month, code)},
                             {QStringLiteral("text"), shamsiText(facts, code)}};
    const QJsonObject gregorian{
        {QStringLiteral("date"), facts.date.toString(Qt::ISODate)},
        {QStringLiteral("year"), facts.date.year()},
        {QStringLiteral("month"), facts.date.month()},
        {QStringLiteral("day"), facts.date.day()},
        {QStringLiteral("monthName"), gregorianMonth(facts.date.month(), code)},
        {QStringLiteral("weekday"), weekday(facts.date, code)},
        {QStringLiteral("text"), gregorianText(facts, code)}};
    // Occasions and family anniversaries share one items array, occasions first, the same order as
    // in the text form.
    QJsonArray items;
    for (const Occasion& item : facts.items)
        items.append(OccasionJson::of(item, code));
    for (const FamilyAnniversary& item : facts.family)
        items.append(OccasionJson::of(item, code));
    QJsonObject report{{QStringLiteral("date"), facts.date.toString(Qt::ISODate)},
                       {QStringLiteral("lang"), code.toString()},
                       {QStringLiteral("orvel"), orvel},
                       {QStringLiteral("shamsi"), shamsi},
                       {QStringLiteral("gregorian"), gregorian},
                       {QStringLiteral("items"), items}};
    for (const DayFacts::InCalendar& day : facts.more) {
        // Zero-padded to four, two and two digits, so year 1446, month 1, day 14 gives 1446-01-14,
        // the shape of the fixed calendars' dates.
        const QString iso = QStringLiteral("%1-%2-%3")
                                .arg(day.date.year, 4, 10, QLatin1Char('0'))
                                .arg(day.date.month, 2, 10, QLatin1Char('0'))
                                .arg(day.date.day, 2, 10, QLatin1Char('0'));
        // Each further calendar gets its own top-level object under its key, next to orvel, shamsi
        // and gregorian, with the same fields as the shamsi object.
        report.insert(day.key, QJsonObject{{QStringLiteral("date"), iso},
                                           {QStringLiteral("year"), day.date.year},
                                           {QStringLiteral("month"), day.date.month},
                                           {QStringLiteral("day"), day.date.day},
                                           {QStringLiteral("monthName"),
                                            day.monthName.lookup(code).value_or(QString())},
                                           {QStringLiteral("text"), otherText(day, code)}});
    }
    return report;
}
