// SPDX-License-Identifier: GPL-3.0-or-later
// The Mulwasha screen: gender, mother, birth month and hour give the child's Talea and
// Mulwasha in a dialog; below, a birth date typed as Gregorian or Solar is converted to the
// three calendars. The rules are in MyMulwashalPageState; this page draws it and forwards input.
#pragma once

#include "screens/mulwasha_state.h"
#include "screens/sub_screen_metrics.h"
#include "screens/sub_screen_page.h"
#include "widgets/digit_field.h"
#include "widgets/drop_down.h"
#include "widgets/drop_down_row.h"
#include "widgets/glyph_button.h"
#include "widgets/message_dialog.h"
#include "widgets/radio_choice.h"
#include "widgets/raised_button.h"
#include "widgets/text_label.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>

class MulwashaPage : public SubScreenPage
{
    Q_OBJECT
public:
    explicit MulwashaPage(MulwashaLabel label, QWidget* parent = nullptr);

    static QString windowTitleText() { return QStringLiteral("Melvashe"); }

    const MyMulwashalPageState& state() const { return m_state; }

    RadioChoice* femaleChoice() const { return m_female; }
    RadioChoice* maleChoice() const { return m_male; }
    DropDown* motherDrop() const { return m_mother; }
    DropDown* monthDrop() const { return m_month; }
    DropDown* atAfterDrop() const { return m_atAfter; }
    DropDown* hourDrop() const { return m_hour; }
    // The at/after and hour drop-downs, which share one text size.
    DropDownRow* timeRow() const { return m_timeRow; }
    GlyphButton* helpButton(InLineHelp which) const;
    TextLabel* timeLabel() const { return m_timeLabel; }
    // The second time line: visible while "after" and an hour are picked.
    QWidget* secondTimeLine() const { return m_second; }
    TextLabel* beforeCard() const { return m_beforeCard; }
    TextLabel* endCard() const { return m_endCard; }
    RaisedButton* findButton() const { return m_find; }
    DigitField* yearField() const { return m_yearField; }
    DigitField* monthField() const { return m_monthField; }
    DigitField* dayField() const { return m_dayField; }
    RadioChoice* gregorianChoice() const { return m_geo; }
    RadioChoice* solarChoice() const { return m_sol; }
    RaisedButton* convertButton() const { return m_convert; }
    // The result column: Orvel caption, two Orvel lines, Gregorian caption and line, Shamsi
    // caption and line.
    QList<TextLabel*> resultLabels() const;
    RaisedButton* backButton() const { return m_back; }
    // The base font size of the current width: titles, buttons, texts; dialogs derive from it.
    double baseFontSize() const { return m_sizes.baseFontSize; }

protected:
    void applyWidth(double width) override;

private:
    // The constructor's steps, in order.
    void createChoices();
    void createRuleRows();
    void createConverter();
    void createResults();
    void layOutChoices();
    void layOutConverter();
    void addGroupGap();
    void connectInput();
    void setUpTabOrder();

    void render();
    void find();
    void convert();
    void showHelp(InLineHelp which);

    MyMulwashalPageState m_state;
    MulwashaSize m_sizes{0};

    TextLabel* m_warning;
    RadioChoice* m_female;
    RadioChoice* m_male;
    QButtonGroup* m_genders;
    QGridLayout* m_rows;
    TextLabel* m_motherLabel;
    TextLabel* m_monthLabel;
    TextLabel* m_timeLabel;
    DropDown* m_mother;
    DropDown* m_month;
    DropDown* m_atAfter;
    DropDown* m_hour;
    DropDownRow* m_timeRow;
    GlyphButton* m_motherHelp;
    GlyphButton* m_monthHelp;
    GlyphButton* m_timeHelp;
    QWidget* m_second;
    QHBoxLayout* m_cards;
    TextLabel* m_beforeCard;
    TextLabel* m_endCard;
    QWidget* m_secondGap;
    RaisedButton* m_find;
    QFrame* m_rule;
    TextLabel* m_convertHint;
    DigitField* m_yearField;
    DigitField* m_monthField;
    DigitField* m_dayField;
    RadioChoice* m_geo;
    RadioChoice* m_sol;
    QButtonGroup* m_calendars;
    RaisedButton* m_convert;
    TextLabel* m_orvelCaption;
    TextLabel* m_orvelFirst;
    TextLabel* m_orvelSecond;
    TextLabel* m_gregCaption;
    TextLabel* m_greg;
    TextLabel* m_shamsiCaption;
    TextLabel* m_shamsi;
    RaisedButton* m_back;
    QList<QSpacerItem*> m_groupGaps;
};
