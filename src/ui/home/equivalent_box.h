// SPDX-License-Identifier: GPL-3.0-or-later
// The two boxes under a single month table: the years of the two other calendars (a pale brown
// box) and the selected date in the two other calendars (a white framed box with a calendar
// icon at the reading start).
#pragma once

#include "widgets/icon_glyph.h"
#include "widgets/text_label.h"

#include <QWidget>

class EquivalentBox : public QWidget
{
    Q_OBJECT
public:
    enum class Kind
    {
        Year,
        Date
    };
    EquivalentBox(Kind kind, QWidget* parent = nullptr);

    // `sideMargin` is the band margin of a wide window; `lang` decides alignment and icon side.
    void render(const QString& text, const TableSize& size, QStringView lang);
    QString text() const { return m_label->text(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind;
    TextLabel* m_label;
    IconGlyph* m_icon = nullptr;
    int m_side = 0; // the band margin of a wide window
};
