// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/holy_days_page.h"

#include "screens/sub_screen_metrics.h"
#include "text/orvel_equivalent.h"

#include <QHBoxLayout>

namespace {
// Adds a zero-height, fixed gap and returns it, so it can be resized later through setGap.
QSpacerItem* addGap(QVBoxLayout* layout)
{
    auto* gap = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->addSpacerItem(gap);
    return gap;
}

// The height is rounded to whole pixels; the width stays 0 and the vertical policy stays fixed.
void setGap(QSpacerItem* gap, double height)
{
    gap->changeSize(0, qRound(height), QSizePolicy::Minimum, QSizePolicy::Fixed);
}

// The kind's icon at a scale.
IconSpec kindIcon(OccasionKind kind, double scale)
{
    const MyIcon icons(scale);
    switch (kind) {
    case OccasionKind::Feasts:
        return icons.religEvent();
    case OccasionKind::Firsts:
        return icons.firstMonthEvent();
    case OccasionKind::Minor:
        return icons.minorEvent();
    case OccasionKind::Major:
        return icons.majorEvent();
    }
    // Reached only with a value outside the four cases; it falls back to the feasts icon.
    return icons.religEvent();
}
} // namespace

// The steps run in this order: texts, layout, signals, tab order, sizes for the width, then a
// first render. m_built is set last, so that first render leaves the year field without an error.
HolyDaysPage::HolyDaysPage(MulwashaLabel label, QWidget* parent)
    : SubScreenPage(label.code, parent), m_state(std::move(label)), m_heading(new TextLabel),
      m_year(new DigitField(4)), m_geo(new RadioChoice), m_sol(new RadioChoice),
      m_calendars(new QButtonGroup(this)), m_occasion(new DropDown), m_linesBox(new QWidget),
      m_back(new RaisedButton)
{
    setWindowTitle(windowTitleText());
    // The title bar takes the first entry of orvelYearEventsLable and the heading takes the
    // second; value gives an empty string when an entry is missing.
    titleBar()->setTitle(m_state.label.orvelYearEventsLable.value(0));
    setUpWidgets();
    layOut();
    connectInput();
    setUpTabOrder();
    layOutForWidth();
    render();
    m_built = true;
}

// Texts, alignments and choices of the widgets the initialiser list made.
void HolyDaysPage::setUpWidgets()
{
    const QString& code = lang();
    const Qt::Alignment align = MyAlignment::textAlig(code).value_or(Qt::AlignLeft);

    m_heading->setText(m_state.label.orvelYearEventsLable.value(1));
    m_heading->setBold(true);
    m_heading->setAlignment(Qt::AlignHCenter);
    m_heading->setWordWrap(true);

    m_year->setLabel(m_state.label.dateLabel.value(0));
    m_year->setTextAlignment(align);

    const QStringList calendars = OrvelEqu::chooseYear(code).value_or(QStringList());
    m_geo->setCaption(calendars.value(0));
    m_sol->setCaption(calendars.value(1));
    // The button ids are the SingingYear values, so idClicked and render's button(int(calendar))
    // map straight to the calendar.
    m_calendars->addButton(m_geo->button(), int(SingingYear::geo));
    m_calendars->addButton(m_sol->button(), int(SingingYear::sol));
    // geo starts checked; render then checks whichever calendar m_state holds.
    m_geo->button()->setChecked(true);

    const QStringList occasions = OrvelEqu::orvelYearEvents(code).value_or(QStringList());
    m_occasion->setHint(occasions.value(0));
    // Entry 0 is the hint. The next four entries become the items, and the activated handler maps
    // an item's index through kAllOccasionKinds.
    m_occasion->setItems(occasions.mid(1, 4));
    m_occasion->setTextAlignment(align);

    m_back->setCaption(m_state.label.backBtn);
}

// Heading, year, calendars, drop-down, the lines and the back button, with the gaps the widths
// set between them.
void HolyDaysPage::layOut()
{
    // geo at the start, sol at the end, with a stretch between them.
    auto* radios = new QHBoxLayout;
    radios->setContentsMargins(0, 0, 0, 0);
    radios->addWidget(m_geo);
    radios->addStretch(1);
    radios->addWidget(m_sol);

    auto* linesLayout = new QVBoxLayout(m_linesBox);
    linesLayout->setContentsMargins(0, 0, 0, 0);
    linesLayout->setSpacing(8); // a margin of 4 above and below each line

    QVBoxLayout* col = column();
    col->addWidget(m_heading);
    // Each gap starts at zero height; applyWidth sizes them, and renderLines sizes the last one.
    m_gapAfterHeading = addGap(col);
    col->addWidget(m_year);
    m_gapAfterYear = addGap(col);
    col->addLayout(radios);
    m_gapAfterRadios = addGap(col);
    col->addWidget(m_occasion);
    m_gapAfterDrop = addGap(col);
    col->addWidget(m_linesBox);
    m_gapBeforeBack = addGap(col);
    col->addWidget(m_back, 0, Qt::AlignHCenter);
    col->addStretch(1);
}

