// SPDX-License-Identifier: GPL-3.0-or-later
// One item of the selected day: a white framed line with the item's icon at the reading start
// and its text, which wraps instead of widening the list.
#pragma once

#include "widgets/icon_glyph.h"
#include "widgets/text_label.h"

#include <QWidget>
#include <array>

class EventLine : public QWidget
{
    Q_OBJECT
public:
    explicit EventLine(QWidget* parent = nullptr);
    void render(const LangText& item, const MainSize& size, QStringView lang);
    // A line whose text is already in the language (a family anniversary) and its icon.
    void render(const QString& text, EventIconKind kind, const MainSize& size, QStringView lang);
    QString text() const { return m_text->text(); }
    EventIconKind iconKind() const { return m_kind; }
    // Whether the icon stands at the right end (Farsi and Arabic).

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IconGlyph* m_icon;
    IconGlyph* m_empty;
    TextLabel* m_text;
    EventIconKind m_kind = EventIconKind::Relig;
    double m_side = 0;
    // What the line shows now: the same item, size and language again change nothing.
    QString m_renderedText;
    QString m_renderedLang;
    std::array<double, 3> m_renderedSizes{-1, -1, -1}; // text size, side margin, icon scale
};
