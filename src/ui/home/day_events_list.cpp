// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/day_events_list.h"

#include <QVBoxLayout>

DayEventsList::DayEventsList(QWidget* parent) : QWidget(parent)
{
    // No margins or spacing, so the lines stack directly against each other.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
}

// Grows a pool of lines to the needed count but never shrinks it: spare lines are hidden and
// reused on a later day. Calendar items come first, family lines after them.
void DayEventsList::eventList(const QList<LangText>& items, const QStringList& family,
                              const MainSize& size, QStringView lang)
{
    const qsizetype count = items.size() + family.size();
    while (m_lines.size() < count) {
        auto* line = new EventLine(this);
        layout()->addWidget(line);
        m_lines.append(line);
    }
    for (int i = 0; i < m_lines.size(); ++i) {
        EventLine* line = m_lines.at(i);
        if (i < items.size()) {
            line->render(items.at(i), size, lang);
            line->show();
        } else if (i < count) {
            line->render(family.at(i - items.size()), EventIconKind::Family, size, lang);
            line->show();
        } else {
            line->hide();
        }
    }
    // A day with no items and no family lines hides the whole list.
    setVisible(count > 0);
}

QList<EventLine*> DayEventsList::lines() const
{
    // Checks each line's own hidden flag, so the lines that were shown are returned in order even
    // while the list itself is hidden.
    QList<EventLine*> shown;
    for (EventLine* line : m_lines) {
        if (!line->isHidden())
            shown.append(line);
    }
    return shown;
}
