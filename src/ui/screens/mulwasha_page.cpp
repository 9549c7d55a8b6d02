// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/mulwasha_page.h"

#include "paint/material_icons.h"
#include "screens/sub_screen_metrics.h"
#include "text/orvel_equivalent.h"

#include <QFrame>
#include <QHBoxLayout>

namespace {
constexpr quint32 kDarkRed = 0xFFB71C1C;  // red 900: the warning and the converter hint
constexpr quint32 kHelpBlue = 0xFF1E88E5; // blue 600: the help icons
constexpr quint32 kCardGrey = 0xFFEEEEEE; // grey 200: the cards of the second time line

TextLabel* makeLabel(Qt::Alignment align, bool wrap = true)
{
    auto* label = new TextLabel;
    label->setAlignment(align);
    label->setWordWrap(wrap);
    return label;
}

TextLabel* makeCard()
{
    auto* card = new TextLabel;
    QPalette pal = card->palette();
    pal.setColor(QPalette::Window, QColor::fromRgba(kCardGrey));
    card->setPalette(pal);
    card->setAutoFillBackground(true);
    card->setAlignment(Qt::AlignHCenter);
    card->setShrinkToFit(true);
    return card;
}

QStringList padded(const QStringList& items)
{
    QStringList out;
    for (const QString& item : items)
        out.append(QStringLiteral("  ") + item + QStringLiteral("  "));
    return out;
}

std::optional<int> itemIndex(const std::optional<int>& index)
{
    return index ? std::optional<int>(*index - 1) : std::nullopt;
}
} // namespace

// The base class is constructed before m_state, so label.code is read before label is moved into
// m_state. The widgets are all created before any layout, connection or tab order uses them, and
// render runs last so the first picks, second time line and results shown come from m_state.
MulwashaPage::MulwashaPage(MulwashaLabel label, QWidget* parent)
    : SubScreenPage(label.code, parent), m_state(std::move(label))
{
    setWindowTitle(windowTitleText());
    // label has been moved from by now, so the title is read from m_state's copy.
    titleBar()->setTitle(m_state.label.title);
    createChoices();
    createRuleRows();
    createConverter();
    createResults();
    layOutChoices();
    layOutConverter();
    connectInput();
    setUpTabOrder();
    layOutForWidth();
    render();
}

// The warning, the gender radios and the row labels.
void MulwashaPage::createChoices()
{
    const QString& code = lang();
    const MulwashaLabel& words = m_state.label;
    // The language's text alignment, or left when MyAlignment gives none for this code; the three
    // create steps each compute it the same way.
    const Qt::Alignment align = MyAlignment::textAlig(code).value_or(Qt::AlignLeft);

    m_warning = makeLabel(Qt::AlignHCenter);
    // With no warning text for this language the label is left empty rather than hidden.
    m_warning->setText(OrvelEqu::donotUseMelvash(code).value_or(QString()));
    m_warning->setColor(QColor::fromRgba(kDarkRed));

    m_female = new RadioChoice;
    m_female->setCaption(OrvelEqu::mulwashaFemale(code).value_or(QString()));
    m_male = new RadioChoice;
    m_male->setCaption(OrvelEqu::mulwashaMale(code).value_or(QString()));
    m_genders = new QButtonGroup(this);
    // The button ids are the SingingCharacter values, so idClicked in connectInput can cast an id
    // straight back, and render finds the button to check from m_state.gender.
    m_genders->addButton(m_female->button(), int(SingingCharacter::female));
    m_genders->addButton(m_male->button(), int(SingingCharacter::male));

    m_motherLabel = makeLabel(align);
    m_motherLabel->setText(words.motherLabel);
    m_monthLabel = makeLabel(align);
    m_monthLabel->setText(words.birthLabel);
    // The time label gets its text in render, with a leading newline while the second time line
    // shows.
    m_timeLabel = makeLabel(align);
}

