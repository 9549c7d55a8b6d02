// SPDX-License-Identifier: GPL-3.0-or-later
// The holy-days screen: a year, its calendar and a kind of occasion give the list of that
// year's occasions of the kind, one line each, or the three red error lines. The rules are in
// HolyDaysState; this page draws it and forwards input to it.
#pragma once

#include "screens/holy_days_state.h"
#include "screens/occasion_line.h"
#include "screens/sub_screen_metrics.h"
#include "screens/sub_screen_page.h"
#include "widgets/digit_field.h"
#include "widgets/drop_down.h"
#include "widgets/radio_choice.h"
#include "widgets/raised_button.h"
#include "widgets/text_label.h"

#include <QButtonGroup>
#include <QList>

class HolyDaysPage : public SubScreenPage
{
    Q_OBJECT
public:
    explicit HolyDaysPage(MulwashaLabel label, QWidget* parent = nullptr);

    static QString windowTitleText() { return QStringLiteral("Religious Occasion"); }

    HolyDaysState& state() { return m_state; }
    TextLabel* heading() const { return m_heading; }
    DigitField* yearField() const { return m_year; }
    RadioChoice* gregorianChoice() const { return m_geo; }
    RadioChoice* solarChoice() const { return m_sol; }
    DropDown* occasionDrop() const { return m_occasion; }
    RaisedButton* backButton() const { return m_back; }
    // The lines on screen, in order.
    QList<OccasionLine*> lines() const;

protected:
    void applyWidth(double width) override;

private:
    // The constructor's steps, in order.
    void setUpWidgets();
    void layOut();
    void connectInput();
    void setUpTabOrder();

    void render();
    void renderLines();

    HolyDaysState m_state;
    bool m_built = false;
    HolyDaysSize m_sizes{0};

    TextLabel* m_heading;
    DigitField* m_year;
    RadioChoice* m_geo;
    RadioChoice* m_sol;
    QButtonGroup* m_calendars;
    DropDown* m_occasion;
    QWidget* m_linesBox;
    QList<OccasionLine*> m_lines; // a pool: lines are reused, extra ones hidden
    RaisedButton* m_back;
    QSpacerItem* m_gapAfterHeading;
    QSpacerItem* m_gapAfterYear;
    QSpacerItem* m_gapAfterRadios;
    QSpacerItem* m_gapAfterDrop;
    QSpacerItem* m_gapBeforeBack;
};
