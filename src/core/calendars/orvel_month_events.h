// The three month grids around the selected date, built together so that the selected date lies
// inside the month of every grid, and the range of dates they cover.
#pragma once

#include "calendars/calendar_month_date.h"

struct MonthGrids
{
    Grid orvel;
    Grid greg;
    Grid shamsi;
    QDate firstMin; // the earliest first day of the three months
    QDate lastMax;  // the latest last day of the three months
};

class OrvelGregShamsiInfo
{
public:
    // Writes the trace line "CALLBACK: _OrvelDateBuilder" and the three header records.
    static MonthGrids dateBuilder(Data& data);
    // From the header records now stored in `data`; no value while any of them is empty.
    static std::optional<QDate> getFirstMin(const Data& data);
    static std::optional<QDate> getLastMax(const Data& data);
};
