// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/choose_calendar_page.h"

#include "screens/layout_texts.h"
#include "screens/sub_screen_metrics.h"
#include "text/orvel_equivalent.h"

#include <QHBoxLayout>

ChooseCalendarPage::ChooseCalendarPage(Data& data, MyChooseCalendarState::Store store,
                                       QWidget* parent)
    : SubScreenPage(data.lang.name.value_or(LangCode::enUS), parent),
      m_state(data.calenderKind, std::move(store)), m_instruction(new TextLabel),
      m_ok(new RaisedButton)
{
    // The state is tied to the calendars' adjustment and to the home layout before anything else,
    // because render() at the end of the constructor asks it for adjustmentItem() and layoutItem()
    // as well as the three slots.
    m_state.attachAdjustment(data.calendars);
    m_state.attachLayout();
    setWindowTitle(windowTitleText());
    titleBar()->setTitle(OrvelEqu::calendarDisplay(lang()).value_or(QStringList()).value(0));
    // createRows() must run first: layOut(), connectInput() and setUpTabOrder() all use the
    // widgets it makes. render() comes last, once every drop-down has its items, so each one can
    // show the state's current choice.
    createRows();
    layOut();
    connectInput();
    setUpTabOrder();
    layOutForWidth();
    render();
}

// The instruction, the three row labels with their drop-downs, and OK.
void ChooseCalendarPage::createRows()
{
    const QString& code = lang();
    // Entry 0 of this list is the title, 1 the instruction and 2 to 4 the three row labels. A
    // language without the list gives an empty list, and value() then reads every entry as an
    // empty string.
    const QStringList texts = OrvelEqu::calendarDisplay(code).value_or(QStringList());
    const QString hint = OrvelEqu::selectCalendar(code).value_or(QStringList()).value(0);
    // Right-placed languages take the language's own text alignment for labels and drop-downs.
    // Left-placed ones always use Qt::AlignLeft, whatever textAlig returns.
    const Qt::Alignment placed = placedAt();
    const Qt::Alignment align = MyAlignment::textAlig(code).value_or(Qt::AlignLeft);

    m_instruction->setText(texts.value(1));
    m_instruction->setAlignment(Qt::AlignHCenter);
    m_instruction->setWordWrap(true);
    for (int slot = 0; slot < 3; ++slot) {
        auto* label = new TextLabel;
        label->setText(texts.value(2 + slot));
        label->setAlignment(placed == Qt::AlignRight ? align : Qt::AlignLeft);
        label->setWordWrap(true);
        m_labels[std::size_t(slot)] = label;

        auto* drop = new DropDown;
        // Each slot gets its own item list from the state for this language, so the index that
        // activated reports later is an index into that slot's list.
        drop->setItems(MyChooseCalendarState::itemTexts(slot, code));
        drop->setHint(hint);
        // The accessible name is the visible label without its colon and with whitespace
        // collapsed. For example, "First calendar:" is read as "First calendar".
        drop->setAccessibleName(texts.value(2 + slot).remove(u':').simplified());
        drop->setTextAlignment(placed == Qt::AlignRight ? align : Qt::AlignLeft);
        drop->setBold(true);
        m_drops[std::size_t(slot)] = drop;
    }
    // The lunar calendar's adjustment, under the three drop-downs.
    m_adjustLabel = new TextLabel;
    m_adjustLabel->setText(MyChooseCalendarState::adjustmentLabel(code));
    m_adjustLabel->setAlignment(placed == Qt::AlignRight ? align : Qt::AlignLeft);
    m_adjustLabel->setWordWrap(true);
    m_adjust = new DropDown;
    m_adjust->setItems(MyChooseCalendarState::adjustmentTexts(code));
    m_adjust->setAccessibleName(MyChooseCalendarState::adjustmentLabel(code));
    m_adjust->setTextAlignment(placed == Qt::AlignRight ? align : Qt::AlignLeft);
    m_adjust->setBold(true);
    // How the home screen arranges its tables, under the adjustment.
    m_layoutLabel = new TextLabel;
    m_layoutLabel->setText(LayoutTexts::label(code));
    m_layoutLabel->setAlignment(placed == Qt::AlignRight ? align : Qt::AlignLeft);
    m_layoutLabel->setWordWrap(true);
    m_layout = new DropDown;
    m_layout->setItems(LayoutTexts::items(code));
    m_layout->setAccessibleName(LayoutTexts::label(code).remove(u':').simplified());
    m_layout->setTextAlignment(placed == Qt::AlignRight ? align : Qt::AlignLeft);
    m_layout->setBold(true);
    m_ok->setCaption(OrvelEqu::alertOk(code).value_or(QStringLiteral("OK")));
}

// Where the language places its rows: left in English, right in Farsi and Arabic.
Qt::Alignment ChooseCalendarPage::placedAt() const
{
    // The mask keeps only the horizontal flags. A catalog value such as AlignRight | AlignVCenter
    // therefore becomes AlignRight, and the comparisons with Qt::AlignRight still hold.
    return OrvelEqu::myAlignment(lang()).value_or(Qt::AlignLeft) & Qt::AlignHorizontal_Mask;
}

