// Month grids: the month around the selected date in one calendar, padded with filler cells to
// whole weeks (Sunday to Saturday) and keyed by Gregorian date.
#pragma once

#include "state/setter_getter.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <optional>

// The calendar of a day cell: Gregorian, Shamsi, Orvel month 1..12, or one of the extra days.
enum class CellKind { g, s, m, mp };

QString kindLetter(CellKind kind);

// A filler cell has no day text and no kind; a day cell has both.
struct CellRecord
{
    QDate date;
    QString dayText; // "1" .. "31", no leading zeros; "" for a filler cell
    std::optional<CellKind> kind;

    bool isDayCell() const { return kind.has_value(); }
    static CellRecord filler(QDate date) { return {date, QString(), std::nullopt}; }
    friend bool operator==(const CellRecord&, const CellRecord&) = default;
};

// Cells by Gregorian date, ascending and without gaps: 28, 35 or 42 of them.
using Grid = QMap<QDate, CellRecord>;

class CalendarDateBuilder
{
public:
    // Each builds the month of data.selected.date in its calendar, writes the month's header
    // record into the matching month-info object of `data`, and returns the grid.
    // Precondition: data.selected.date is set and JalaliDate::supports() it.
    static Grid greg(Data& data);
    static Grid orvel(Data& data);
    static Grid shamsi(Data& data);

    static Grid beforeLoop(QDate first, int count);
    static Grid monthLoop(QDate first, int count, CellKind kind);
    // The five extra days numbered 1..5 ("mp"), then the days of month 1 from 1 ("m").
    static Grid monthPanjaLoop(QDate first, int count);
    static Grid afterLoop(QDate last, int count);

    // 0 for "Sun" .. 6 for "Sat"; no value for any other text.
    static std::optional<int> getNumDayOdWeek(QStringView name);
    // Sunday 0 .. Saturday 6, in every language.
    static int weekdayOf(QDate date);
    // "Sun" .. "Sat", the names getNumDayOdWeek reads.
    static QString weekdayNameEn(QDate date);

    // The month's day cells framed by the fillers of its first and last weeks.
    static Grid frame(QDate first, QDate last, const Grid& days);
};
