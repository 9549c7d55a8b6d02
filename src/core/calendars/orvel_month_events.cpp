#include "calendars/orvel_month_events.h"

#include <algorithm>
#include <cstdio>

MonthGrids OrvelGregShamsiInfo::dateBuilder(Data& data)
{
    std::fputs("CALLBACK: _OrvelDateBuilder\n", stdout);
    std::fflush(stdout);
    MonthGrids grids;
    grids.greg = CalendarDateBuilder::greg(data);
    grids.orvel = CalendarDateBuilder::orvel(data);
    grids.shamsi = CalendarDateBuilder::shamsi(data);
    grids.firstMin = *getFirstMin(data);
    grids.lastMax = *getLastMax(data);
    return grids;
}

std::optional<QDate> OrvelGregShamsiInfo::getFirstMin(const Data& data)
{
    if (!data.gregMonth.info || !data.orvelMonth.info || !data.shamsiMonth.info)
        return std::nullopt;
    return std::min({data.gregMonth.info->first, data.orvelMonth.info->first,
                     data.shamsiMonth.info->first});
}

std::optional<QDate> OrvelGregShamsiInfo::getLastMax(const Data& data)
{
    if (!data.gregMonth.info || !data.orvelMonth.info || !data.shamsiMonth.info)
        return std::nullopt;
    return std::max({data.gregMonth.info->last, data.orvelMonth.info->last,
                     data.shamsiMonth.info->last});
}