// The four drop-downs with their help icons, the second time line and the find button.
void MulwashaPage::createRuleRows()
{
    const QString& code = lang();
    const MulwashaLabel& words = m_state.label;
    const Qt::Alignment align = MyAlignment::textAlig(code).value_or(Qt::AlignLeft);

    // Each drop-down takes the page's alignment, and its accessible name is the row label with
    // runs of whitespace collapsed.
    const auto drop = [&](const QStringList& items, const QString& name) {
        auto* d = new DropDown;
        d->setItems(items);
        d->setTextAlignment(align);
        d->setAccessibleName(name.simplified());
        return d;
    };
    m_mother = drop(words.motherMulwasha, words.motherLabel);
    m_month = drop(words.birthMonthName, words.birthLabel);
    const QStringList atAfter = words.birthTimeSelectorName.atAfter;
    // Only the at/after items are padded with spaces; its accessible name joins the time label
    // with both choices, as "label: first / second", and an absent choice gives an empty part.
    m_atAfter = drop(padded(atAfter), words.timeLabel.simplified() + QStringLiteral(": ") +
                                          atAfter.value(0).simplified() + QStringLiteral(" / ") +
                                          atAfter.value(1).simplified());
    m_hour = drop(words.birthTimeName, words.timeLabel);
    m_timeRow = new DropDownRow({m_atAfter, m_hour}, 4);

    // A help icon is named for screen readers by the first help text, the same title showHelp puts
    // on the dialog; no help for the language gives an empty name.
    const auto helpButton = [&](const std::optional<QStringList>& help) {
        auto* b = new GlyphButton(MaterialGlyph::help, QColor::fromRgba(kHelpBlue));
        b->setAccessibleName(help.value_or(QStringList()).value(0).simplified());
        return b;
    };
    m_motherHelp = helpButton(OrvelEqu::inLineHelpMother(code));
    m_monthHelp = helpButton(OrvelEqu::inLineHelpMonth(code));
    m_timeHelp = helpButton(OrvelEqu::inLineHelpTime(code));

    m_second = new QWidget;
    m_beforeCard = makeCard();
    m_endCard = makeCard();
    // The cards start in a 3:2 width split, the same split connectInput falls back to when the
    // time row reports fewer than two shares.
    m_cards = new QHBoxLayout(m_second);
    m_cards->setContentsMargins(0, 0, 0, 0);
    m_cards->setSpacing(4);
    m_cards->addWidget(m_beforeCard, 3);
    m_cards->addWidget(m_endCard, 2);
    // The gap stands in grid row 4 while the second time line is hidden, so the time row keeps a
    // rowGap below it either way; render shows exactly one of the two.
    m_secondGap = new QWidget;

    m_find = new RaisedButton;
    m_find->setCaption(words.findBut);
}

// The rule under the find button, the converter's hint, date fields, calendar radios and button.
void MulwashaPage::createConverter()
{
    const QString& code = lang();
    const MulwashaLabel& words = m_state.label;
    const Qt::Alignment align = MyAlignment::textAlig(code).value_or(Qt::AlignLeft);

    // A one-pixel black line that separates the Mulwasha finder from the date converter.
    m_rule = new QFrame;
    m_rule->setFrameShape(QFrame::HLine);
    m_rule->setFixedHeight(1);
    QPalette rulePal = m_rule->palette();
    rulePal.setColor(QPalette::WindowText, Qt::black);
    m_rule->setPalette(rulePal);

    m_convertHint = makeLabel(Qt::AlignHCenter);
    // convertDate holds the convert button's caption at 0 and this hint at 1.
    m_convertHint->setText(words.convertDate.value(1));
    m_convertHint->setColor(QColor::fromRgba(kDarkRed));

    m_yearField = new DigitField(4);
    m_monthField = new DigitField(2);
    m_dayField = new DigitField(2);
    const QList<DigitField*> fields{m_yearField, m_monthField, m_dayField};
    for (int i = 0; i < fields.size(); ++i) {
        // dateLabel is read in year, month, day order; a missing entry leaves that field's label
        // empty.
        fields.at(i)->setLabel(words.dateLabel.value(i));
        fields.at(i)->setTextAlignment(align);
    }

    // The first calendar name captions the Gregorian choice and the second the Solar one; none for
    // the language gives empty captions.
    const QStringList calendars = OrvelEqu::chooseYear(code).value_or(QStringList());
    m_geo = new RadioChoice;
    m_geo->setCaption(calendars.value(0));
    m_sol = new RadioChoice;
    m_sol->setCaption(calendars.value(1));
    m_calendars = new QButtonGroup(this);
    // As with the genders, the ids are the SingingYear values that connectInput casts back and
    // render looks up.
    m_calendars->addButton(m_geo->button(), int(SingingYear::geo));
    m_calendars->addButton(m_sol->button(), int(SingingYear::sol));

    m_convert = new RaisedButton;
    m_convert->setCaption(words.convertDate.value(0));
}