void ChooseCalendarPage::layOut()
{
    const Qt::Alignment placed = placedAt();
    QVBoxLayout* col = column();
    const auto gap = [&](int height) {
        auto* g = new QSpacerItem(0, height, QSizePolicy::Minimum, QSizePolicy::Fixed);
        col->addSpacerItem(g);
        return g;
    };
    // The column runs from top to bottom as: 10, instruction, 10, the three rows 10 apart, 20,
    // adjustment, 20, layout, 50, OK, and then a stretch.
    gap(10);
    col->addWidget(m_instruction);
    gap(10);
    for (int slot = 0; slot < 3; ++slot) {
        if (slot > 0)
            gap(10);
        col->addWidget(m_labels[std::size_t(slot)]);
        // Indented by 20 on the side the language starts from.
        auto* indent = new QHBoxLayout;
        // The margin sits on the side the text starts from: left 20 for a left-placed language,
        // right 20 for a right-placed one. The same rule is repeated for the adjustment and layout
        // rows below.
        indent->setContentsMargins(placed == Qt::AlignRight ? 0 : 20, 0,
                                   placed == Qt::AlignRight ? 20 : 0, 0);
        indent->addWidget(m_drops[std::size_t(slot)]);
        col->addLayout(indent);
    }
    gap(20);
    col->addWidget(m_adjustLabel);
    m_adjustIndent = new QHBoxLayout;
    m_adjustIndent->setContentsMargins(placed == Qt::AlignRight ? 0 : 20, 0,
                                       placed == Qt::AlignRight ? 20 : 0, 0);
    m_adjustIndent->addWidget(m_adjust);
    col->addLayout(m_adjustIndent);
    gap(20);
    col->addWidget(m_layoutLabel);
    auto* layoutIndent = new QHBoxLayout;
    layoutIndent->setContentsMargins(placed == Qt::AlignRight ? 0 : 20, 0,
                                     placed == Qt::AlignRight ? 20 : 0, 0);
    layoutIndent->addWidget(m_layout);
    col->addLayout(layoutIndent);
    gap(50);
    col->addWidget(m_ok, 0, Qt::AlignHCenter);
    // The stretch takes all leftover height, so a tall page keeps the rows packed at the top
    // instead of spreading them out.
    col->addStretch(1);
}

void ChooseCalendarPage::connectInput()
{
    for (int slot = 0; slot < 3; ++slot) {
        // Each lambda copies its own slot number, so every drop-down reports its own position.
        // activated is emitted only for a choice the user makes, never when render() sets what is
        // shown.
        connect(m_drops[std::size_t(slot)], &QComboBox::activated, this, [this, slot](int index) {
            // Leaves the drop-down's focus where it is: the pick itself is what matters.
            m_state.pick(slot, index);
            // The pick has already been applied to the state. Only the failure to store it is
            // passed on, and it is checked after every pick.
            if (m_state.storeFailed())
                Q_EMIT choiceNotRemembered();
        });
    }
    connect(m_adjust, &QComboBox::activated, this, [this](int index) {
        m_state.pickAdjustment(index);
        if (m_state.storeFailed())
            Q_EMIT choiceNotRemembered();
    });
    connect(m_layout, &QComboBox::activated, this, [this](int index) {
        m_state.pickLayout(index);
        if (m_state.storeFailed())
            Q_EMIT choiceNotRemembered();
    });
    // OK only leaves the page, because every pick was applied and stored when it was made.
    connect(m_ok, &QAbstractButton::clicked, this, &SubScreenPage::backToMainPage);
    // Any change in the state re-renders all five drop-downs, not just the one that was picked.
    connect(&m_state, &ScreenState::changed, this, &ChooseCalendarPage::render);
}

void ChooseCalendarPage::setUpTabOrder()
{
    // Tab follows the visual order: back arrow, the three slots, adjustment, layout, OK.
    setTabOrder(titleBar()->backButton(), m_drops[0]);
    setTabOrder(m_drops[0], m_drops[1]);
    setTabOrder(m_drops[1], m_drops[2]);
    setTabOrder(m_drops[2], m_adjust);
    setTabOrder(m_adjust, m_layout);
    setTabOrder(m_layout, m_ok);
}

void ChooseCalendarPage::applyWidth(double width)
{
    // MainSize turns the page width into the text, small text and icon sizes used below.
    const MainSize sizes(width);
    // The side margins centre a 700-wide band on a wide page. A narrow page keeps 8 on each
    // side, so that labels aligned to an edge do not touch the window's border.
    setColumnBounds(700, 8);
    titleBar()->setSizes(SubScreenSize::titleBarHeight(width), 25,
                         ChooseCalendarSize::titleSize(width));
    m_instruction->setPixelSize(sizes.textSize);
    for (int slot = 0; slot < 3; ++slot) {
        m_labels[std::size_t(slot)]->setPixelSize(sizes.textSize);
        // Labels use the full text size, drop-down texts the smaller one, and arrows the icon
        // size.
        m_drops[std::size_t(slot)]->setPixelSize(sizes.smallTextSize);
        m_drops[std::size_t(slot)]->setArrowSize(sizes.iconSize);
    }
    m_adjustLabel->setPixelSize(sizes.textSize);
    m_adjust->setPixelSize(sizes.smallTextSize);
    m_adjust->setArrowSize(sizes.iconSize);
    m_layoutLabel->setPixelSize(sizes.textSize);
    m_layout->setPixelSize(sizes.smallTextSize);
    m_layout->setArrowSize(sizes.iconSize);
    m_ok->setPixelSize(sizes.textSize);
    // Invalidating the column makes it recompute its geometry for the new font sizes.
    column()->invalidate();
}

void ChooseCalendarPage::render()
{
    for (int slot = 0; slot < 3; ++slot)
        m_drops[std::size_t(slot)]->showItem(m_state.shownItem(slot).value_or(-1));
    m_adjust->showItem(m_state.adjustmentItem().value_or(-1));
    m_layout->showItem(m_state.layoutItem().value_or(-1));
}
