// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendars/orvel_month_events.h"

#include <algorithm>

// Orvel and Shamsi come from their own members, and other ids are looked up in `more`. Greg, like
// any id not found there, falls back to the Gregorian grid.
const Grid& MonthGrids::grid(CalendarId calendar) const
{
    switch (calendar) {
    case CalendarId::Orvel:
        return orvel.grid;
    case CalendarId::Shamsi:
        return shamsi.grid;
    case CalendarId::Greg:
        break;
    default:
        if (const auto it = more.constFind(calendar); it != more.cend())
            return it->grid;
        break;
    }
    return greg.grid;
}

bool MonthGrids::supports(QDate selected)
{
    // An invalid date is refused before the range check, so the builders only see dates inside the
    // Jalali range.
    return selected.isValid() && JalaliDate::supports(selected);
}

namespace {
void blankOutsideTheRange(Grid& grid)
{
    // Only a grid at either end of the range holds such days; the rest skip the loop.
    if (JalaliDate::supports(grid.firstKey()) && JalaliDate::supports(grid.lastKey()))
        return;
    for (CellRecord& cell : grid) {
        // A day cell outside the range becomes a filler that keeps its date, so the grid keeps its
        // shape.
        if (cell.isDayCell() && !JalaliDate::supports(cell.date))
            cell = CellRecord::filler(cell.date);
    }
}
} // namespace

std::optional<MonthGrids> MonthGrids::build(QDate selected, const CalendarRegistry& calendars)
{
    // Returns no value for a date outside the range or one with no Shamsi month.
    if (!supports(selected))
        return std::nullopt;
    std::optional<ShamsiMonth> shamsi = CalendarDateBuilder::shamsi(selected);
    if (!shamsi)
        return std::nullopt;
    MonthGrids grids{CalendarDateBuilder::orvel(selected),
                     CalendarDateBuilder::greg(selected),
                     std::move(*shamsi),
                     {},
                     QDate(),
                     QDate()};
    // Every registered calendar without its own layout gets a grid in `more`, keyed by its id.
    for (const CalendarSystem* calendar : calendars.all()) {
        if (!CalendarRegistry::hasOwnLayout(calendar->id()))
            grids.more.insert(calendar->id(), CalendarDateBuilder::of(*calendar, selected));
    }
    blankOutsideTheRange(grids.orvel.grid);
    blankOutsideTheRange(grids.greg.grid);
    blankOutsideTheRange(grids.shamsi.grid);
    return grids;
}