// The result column (captions and value lines) and the back button.
void MulwashaPage::createResults()
{
    const MulwashaLabel& words = m_state.label;
    // Result lines never wrap; a long value shrinks to fit instead. Captions are the bold ones.
    const auto result = [](bool bold) {
        TextLabel* l = makeLabel(Qt::AlignHCenter, false);
        l->setShrinkToFit(true);
        l->setBold(bold);
        return l;
    };
    m_orvelCaption = result(true);
    // Each caption starts with a newline, which leaves a blank line between a group and the
    // caption above it.
    m_orvelCaption->setText(u'\n' + words.convertDateLabel.value(0));
    m_orvelFirst = result(false);
    m_orvelSecond = result(false);
    m_gregCaption = result(true);
    m_gregCaption->setText(u'\n' + words.convertDateLabel.value(1));
    m_greg = result(false);
    m_shamsiCaption = result(true);
    m_shamsiCaption->setText(u'\n' + words.convertDateLabel.value(2));
    m_shamsi = result(false);

    m_back = new RaisedButton;
    m_back->setCaption(words.backBtn);
}

// The spacer is appended at the column's current end, so it must be added right after the item it
// follows. It is kept in m_groupGaps so applyWidth can resize every gap from 6 to size.groupGap.
void MulwashaPage::addGroupGap()
{
    auto* g = new QSpacerItem(0, 6, QSizePolicy::Minimum, QSizePolicy::Fixed);
    column()->addSpacerItem(g);
    m_groupGaps.append(g);
}

// Top of the column: warning, genders, the three rows with the second time line, find.
void MulwashaPage::layOutChoices()
{
    QVBoxLayout* col = column();
    col->addWidget(m_warning);
    addGroupGap();
    auto* genders = new QHBoxLayout;
    genders->setContentsMargins(0, 0, 10, 0);
    genders->addWidget(m_female);
    genders->addStretch(1);
    genders->addWidget(m_male);
    col->addLayout(genders);
    addGroupGap();

    // Column 0 holds the row labels, column 1 the drop-downs and column 2 the help icons; column 1
    // alone stretches, so extra width goes to the drop-downs.
    m_rows = new QGridLayout;
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setHorizontalSpacing(6);
    m_rows->addWidget(m_motherLabel, 0, 0);
    m_rows->addWidget(m_mother, 0, 1);
    m_rows->addWidget(m_motherHelp, 0, 2);
    m_rows->addWidget(m_monthLabel, 1, 0);
    m_rows->addWidget(m_month, 1, 1);
    m_rows->addWidget(m_monthHelp, 1, 2);
    m_rows->addWidget(m_timeLabel, 2, 0);
    m_rows->addWidget(m_timeRow, 2, 1);
    m_rows->addWidget(m_timeHelp, 2, 2);
    // The second time line spans the drop-down and help columns; applyWidth's right margin on
    // m_cards pulls its end back.
    m_rows->addWidget(m_second, 3, 1, 1, 2);
    m_rows->addWidget(m_secondGap, 4, 1);
    m_rows->setColumnStretch(1, 1);
    col->addLayout(m_rows);
    addGroupGap();
    col->addWidget(m_find, 0, Qt::AlignHCenter);
    addGroupGap();
}

