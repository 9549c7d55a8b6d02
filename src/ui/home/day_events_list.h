// SPDX-License-Identifier: GPL-3.0-or-later
// The selected day's items under the month tables: one framed line per item, in the order of
// the day (first-of-month mark, then feasts and Mbattal days), then the family anniversaries
// with their counts. Hidden when the day has none.
#pragma once

#include "home/event_line.h"

#include <QList>
#include <QWidget>

class DayEventsList : public QWidget
{
    Q_OBJECT
public:
    explicit DayEventsList(QWidget* parent = nullptr);
    // `family`: the lines of the day's family anniversaries, in the language.
    void eventList(const QList<LangText>& items, const QStringList& family, const MainSize& size,
                   QStringView lang);
    QList<EventLine*> lines() const;

private:
    QList<EventLine*> m_lines; // kept and reused: a day has a few items
};
