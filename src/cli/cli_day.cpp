// SPDX-License-Identifier: GPL-3.0-or-later
// The day form shared by today and date.
#include "cli.h"

#include "calendars/solar_hijri.h"
#include "companion/day_report.h"
#include "family/family_store.h"

#include <QJsonDocument>
#include <unistd.h>

void printDay(QDate date, const ParsedArgs& parsed, Context& context)
{
    const QString code = Cli::language(parsed, context);
    // Only the clock can give a date outside the range; arguments are checked where they enter.
    if (!JalaliDate::supports(date))
        throw UsageError{QStringLiteral("today's date %1 is outside the supported dates")
                             .arg(date.toString(Qt::ISODate))};
    const CalendarRegistry calendars(context.lunarAdjustment);
    DayFacts facts = DayFacts::of(date, calendars);
    facts.family = FamilyDays::on(familyDates(context), date);
    if (parsed.flags.contains(QStringLiteral("--json")))
        context.out.write(
            QJsonDocument(DayReport::json(facts, code)).toJson(QJsonDocument::Indented));
    else
        context.out.write(DayReport::text(facts, code));
}

QList<FamilyDate> familyDates(const Context& context)
{
    const FamilyStore store(context.familyStore.isEmpty() ? FamilyStore::defaultPath()
                                                          : context.familyStore,
                            FamilyStore::Mode::ReadOnly);
    if (!store.isOpen()) {
        // The day's calendar is still worth printing; the reason goes where errors go.
        Output err(STDERR_FILENO);
        err.write(QStringLiteral("orvelcal: %1; family dates left out\n").arg(store.error()));
        err.flush();
    }
    return store.all();
}