// The rest of the column: rule, hint, date form, calendars, convert, results, back.
void MulwashaPage::layOutConverter()
{
    QVBoxLayout* col = column();
    col->addWidget(m_rule);
    addGroupGap();
    col->addWidget(m_convertHint);
    addGroupGap();
    // The fields hang from the top of the row, so that an error text under one of them makes the
    // row taller without moving any field's line; the date icon is the year field's own, beside
    // its line.
    auto* form = new QHBoxLayout;
    form->setSpacing(8);
    form->addWidget(m_yearField, 1, Qt::AlignTop);
    form->addWidget(m_monthField, 1, Qt::AlignTop);
    form->addWidget(m_dayField, 1, Qt::AlignTop);
    form->addStretch(0);
    col->addLayout(form);
    addGroupGap();
    auto* birthCalendars = new QHBoxLayout;
    birthCalendars->setContentsMargins(0, 0, 10, 0);
    birthCalendars->addWidget(m_geo);
    birthCalendars->addStretch(1);
    birthCalendars->addWidget(m_sol);
    col->addLayout(birthCalendars);
    addGroupGap();
    col->addWidget(m_convert, 0, Qt::AlignHCenter);
    // The result labels follow the convert button with no group gap between them.
    for (TextLabel* l : resultLabels())
        col->addWidget(l);
    addGroupGap();
    col->addWidget(m_back, 0, Qt::AlignHCenter);
    // The final stretch keeps every row at the top when the page is taller than its content.
    col->addStretch(1);
}

void MulwashaPage::connectInput()
{
    const MulwashaLabel& words = m_state.label;
    connect(m_genders, &QButtonGroup::idClicked, this,
            [this](int id) { m_state.apply([&] { m_state.gender = SingingCharacter(id); }); });
    connect(m_calendars, &QButtonGroup::idClicked, this,
            [this](int id) { m_state.apply([&] { m_state.birthCalendar = SingingYear(id); }); });
    // index and text are references to m_state's own fields, which live as long as the page, and
    // items is copied into the slot. An out-of-range row is ignored. Otherwise the index is stored
    // one-based with the unpadded item text, so picking row 0 stores 1 and items[0].
    const auto onPick = [this](DropDown* d, std::optional<int>& index, std::optional<QString>& text,
                               const QStringList& items) {
        connect(d, &QComboBox::activated, this, [this, &index, &text, items](int i) {
            if (i < 0 || i >= items.size())
                return;
            m_state.apply([&] {
                index = i + 1;
                text = items.at(i);
            });
        });
    };
    onPick(m_mother, m_state.motherIndex, m_state.motherText, words.motherMulwasha);
    onPick(m_month, m_state.monthIndex, m_state.monthText, words.birthMonthName);
    onPick(m_atAfter, m_state.atAfterIndex, m_state.atAfterText,
           words.birthTimeSelectorName.atAfter);
    onPick(m_hour, m_state.timeIndex, m_state.timeText, words.birthTimeName);
    connect(m_motherHelp, &QAbstractButton::clicked, this,
            [this] { showHelp(InLineHelp::mother); });
    connect(m_monthHelp, &QAbstractButton::clicked, this, [this] { showHelp(InLineHelp::month); });
    connect(m_timeHelp, &QAbstractButton::clicked, this, [this] { showHelp(InLineHelp::time); });
    // The cards of the second line stand under the two boxes of the time row.
    connect(m_timeRow, &DropDownRow::refitted, this, [this] {
        const QList<int> shares = m_timeRow->shares();
        // qMax keeps each card's stretch at least 1, so neither card loses its share of the width
        // even if the time row reports a zero share.
        m_cards->setStretchFactor(m_beforeCard, qMax(1, shares.value(0, 3)));
        m_cards->setStretchFactor(m_endCard, qMax(1, shares.value(1, 2)));
    });
    connect(m_find, &QAbstractButton::clicked, this, &MulwashaPage::find);
    connect(m_convert, &QAbstractButton::clicked, this, &MulwashaPage::convert);
    connect(m_back, &QAbstractButton::clicked, this, &SubScreenPage::backToMainPage);
    // Every state change redraws the whole page from m_state.
    connect(&m_state, &ScreenState::changed, this, &MulwashaPage::render);
}

