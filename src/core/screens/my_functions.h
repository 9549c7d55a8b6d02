// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the feast-document dialog for one day: the documents of the day's events, each
// closed by a line of asterisks.
#pragma once

#include "calendars/day_entry.h"

#include <QString>
#include <QStringView>

class Functions
{
public:
    // The documents of `events`, in their order, in the language of `code` (English for any
    // code but "fa_IR" and "ar"), each followed by an empty line and a line of 15 asterisks.
    // An empty day gives an empty text.
    static QString eventsDoc(const DayEntry& events, QStringView code);
};
