// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar-order screen: three drop-downs pick the first, second and third calendar of the
// home screen. Each pick applies and stores the order at once; OK and the back arrow only leave.
// The drop-downs start from the order in use, so looking at the screen changes nothing.
#pragma once

#include "screens/choose_calendar_state.h"
#include "screens/sub_screen_page.h"
#include "widgets/drop_down.h"
#include "widgets/raised_button.h"
#include "widgets/text_label.h"

#include <array>

class ChooseCalendarPage : public SubScreenPage
{
    Q_OBJECT
public:
    // `store` writes the order to the settings; the default is the application's store.
    ChooseCalendarPage(Data& data, MyChooseCalendarState::Store store = {},
                       QWidget* parent = nullptr);

    static QString windowTitleText() { return QStringLiteral("Choose Calendar"); }

    const MyChooseCalendarState& state() const { return m_state; }
    TextLabel* rowLabel(int slot) const { return m_labels.at(std::size_t(slot)); }
    DropDown* drop(int slot) const { return m_drops.at(std::size_t(slot)); }
    DropDown* adjustmentDrop() const { return m_adjust; }
    DropDown* layoutDrop() const { return m_layout; }
    RaisedButton* okButton() const { return m_ok; }

protected:
    void applyWidth(double width) override;

private:
    // The constructor's steps, in order.
    void createRows();
    void layOut();
    void connectInput();
    void setUpTabOrder();
    Qt::Alignment placedAt() const;

    void render();

    MyChooseCalendarState m_state;
    TextLabel* m_instruction;
    std::array<TextLabel*, 3> m_labels{};
    std::array<DropDown*, 3> m_drops{};
    std::array<QHBoxLayout*, 3> m_indents{};
    TextLabel* m_adjustLabel = nullptr;
    DropDown* m_adjust = nullptr;
    QHBoxLayout* m_adjustIndent = nullptr;
    TextLabel* m_layoutLabel = nullptr;
    DropDown* m_layout = nullptr;
    RaisedButton* m_ok;
};
