// SPDX-License-Identifier: GPL-3.0-or-later
// What the event calendar places on one day: feast texts and special-day labels.
#pragma once

#include "text/lang_text.h"

#include <QDate>
#include <QList>
#include <QMap>

// The ordered items of one day: a Mbattal label alone, a feast alone, or a feast followed by
// the one-record Mbattal list.
using DayEntry = QList<DayItem>;

// Day entries by Gregorian date (QMap keeps its dates in ascending order).
using DayEntries = QMap<QDate, DayEntry>;

// First days of Orvel months by Gregorian date, each with the first-of-month label.
using FirstDayMarks = QMap<QDate, OneRecordList>;