// Reading order, top to bottom and start to end of each row.
void MulwashaPage::setUpTabOrder()
{
    // Radios and date fields enter the chain through their inner button or edit, the widgets that
    // actually take focus.
    const QList<QWidget*> order{titleBar()->backButton(),
                                m_female->button(),
                                m_male->button(),
                                m_mother,
                                m_motherHelp,
                                m_month,
                                m_monthHelp,
                                m_atAfter,
                                m_hour,
                                m_timeHelp,
                                m_find,
                                m_yearField->edit(),
                                m_monthField->edit(),
                                m_dayField->edit(),
                                m_geo->button(),
                                m_sol->button(),
                                m_convert,
                                m_back};
    // Each widget is chained to the one before it: 18 widgets give 17 setTabOrder calls.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

GlyphButton* MulwashaPage::helpButton(InLineHelp which) const
{
    switch (which) {
    case InLineHelp::mother:
        return m_motherHelp;
    case InLineHelp::month:
        return m_monthHelp;
    case InLineHelp::time:
        return m_timeHelp;
    }
    // Reached only for a value outside the three InLineHelp cases.
    return nullptr;
}

QList<TextLabel*> MulwashaPage::resultLabels() const
{
    // The same order in which layOutConverter stacks the labels and applyWidth sizes them.
    return {m_orvelCaption, m_orvelFirst,    m_orvelSecond, m_gregCaption,
            m_greg,         m_shamsiCaption, m_shamsi};
}

void MulwashaPage::applyWidth(double w)
{
    const MulwashaSize size(w);
    // The sizes are kept so that find, convert and showHelp open their dialogs at the current
    // width's dialog sizes.
    m_sizes = size;
    setColumnBounds(int(kWideThreshold), 4);

    titleBar()->setSizes(size.titleBarHeight, size.backArrowSize, size.baseFontSize);
    m_warning->setPixelSize(size.warningSize);
    m_female->setPixelSize(size.rowTextSize);
    m_male->setPixelSize(size.rowTextSize);
    for (TextLabel* l : {m_motherLabel, m_monthLabel, m_timeLabel}) {
        l->setPixelSize(size.rowTextSize);
        // The row labels share one fixed width, never below 60 pixels, so the three drop-downs
        // line up.
        l->setFixedWidth(qMax(60, qRound(size.labelColumn)));
    }
    for (DropDown* d : {m_mother, m_month, m_atAfter, m_hour})
        d->setArrowSize(size.arrowSize);
    m_mother->setPixelSize(size.dropTextSize);
    m_month->setPixelSize(size.dropTextSize);
    // The time row is given both the normal drop-down text size and the smallest one it may use.
    m_timeRow->setPixelSizes(size.dropTextSize, size.smallestDropTextSize);
    for (GlyphButton* b : {m_motherHelp, m_monthHelp, m_timeHelp}) {
        b->setGlyphSize(size.helpIconSize);
        b->setFixedWidth(qRound(size.helpColumn));
    }
    // The second time line spans the drop-down column widened by 10: it reaches 10 into the
    // gap and the help column, and stops short of the page's margin.
    const int helpColumn = qRound(size.helpColumn) + m_rows->horizontalSpacing();
    // E.g. helpColumn 24 and spacing 6 give 30, a right margin of 20: the cards end 10 pixels past
    // the drop-down column.
    m_cards->setContentsMargins(0, 0, qMax(0, helpColumn - 10), 0);
    m_beforeCard->setPixelSize(size.rowTextSize);
    m_endCard->setPixelSize(size.rowTextSize);
    m_rows->setVerticalSpacing(qRound(size.rowGap));
    m_secondGap->setFixedHeight(qRound(size.rowGap));
    m_find->setPixelSize(size.baseFontSize);
    m_convertHint->setPixelSize(size.hintSize);
    // Only the year field shows the date icon, drawn at the drop-down arrow size.
    m_yearField->setIconVisible(true, size.arrowSize);
    for (DigitField* f : {m_yearField, m_monthField, m_dayField}) {
        // The year field holds the date icon too, and the room between icon and line.
        const int icon = f == m_yearField ? qRound(size.arrowSize) + 8 : 0;
        f->setPixelSize(size.rowTextSize);
        // At most the computed width; less when a scroll bar takes its share of the page.
        f->setMaximumWidth(qMax(50, qRound(size.dateFieldWidth)) + icon);
        // E.g. arrowSize 20 gives icon 28; with dateFieldWidth 40 the year field may range from 78
        // to 78 pixels, and a month field from 50 to 50.
        f->setMinimumWidth(50 + icon);
    }
    m_geo->setPixelSize(size.rowTextSize);
    m_sol->setPixelSize(size.rowTextSize);
    m_convert->setPixelSize(size.baseFontSize);
    for (TextLabel* l : resultLabels())
        l->setPixelSize(size.baseFontSize);
    m_back->setPixelSize(size.baseFontSize);
    for (QSpacerItem* g : m_groupGaps)
        g->changeSize(0, qRound(size.groupGap), QSizePolicy::Minimum, QSizePolicy::Fixed);
    // Spacer size changes take effect only after the column layout is invalidated.
    column()->invalidate();
}

void MulwashaPage::render()
{
    // The radio matching the state is checked each time, so a click the state did not accept is
    // undone.
    m_genders->button(int(m_state.gender))->setChecked(true);
    m_calendars->button(int(m_state.birthCalendar))->setChecked(true);
    // A pick is shown one row lower than its stored index; no pick shows row -1.
    m_mother->showItem(itemIndex(m_state.motherIndex).value_or(-1));
    m_month->showItem(itemIndex(m_state.monthIndex).value_or(-1));
    m_atAfter->showItem(itemIndex(m_state.atAfterIndex).value_or(-1));
    m_hour->showItem(itemIndex(m_state.timeIndex).value_or(-1));

    const std::optional<SecondTimeLine> second = m_state.secondTimeLine();
    // While the second time line shows, the time label gets a leading newline.
    m_timeLabel->setText(second ? u'\n' + m_state.label.timeLabel : m_state.label.timeLabel);
    // The cards keep their last text while the line is hidden; they are refreshed whenever it
    // shows.
    if (second) {
        m_beforeCard->setText(second->before);
        m_endCard->setText(second->end);
    }
    m_second->setVisible(second.has_value());
    m_secondGap->setVisible(!second);

    // The result lines are refilled from the state on every render, not only after a conversion.
    const OrvelDisplayLines orvel = m_state.orvelDisplay();
    m_orvelFirst->setText(orvel.first);
    m_orvelSecond->setText(orvel.second);
    m_greg->setText(m_state.gregText);
    m_shamsi->setText(m_state.shamsiDisplay());
}

void MulwashaPage::find()
{
    // The Mulwasha is defined from the state's current picks; the page only shows the dialog the
    // state returns.
    const DialogContent dialog = m_state.defineMulwasha();
    MessageDialog::showMyDialog(this, lang(), dialog.title, dialog.text, m_sizes.resultDialogSize);
}

void MulwashaPage::convert()
{
    // The state says it changed when the results change; a failed check leaves them as they
    // were, and only the fields' errors and the dialog show.
    const DateFormCheck check =
        m_state.validateAndConvert(m_yearField->text(), m_monthField->text(), m_dayField->text());
    // All three errors are set every time, so a field fixed since the last attempt has its old
    // error replaced.
    m_yearField->setError(check.yearError);
    m_monthField->setError(check.monthError);
    m_dayField->setError(check.dayError);
    // A dialog means the check failed: it is shown and nothing scrolls.
    if (check.dialog) {
        MessageDialog::showMyDialog(this, lang(), check.dialog->title, check.dialog->text,
                                    m_sizes.resultDialogSize);
        return;
    }
    // The results are below the button, usually below the window's edge on a phone.
    scrollIntoView(m_orvelCaption, m_shamsi);
}

void MulwashaPage::showHelp(InLineHelp which)
{
    // The help texts are looked up again on each click, in the page's language.
    std::optional<QStringList> help;
    switch (which) {
    case InLineHelp::mother:
        help = OrvelEqu::inLineHelpMother(lang());
        break;
    case InLineHelp::month:
        help = OrvelEqu::inLineHelpMonth(lang());
        break;
    case InLineHelp::time:
        help = OrvelEqu::inLineHelpTime(lang());
        break;
    }
    const QStringList texts = help.value_or(QStringList());
    // Entry 0 is the dialog's title and entry 1 its text; help missing for the language gives an
    // empty dialog.
    MessageDialog::showMyDialog(this, lang(), texts.value(0), texts.value(1),
                                m_sizes.helpDialogSize);
}
