// SPDX-License-Identifier: GPL-3.0-or-later
// The year at a glance screen: the title bar, a row with the year and an arrow to each side
// (the previous year at the reading start), and the twelve months. Choosing a day asks for the
// month view with that day selected (dateRequested); the window decides what that opens.
#pragma once

#include "screens/sub_screen_page.h"
#include "screens/year_glance_state.h"
#include "screens/year_glance_view.h"
#include "state/setter_getter.h"
#include "widgets/glyph_button.h"
#include "widgets/text_label.h"

class YearGlancePage : public SubScreenPage
{
    Q_OBJECT
public:
    // The year of the first shown calendar that holds the selected day of `app`.
    explicit YearGlancePage(AppState& app, QWidget* parent = nullptr);

    YearGlanceState& state() { return m_state; }
    YearGlanceView* view() const { return m_view; }
    TextLabel* yearLabel() const { return m_year; }
    GlyphButton* leftArrow() const { return m_left; }
    GlyphButton* rightArrow() const { return m_right; }

protected:
    void applyWidth(double width) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void render();

    YearGlanceState m_state;
    GlyphButton* m_left;
    TextLabel* m_year;
    GlyphButton* m_right;
    YearGlanceView* m_view;
};