void HolyDaysPage::connectInput()
{
    // Each choice is written into m_state inside apply; render follows through m_state's changed
    // signal.
    connect(m_calendars, &QButtonGroup::idClicked, this,
            [this](int id) { m_state.apply([&] { m_state.calendar = SingingYear(id); }); });
    connect(m_occasion, &QComboBox::activated, this, [this](int index) {
        // Indexes outside kAllOccasionKinds, such as -1, are ignored.
        if (index < 0 || index >= int(kAllOccasionKinds.size()))
            return;
        // Leaves the year field, as the pick closes an on-screen keyboard.
        if (m_year->edit()->hasFocus())
            m_occasion->setFocus(Qt::OtherFocusReason);
        m_state.apply([&] {
            m_state.occasionText = m_occasion->itemText(index);
            m_state.occasion = kAllOccasionKinds[std::size_t(index)];
        });
    });
    connect(&m_state, &ScreenState::changed, this, &HolyDaysPage::render);
    connect(m_back, &QAbstractButton::clicked, this, &SubScreenPage::backToMainPage);
}

void HolyDaysPage::setUpTabOrder()
{
    setTabOrder(titleBar()->backButton(), m_year->edit());
    setTabOrder(m_year->edit(), m_geo->button());
    setTabOrder(m_geo->button(), m_sol->button());
    setTabOrder(m_sol->button(), m_occasion);
    setTabOrder(m_occasion, m_back);
}

void HolyDaysPage::applyWidth(double width)
{
    // m_sizes is kept because renderLines reads its icon width, scale, text size and gaps.
    m_sizes = HolyDaysSize(width);
    // 700 wide in the centre of a wide page; the page less 4 on each side otherwise.
    setColumnBounds(int(kWideThreshold), 4);

    // The title size is passed for the back arrow as well.
    titleBar()->setSizes(m_sizes.titleBarHeight, m_sizes.titleSize, m_sizes.titleSize);
    m_heading->setPixelSize(m_sizes.headingSize);
    m_year->setPixelSize(m_sizes.textSize);
    m_year->setIconVisible(true, m_sizes.yearIconSize);
    m_geo->setPixelSize(m_sizes.textSize);
    m_sol->setPixelSize(m_sizes.textSize);
    m_occasion->setPixelSize(m_sizes.textSize);
    m_occasion->setArrowSize(m_sizes.arrowSize);
    m_back->setPixelSize(m_sizes.textSize);
    setGap(m_gapAfterHeading, m_sizes.gap);
    setGap(m_gapAfterYear, m_sizes.gap);
    setGap(m_gapAfterRadios, m_sizes.radiosGap);
    setGap(m_gapAfterDrop, m_sizes.dropGap);
    // The lines are redrawn so their icons and text take the new sizes.
    renderLines();
}

void HolyDaysPage::render()
{
    // Every rebuild after the first validates the year field and brings the lists up to date;
    // typing alone changes nothing.
    if (m_built)
        m_year->setError(m_state.validateYear(m_year->text()));
    // The radio is checked from the state, not from the click, so it always shows
    // m_state.calendar.
    m_calendars->button(int(m_state.calendar))->setChecked(true);
    // With no occasion picked, the drop-down is sent to -1 and shows no item; showItem runs only
    // when the index differs.
    const int picked = m_state.occasion ? int(*m_state.occasion) : -1;
    if (m_occasion->currentIndex() != picked)
        m_occasion->showItem(picked);
    renderLines();
}

void HolyDaysPage::renderLines()
{
    const std::optional<ShownOccasionLines> shown = m_state.shownLines();
    const QStringList texts = shown ? shown->lines : QStringList();
    const bool error = shown && shown->error;
    const Qt::Alignment align = MyAlignment::textAlig(lang()).value_or(Qt::AlignLeft);
    const bool english = !MyAlignment::readsRightToLeft(lang());

    std::optional<IconSpec> leading;
    std::optional<IconSpec> trailing;
    double iconWidth = m_sizes.lineIconWidth;
    // An error puts the error icon at both ends and uses its size as the icon width.
    if (error) {
        leading = trailing = MyIcon::onError();
        iconWidth = MyIcon::onError().size;
    } else if (m_state.occasion) {
        // The icon at the start in English, at the end in Farsi and Arabic; the blank place
        // at the other end.
        const IconSpec icon = kindIcon(*m_state.occasion, m_sizes.scale);
        (english ? leading : trailing) = icon;
    }

    auto* layout = static_cast<QVBoxLayout*>(m_linesBox->layout());
    while (m_lines.size() < texts.size()) {
        auto* line = new OccasionLine(m_linesBox);
        layout->addWidget(line);
        m_lines.append(line);
    }
    for (int i = 0; i < m_lines.size(); ++i) {
        OccasionLine* line = m_lines.at(i);
        if (i < texts.size()) {
            // Error text is laid out plainly, with false; other lines go through
            // HolyDaysState::lineLayout for lang.
            const OccasionLineLayout laidOut = error
                                                   ? OccasionLineLayout{texts.at(i), false}
                                                   : HolyDaysState::lineLayout(texts.at(i), lang());
            line->setLine(texts.at(i), laidOut, leading, trailing, iconWidth, error);
            line->setPixelSize(m_sizes.textSize);
            line->setTextAlignment(align);
        }
        line->setVisible(i < texts.size());
    }
    m_linesBox->setVisible(!texts.isEmpty());
    // The gap before Back is listGap while m_state.lists is set, and emptyListGap otherwise.
    setGap(m_gapBeforeBack, m_state.lists ? m_sizes.listGap : m_sizes.emptyListGap);
    column()->invalidate();
}

// Returns only the lines shown, in order, leaving out the hidden extras that renderLines keeps.
QList<OccasionLine*> HolyDaysPage::lines() const
{
    QList<OccasionLine*> shown;
    for (OccasionLine* line : m_lines) {
        if (!line->isHidden())
            shown.append(line);
    }
    return shown;
}
