// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/year_glance_page.h"

#include "calendars/solar_hijri.h"
#include "screens/sub_screen_metrics.h"

#include <QHBoxLayout>
#include <QKeyEvent>

namespace {
// The first shown of the three calendars whose years the catalog names (Orvel, Gregorian,
// Shamsi); the Gregorian when none of them is shown.
CalendarId shown(const AppState& app)
{
    for (CalendarId id : app.calenderKind.display.value_or(QList<CalendarId>{})) {
        if (id == CalendarId::Orvel || id == CalendarId::Greg || id == CalendarId::Shamsi)
            return id;
    }
    return CalendarId::Greg;
}

// The selected day, or the start-up date before any is selected, within the supported dates.
QDate selectedOf(const AppState& app)
{
    const QDate date = app.selected.date.value_or(app.selectedDay);
    return qBound(JalaliDate::firstGregorian(), date, JalaliDate::lastGregorian());
}
} // namespace

YearGlancePage::YearGlancePage(AppState& app, QWidget* parent)
    : SubScreenPage(app.lang.name.value_or(LangCode::enUS), parent),
      m_state(shown(app), lang(), app.selectedDay, selectedOf(app)),
      m_left(new GlyphButton(MaterialGlyph::chevronLeft, Qt::black)), m_year(new TextLabel),
      m_right(new GlyphButton(MaterialGlyph::chevronRight, Qt::black)),
      m_view(new YearGlanceView(m_state))
{
    const YearGlanceTexts texts = YearGlanceTexts::forLanguage(lang());
    titleBar()->setTitle(texts.title);
    setWindowTitle(texts.title);
    m_year->setAlignment(Qt::AlignHCenter);
    m_year->setShrinkToFit(true);
    m_year->setBold(true);

    // The previous year at the reading start, as the month tables' arrows go.
    const bool rtl = m_state.readsRightToLeft();
    m_left->setAccessibleName(rtl ? texts.nextYear : texts.previousYear);
    m_right->setAccessibleName(rtl ? texts.previousYear : texts.nextYear);
    m_left->setToolTip(m_left->accessibleName());
    m_right->setToolTip(m_right->accessibleName());
    connect(m_left, &QAbstractButton::clicked, this,
            [this, rtl] { m_state.stepYear(rtl ? 1 : -1); });
    connect(m_right, &QAbstractButton::clicked, this,
            [this, rtl] { m_state.stepYear(rtl ? -1 : 1); });

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 8);
    row->addWidget(m_left);
    row->addWidget(m_year, 1);
    row->addWidget(m_right);
    column()->addLayout(row);
    column()->addWidget(m_view);
    column()->addStretch(1);

    connect(&m_state, &ScreenState::changed, this, &YearGlancePage::render);
    connect(m_view, &YearGlanceView::dayChosen, this, &SubScreenPage::dateRequested);
    setTabOrder(titleBar()->backButton(), m_left);
    setTabOrder(m_left, m_right);
    setTabOrder(m_right, m_view);
    setFocusProxy(m_view);
    render();
    layOutForWidth();
}

void YearGlancePage::render()
{
    m_year->setText(m_state.yearTitle());
    m_year->setAccessibleName(m_state.yearTitle());
    m_left->setEnabled(m_state.canStep(m_state.readsRightToLeft() ? 1 : -1));
    m_right->setEnabled(m_state.canStep(m_state.readsRightToLeft() ? -1 : 1));
}

void YearGlancePage::applyWidth(double width)
{
    const YearGlanceSize size(width);
    setColumnBounds(qRound(size.maxWidth), 8);
    titleBar()->setSizes(size.titleBarHeight, size.backArrowSize, size.titleSize);
    m_year->setPixelSize(size.yearSize);
    m_left->setGlyphSize(size.arrowSize);
    m_right->setGlyphSize(size.arrowSize);
    column()->invalidate();
}

void YearGlancePage::keyPressEvent(QKeyEvent* event)
{
    // Page Up and Page Down change the year wherever the focus is on the page.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        m_state.stepYear(event->key() == Qt::Key_PageDown ? 1 : -1);
        event->accept();
        return;
    }
    SubScreenPage::keyPressEvent(event);
}
