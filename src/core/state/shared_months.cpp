// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/shared_months.h"

#include "state/trace.h"

#include <algorithm>

// Builds the three month grids around the selected date and keeps their header records in the
// shared state, then answers the earliest first day and latest last day across those records; both
// answers stay empty until dateBuilder has succeeded since the last resetForRootBuild.
std::optional<MonthGrids> OrvelGregShamsiInfo::dateBuilder(Data& data)
{
    traceLine("CALLBACK: _OrvelDateBuilder");
    if (!data.selected.date)
        return std::nullopt;
    std::optional<MonthGrids> grids = MonthGrids::build(*data.selected.date, data.calendars);
    if (!grids)
        return std::nullopt;
    // Written only after a successful build, so a failed one leaves the previous records as they
    // were.
    data.gregMonth.info = grids->greg.header;
    data.orvelMonth.info = grids->orvel.header;
    data.shamsiMonth.info = grids->shamsi.header;
    return grids;
}

std::optional<QDate> OrvelGregShamsiInfo::getFirstMin(const Data& data)
{
    if (!data.gregMonth.info || !data.orvelMonth.info || !data.shamsiMonth.info)
        return std::nullopt;
    return std::min(
        {data.gregMonth.info->first, data.orvelMonth.info->first, data.shamsiMonth.info->first});
}

std::optional<QDate> OrvelGregShamsiInfo::getLastMax(const Data& data)
{
    if (!data.gregMonth.info || !data.orvelMonth.info || !data.shamsiMonth.info)
        return std::nullopt;
    return std::max(
        {data.gregMonth.info->last, data.orvelMonth.info->last, data.shamsiMonth.info->last});
}
