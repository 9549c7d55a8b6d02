// What the event calendar places on one day: feast texts and special-day labels.
#pragma once

#include "text/lang_text.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <variant>

// A list holding exactly one three-language text; the special-day labels have this form.
struct OneRecordList
{
    LangText record;
    friend bool operator==(const OneRecordList&, const OneRecordList&) = default;
};

// An item of a day: a three-language text, or a one-record list whose record is the item.
using DayItem = std::variant<LangText, OneRecordList>;

// The ordered items of one day: a Mbattal label alone, a feast alone, or a feast followed by
// the one-record Mbattal list.
using DayEntry = QList<DayItem>;

// Day entries by Gregorian date (QMap keeps its dates in ascending order).
using DayEntries = QMap<QDate, DayEntry>;

// First days of Orvel months by Gregorian date, each with the first-of-month label.
using FirstDayMarks = QMap<QDate, OneRecordList>;

// The text of an item: the item itself, or the first record of a list.
inline const LangText& recordOf(const DayItem& item)
{
    if (const auto* list = std::get_if<OneRecordList>(&item))
        return list->record;
    return std::get<LangText>(item);
}
