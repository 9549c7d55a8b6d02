// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the three month grids' header records into the shared state: the only place that
// does, so that the calendars never depend on the state that holds their results.
#pragma once

#include "calendars/orvel_month_events.h"
#include "state/setter_getter.h"

class OrvelGregShamsiInfo
{
public:
    // Builds the grids around data.selected.date, writes the trace line
    // "CALLBACK: _OrvelDateBuilder" and the three header records. No value (and nothing
    // written) when the selected date is unset or outside MonthGrids::supports.
    static std::optional<MonthGrids> dateBuilder(Data& data);
    // From the header records now stored in `data`; no value while any of them is empty.
    static std::optional<QDate> getFirstMin(const Data& data);
    static std::optional<QDate> getLastMax(const Data& data);
};
