// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/my_home_page.h"

#include "dialogs/feast_dialog.h"
#include "dialogs/find_feast_dialog.h"
#include "dialogs/go_to_date_dialog.h"
#include "dialogs/print_preview.h"
#include "dialogs/reminder_dialog.h"
#include "dialogs/save_year_dialog.h"
#include "home/day_events_list.h"
#include "home/drawer_panel.h"
#include "home/equivalent_box.h"
#include "home/footer_legend.h"
#include "home/month_table_widget.h"
#include "home/scrolling_ticker.h"
#include "home/title_bar.h"
#include "screens/home_texts.h"
#include "screens/indicator_texts.h"
#include "screens/layout_metrics.h"
#include "settings/reminder_autostart.h"
#include "settings/settings_service.h"
#include "widgets/message_dialog.h"
#include "widgets/text_label.h"
#include "widgets/toolkit_dialogs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The scrolling body. Its preferred size is its content's: QScrollArea's own bounds it by a
// multiple of the line height of the default font, which would load that font (a match of the
// system's font configuration) before the first frame only for this bound.
class BodyScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        const QWidget* content = widget();
        return content ? content->sizeHint() : QSize(100, 100);
    }
};

// The bar over the body's right edge. It lies over the tables, so every repaint of a table
// repaints the bar above it too; the style draws a scroll bar at about a quarter of a month
// change's cost, so the picture is kept and drawn again until the bar itself changes.
class OverlayScrollBar : public QScrollBar
{
public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const qreal ratio = devicePixelRatioF();
        const QList<qint64> key = {option.minimum,
                                   option.maximum,
                                   option.sliderPosition,
                                   option.pageStep,
                                   qint64(option.state),
                                   qint64(option.activeSubControls),
                                   width(),
                                   height(),
                                   qint64(ratio * 100)};
        if (key != m_key || m_picture.isNull()) {
            m_key = key;
            m_picture = QPixmap(size() * ratio);
            m_picture.setDevicePixelRatio(ratio);
            m_picture.fill(Qt::transparent);
            QPainter painter(&m_picture);
            style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
        }
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_picture);
    }

private:
    QList<qint64> m_key;
    QPixmap m_picture;
};

} // namespace

MyHomePage::MyHomePage(AppState& app, QWidget* parent, const QList<DrawerAction>& drawerRows)
    : QWidget(parent), m_state(app, app.clock), m_drawerRows(drawerRows),
      m_titleBar(new TitleBar(this)), m_scroll(new BodyScrollArea(this)),
      m_overlayBar(new OverlayScrollBar(Qt::Vertical, m_scroll)), m_content(new QWidget),
      m_noticeBand(new QWidget), m_notice(new TextLabel),
      m_yearBox(new EquivalentBox(EquivalentBox::Kind::Year)),
      m_dateBox(new EquivalentBox(EquivalentBox::Kind::Date)), m_events(new DayEventsList),
      m_legend(new FooterLegend), m_ticker(new ScrollingTicker),
      m_drawer(new DrawerPanel(m_drawerRows, this))
{
    setUpPage();
    setUpScrolling();
    layOutBody();
    connectInput();
    start();
}

// A white page: the title bar over the scrolling body.
void MyHomePage::setUpPage()
{
    // The page is no tab stop of its own: focus given to it goes on to the first table (see
    // focusInEvent), and Tab runs through its controls in reading order (see setTabOrders).
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(m_titleBar);
    page->addWidget(m_scroll, 1);
}

// The body scrolls vertically; its bar floats over the right edge so that the tables keep the
// whole window width that their sizes are computed from.
void MyHomePage::setUpScrolling()
{
    // The column grows and shrinks with the tables (a month of six week rows is taller than one
    // of five): only the part a resize uncovers needs painting, not the whole body again.
    m_content->setAttribute(Qt::WA_StaticContents);
    m_scroll->setWidget(m_content);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScrollBar* inner = m_scroll->verticalScrollBar();
    connect(inner, &QScrollBar::rangeChanged, m_overlayBar, [this](int min, int max) {
        m_overlayBar->setRange(min, max);
        m_overlayBar->setPageStep(m_scroll->verticalScrollBar()->pageStep());
        m_overlayBar->setVisible(max > min);
    });
    connect(inner, &QScrollBar::valueChanged, m_overlayBar, &QScrollBar::setValue);
    connect(m_overlayBar, &QScrollBar::valueChanged, inner, &QScrollBar::setValue);
    m_overlayBar->setFocusPolicy(Qt::NoFocus);
    m_overlayBar->hide();
}

// The body's column: the notice band, the tables (made by render), the equivalent boxes, the
// day's items, legend, ticker.
void MyHomePage::layOutBody()
{
    auto* band = new QHBoxLayout(m_noticeBand);
    band->setContentsMargins(10, 6, 10, 6);
    band->addWidget(m_notice);
    m_notice->setWordWrap(true);
    m_notice->setColor(QColor(0x8b, 0x1a, 0x1a)); // dark red: a warning, not an occasion
    m_noticeBand->hide();
    arrange(Arrangement());
    m_content->installEventFilter(this);
}

// Lays the body out anew: when the page changes between the two layouts, or side by side when
// the number of tables or the panel's place or the reading direction changes. The stacked column
// is the one the page always had; a table made while it stands is inserted into it (makeTable).
void MyHomePage::arrange(const Arrangement& arrangement)
{
    m_arranged = arrangement;
    // The old layout goes with the layouts and spacings inside it; the widgets stay children of
    // the body and are placed again below.
    delete m_content->layout();
    m_rowStrut = nullptr;
    auto* column = new QVBoxLayout(m_content);
    m_column = column;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_noticeBand);
    const QList<MonthTableWidget*> shown = tables();
    if (!arrangement.sideBySide) {
        for (MonthTableWidget* table : shown)
            column->addWidget(table);
        column->addWidget(m_yearBox);
        column->addWidget(m_dateBox);
        column->addWidget(m_events);
        column->addSpacing(4);
        column->addWidget(m_legend);
        column->addWidget(m_ticker);
        column->addStretch(1);
        return;
    }
    const int margin = qRound(SideBySideLayout::kMargin);
    const int gap = qRound(SideBySideLayout::kGap);
    // The tables in reading order: the first shown at the left, or at the right in Farsi and
    // Arabic; the equivalent boxes of a single table under it.
    auto* tableRow = new QHBoxLayout;
    tableRow->setSpacing(gap);
    for (qsizetype i = 0; i < shown.size(); ++i)
        tableRow->addWidget(shown.at(arrangement.rightToLeft ? shown.size() - 1 - i : i), 0,
                            Qt::AlignTop);
    m_rowStrut = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    tableRow->addSpacerItem(m_rowStrut);
    auto* tableColumn = new QVBoxLayout;
    tableColumn->setSpacing(0);
    tableColumn->addLayout(tableRow);
    tableColumn->addWidget(m_yearBox);
    tableColumn->addWidget(m_dateBox);
    tableColumn->addStretch(1);
    auto* panel = new QVBoxLayout;
    panel->setSpacing(0);
    panel->addWidget(m_events);
    panel->addSpacing(4);
    panel->addWidget(m_legend);
    panel->addWidget(m_ticker);
    panel->addStretch(1);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(margin, margin, margin, 0);
    row->setSpacing(gap);
    row->addStretch(1);
    if (arrangement.panelBeside) {
        if (arrangement.rightToLeft)
            row->addLayout(panel);
        row->addLayout(tableColumn);
        if (!arrangement.rightToLeft)
            row->addLayout(panel);
        row->addStretch(1);
        column->addLayout(row);
    } else {
        row->addLayout(tableColumn);
        row->addStretch(1);
        column->addLayout(row);
        auto* below = new QHBoxLayout;
        below->setContentsMargins(margin, gap, margin, 0);
        below->addStretch(1);
        below->addLayout(panel);
        below->addStretch(1);
        column->addLayout(below);
    }
    column->addStretch(1);
}

void MyHomePage::connectInput()
{
    connect(m_titleBar, &TitleBar::menuClicked, m_drawer, &DrawerPanel::open);
    connect(m_titleBar, &TitleBar::languageChosen, this,
            [this](const QString& code) { m_state.apply([&] { m_state.switchLanguage(code); }); });
    connect(m_titleBar, &TitleBar::refreshClicked, this, &MyHomePage::refreshRequested);
    connect(m_titleBar, &TitleBar::layoutToggled, this,
            [this](bool on) { chooseLayout(on ? HomeLayout::SideBySide : HomeLayout::Stacked); });
    connect(m_drawer, &DrawerPanel::itemChosen, this, &MyHomePage::chooseDrawerItem);
    // The keys of the dialogs and switches work on this page; the window holds the screens'
    // keys, which work on every page.
    for (const DrawerAction& row : std::as_const(m_drawerRows)) {
        if (row.kind == DrawerAction::Kind::Screen || row.shortcut.isEmpty())
            continue;
        const DrawerItem id = row.id;
        connect(new QShortcut(row.shortcut, this), &QShortcut::activated, this,
                [this, id] { chooseDrawerItem(id); });
    }
}

// The state starts, which renders the screen.
void MyHomePage::start()
{
    connect(&m_state, &ScreenState::changed, this, [this] {
        render();
        // Every layout the change caused is settled now, before its frame: a table that grew a
        // week row moves what lies below it, and a layout left to the event loop would move
        // it after the table was painted, in a second frame (Qt posts the second generation of
        // layout requests behind the frame's update request). Each round delivers what the
        // round before posted: the body's column, the scrolling area, its bar.
        for (int round = 0; round < 4 && isVisible(); ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    });
    // The window this page is shown in (its parent chain) gives the first width.
    m_state.data().divec.width = this->window()->width();
    // The start ends with the stored language, applied as a change: that renders the screen.
    SettingsService& settings = SettingsService::app();
    settings.writePendingLanguage();
    m_layout = settings.homeLayout();
    // The language picked with the switch is written a moment later (see setLanguageSoon); this
    // page says so when the write fails, if it is still there.
    m_state.setLanguageStore([this, &settings](const QString& code) {
        settings.setLanguageSoon(
            code, [page = QPointer<MyHomePage>(this)](const QString& stored, bool ok) {
                if (!page)
                    return;
                page->state().languageStored(stored, ok);
                if (!ok)
                    Q_EMIT page->choiceNotRemembered();
            });
    });
    m_state.start();
}

PrintPreview* MyHomePage::openPrintPreview(bool forExport)
{
    auto* preview = new PrintPreview(m_state.selectedDate(), m_state.display(), m_state.lang(),
                                     this, m_state.data().calendars);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    (forExport ? preview->exportButton() : preview->printButton())->setDefault(true);
    preview->open();
    return preview;
}

QList<MonthTableWidget*> MyHomePage::tables() const
{
    QList<MonthTableWidget*> shown;
    for (MonthTableWidget* table : m_tables) {
        if (table)
            shown.append(table);
    }
    return shown;
}

MonthTableWidget* MyHomePage::makeTable(int position)
{
    auto* table = new MonthTableWidget(m_state, m_content);
    // After the notice band, in display order; side by side the row is laid out anew (render).
    if (!m_arranged.sideBySide)
        m_column->insertWidget(1 + position, table);
    connect(table, &MonthTableWidget::dayTapped, this,
            [this](const CellRecord& record) { m_state.apply([&] { m_state.onDayTap(record); }); });
    connect(table, &MonthTableWidget::dayLongPressed, this, &MyHomePage::longPress);
    connect(table, &MonthTableWidget::arrowPressed, this, [this](CalendarId c, bool right) {
        m_state.apply([&] { right ? m_state.onVisibleRight(c) : m_state.onVisibleLeft(c); });
    });
    connect(table, &MonthTableWidget::swiped, this,
            [this](double v) { m_state.apply([&] { m_state.swipe(v); }); });
    return table;
}

void MyHomePage::render()
{
    const double width = m_state.data().divec.width.value_or(this->width());
    const QString lang = m_state.lang();
    const HomeLabels labels = HomeLabels::forLanguage(lang);

    m_titleBar->render(width, lang);
    // The file and print choosers opened from here on speak the same language.
    ToolkitDialogs::followLanguage(lang);
    m_drawer->topIconDrawer(width, lang);

    // One table for each of the first three calendars chosen. A table that is not wanted does
    // not exist: a hidden one would still be a table to a screen reader.
    const QList<CalendarId> display = m_state.display();
    const int count = int(qMin(display.size(), qsizetype(m_tables.size())));
    // Side by side where every table can be read in one row; stacked otherwise, and silently.
    const bool fitsSideBySide = SideBySideLayout::fits(width, count);
    const bool sideBySide = m_layout == HomeLayout::SideBySide && fitsSideBySide;
    // Side by side the row also fills the height under the title bar; stacked, the page scrolls.
    m_renderedHeight = height();
    const double bodyHeight =
        m_layout == HomeLayout::SideBySide ? height() - MainSize(width).appBarHeight : 0;
    const SideBySideLayout side(width, count, bodyHeight);
    m_titleBar->showLayout(fitsSideBySide, m_layout == HomeLayout::SideBySide);
    bool tablesChanged = false;
    for (std::size_t i = 0; i < m_tables.size(); ++i) {
        MonthTableWidget*& table = m_tables[i];
        const bool shown = qsizetype(i) < display.size();
        if (shown && !table) {
            table = makeTable(int(i));
            tablesChanged = true;
        } else if (!shown && table) {
            const bool hadFocus =
                table->isAncestorOf(QApplication::focusWidget()) || table->hasFocus();
            delete std::exchange(table, nullptr);
            tablesChanged = true;
            if (hadFocus)
                setFocus();
        }
    }
    Arrangement arrangement;
    if (sideBySide)
        arrangement = {true, side.panelBeside, MyAlignment::readsRightToLeft(lang), count};
    if (arrangement != m_arranged || (sideBySide && tablesChanged))
        arrange(arrangement);
    // Side by side each table and the panel have a width of their own, and are sized for it as
    // a window of that width would size them; stacked they follow the window.
    const int tableWidth = qFloor(side.tableWidth);
    const double tableSizing = sideBySide ? tableWidth : width;
    const double panelSizing = sideBySide ? side.panelSizing : width;
    const auto fixWidth = [](QWidget* widget, std::optional<int> fixed) {
        if (fixed) {
            widget->setFixedWidth(*fixed);
        } else if (widget->minimumWidth() != 0 || widget->maximumWidth() != QWIDGETSIZE_MAX) {
            widget->setMinimumWidth(0);
            widget->setMaximumWidth(QWIDGETSIZE_MAX);
        }
    };
    const std::optional<int> tableFixed = sideBySide ? std::optional(tableWidth) : std::nullopt;
    const std::optional<int> panelFixed =
        sideBySide ? std::optional(qFloor(side.panelWidth)) : std::nullopt;
    for (std::size_t i = 0; i < m_tables.size(); ++i) {
        if (MonthTableWidget* table = m_tables[i]) {
            fixWidth(table, tableFixed);
            table->setSizingWidth(sideBySide ? std::optional<double>(tableWidth) : std::nullopt);
            table->setCellHeight(sideBySide ? side.cellHeight : 0);
            table->setCalendar(display.at(qsizetype(i)));
            table->render();
        }
    }
    if (m_rowStrut) {
        int rowHeight = 0;
        for (const MonthTableWidget* table : tables())
            rowHeight = qMax(rowHeight, table->heightForWeeks(6));
        if (m_rowStrut->sizeHint().height() != rowHeight) {
            m_rowStrut->changeSize(0, rowHeight, QSizePolicy::Fixed, QSizePolicy::Fixed);
            m_column->invalidate();
        }
    }
    for (QWidget* box : {static_cast<QWidget*>(m_yearBox), static_cast<QWidget*>(m_dateBox)})
        fixWidth(box, tableFixed);
    for (QWidget* part : {static_cast<QWidget*>(m_events), static_cast<QWidget*>(m_legend),
                          static_cast<QWidget*>(m_ticker)})
        fixWidth(part, panelFixed);
    const TableSize tableSize(tableSizing, lang);
    const MainSize mainSize(panelSizing);
    if (tablesChanged || lang != m_tabOrderLang)
        setTabOrders(lang);
    const bool single = display.size() == 1;
    m_yearBox->setVisible(single);
    m_dateBox->setVisible(single);
    if (single) {
        m_yearBox->render(
            HomeTexts::yearEquivalent(m_state.yearEquivalent(), m_state.grids(), lang), tableSize,
            lang);
        m_dateBox->render(HomeTexts::getDateEqu(m_state.dateEquivalent(), m_state.grids(), lang),
                          tableSize, lang);
    }
    // A clock outside the supported dates: the nearest end is shown, and the page says so.
    const std::optional<QDate> outside = m_state.startupOutsideRange();
    m_noticeBand->setVisible(outside.has_value());
    if (outside) {
        m_notice->setText(HomeTexts::clockOutside(*outside, lang));
        // The size of the day list's texts: s21 is a spacing factor (1 or 2), not a size.
        m_notice->setPixelSize(MyFontSize::s2216(width));
        m_notice->setAlignment(m_state.readsRightToLeft() ? Qt::AlignRight : Qt::AlignLeft);
    }
    QStringList family;
    for (const FamilyAnniversary& item : m_state.familyOn(m_state.selectedDate()))
        family.append(MyHomePageState::familyLine(item, lang));
    m_events->eventList(m_state.selectedEvents(), family, mainSize, lang);
    m_legend->footerLine(panelSizing, lang, MyFontSize::s21(panelSizing), m_state.hasFamilyDates());
    m_ticker->setVisible(m_state.tickerVisible());
    if (m_state.tickerVisible())
        m_ticker->myScrollingText(m_state.listOfEventsForYear().lookup(lang).value_or(QString()),
                                  MyFontSize::s21(panelSizing));
}

void MyHomePage::chooseLayout(HomeLayout layout)
{
    m_layout = layout;
    if (!SettingsService::app().setHomeLayout(layout))
        Q_EMIT choiceNotRemembered();
    render();
    for (int round = 0; round < 4 && isVisible(); ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void MyHomePage::setTabOrders(const QString& lang)
{
    // Reading order: the title bar, then each table's title row and its days, table by table.
    // A row reads from the right in Farsi and Arabic, so Tab meets its controls in that order.
    m_tabOrderLang = lang;
    const bool rtl = MyAlignment::readsRightToLeft(lang);
    QList<QWidget*> chain;
    if (rtl)
        chain << m_titleBar->refreshButton() << m_titleBar->languageButton()
              << m_titleBar->layoutButton() << m_titleBar->menuButton();
    else
        chain << m_titleBar->menuButton() << m_titleBar->layoutButton()
              << m_titleBar->languageButton() << m_titleBar->refreshButton();
    for (MonthTableWidget* table : tables()) {
        if (rtl)
            chain << table->rightArrow() << table->leftArrow() << table;
        else
            chain << table->leftArrow() << table->rightArrow() << table;
    }
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
}

void MyHomePage::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Keys reach the first table unless the user moves the focus elsewhere.
    const QList<MonthTableWidget*> shown = tables();
    if (!shown.isEmpty())
        shown.first()->setFocus(event->reason());
}

void MyHomePage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_overlayBar->setGeometry(m_scroll->width() - 10, 0, 10, m_scroll->height());
    m_overlayBar->raise();
    if (m_drawer->isOpen())
        m_drawer->setGeometry(rect());
    // The sizes follow the window's width, and side by side its height; a change takes effect
    // at once.
    if (m_state.data().divec.width != double(width()) ||
        (m_layout == HomeLayout::SideBySide && m_renderedHeight != height())) {
        m_state.data().divec.width = width();
        render();
    }
}

CalendarId MyHomePage::focusedCalendar() const
{
    const MonthTableWidget* table = focusedTable();
    return table ? table->calendar() : CalendarId::Greg;
}

MonthTableWidget* MyHomePage::focusedTable() const
{
    QWidget* focus = QApplication::focusWidget();
    for (MonthTableWidget* table : tables()) {
        if (focus &&
            (focus == table || focus == table->leftArrow() || focus == table->rightArrow()))
            return table;
    }
    const QList<MonthTableWidget*> shown = tables();
    return shown.isEmpty() ? nullptr : shown.first();
}

void MyHomePage::keyPressEvent(QKeyEvent* event)
{
    // Paging keys from outside a table (an arrow or a title-bar button has the focus) page the
    // focused table, or the first one.
    if (MonthTableWidget* table = focusedTable(); table && table->pagingKey(event->key()))
        return;
    switch (event->key()) {
    case Qt::Key_F5:
        Q_EMIT refreshRequested();
        return;
    case Qt::Key_Escape:
        if (m_drawer->isOpen())
            m_drawer->close();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void MyHomePage::chooseDrawerItem(DrawerItem item)
{
    const DrawerAction* row = DrawerActions::find(item, m_drawerRows);
    if (!row)
        return;
    if (row->kind == DrawerAction::Kind::Screen) {
        Q_EMIT screenRequested(item);
        return;
    }
    m_drawer->close();
    if (row->run)
        row->run(*this);
}

void MyHomePage::goTo(QDate date, CalendarId calendar)
{
    m_state.apply([&] { m_state.goToDate(date, calendar); });
    // The day chosen is seen: the body scrolls to its cell in that calendar's table (on a short
    // window the second and third tables lie below the fold).
    const QList<MonthTableWidget*> shown = tables();
    const auto table = std::find_if(shown.begin(), shown.end(), [calendar](MonthTableWidget* t) {
        return t->calendar() == calendar;
    });
    if (table != shown.end()) {
        MonthTableWidget* focused = *table;
        if (QLayout* layout = m_content->layout())
            layout->activate();
        const int index = focused->indexOfDate(date);
        if (index >= 0) {
            const QRect cell = focused->cellRect(index);
            const QPoint centre = focused->mapTo(m_content, cell.center());
            m_scroll->ensureVisible(centre.x(), centre.y(), cell.width(), cell.height());
        }
    }
}

GoToDateDialog* MyHomePage::openGoToDate()
{
    // In the calendar of the table the user was in (the first one otherwise).
    const CalendarId calendar = focusedCalendar();
    auto* dialog = new GoToDateDialog(m_state.lang(), calendar, m_state.selectedDate(), this,
                                      m_state.data().calendars);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &GoToDateDialog::dateChosen, this,
            [this, calendar](QDate date) { goTo(date, calendar); });
    dialog->open();
    return dialog;
}

SaveYearDialog* MyHomePage::openSaveYear()
{
    auto* dialog = new SaveYearDialog(m_state.lang(), m_state.selectedDate(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

ReminderDialog* MyHomePage::switchReminders()
{
    DrawerEntry* entry = m_drawer->entry(DrawerItem::Reminders);
    if (!entry)
        return nullptr;
    // The entry toggled itself when clicked; it shows what the store holds once this is done.
    SettingsService& settings = SettingsService::app();
    if (settings.reminders().on) {
        const bool stored = settings.turnRemindersOff();
        entry->setChecked(settings.reminders().on);
        if (!stored)
            Q_EMIT choiceNotRemembered();
        return nullptr;
    }
    entry->setChecked(false);
    auto* dialog = new ReminderDialog(
        m_state.lang(), settings.reminders(),
        ReminderAutostart::program(QCoreApplication::applicationDirPath()), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &ReminderDialog::turnedOn, entry, [entry] { entry->setChecked(true); });
    dialog->open();
    return dialog;
}

MessageDialog* MyHomePage::switchIndicator()
{
    DrawerEntry* entry = m_drawer->entry(DrawerItem::Indicator);
    if (!entry)
        return nullptr;
    SettingsService& settings = SettingsService::app();
    const bool wanted = !settings.indicatorOn();
    // Nothing on this desktop would show it: the switch stays off and says why, rather than
    // storing an "on" that shows nothing.
    if (wanted && !QSystemTrayIcon::isSystemTrayAvailable()) {
        entry->setChecked(false);
        const QString lang = m_state.lang();
        const auto text = [&lang](const LangText& t) { return t.lookup(lang).value_or(QString()); };
        return MessageDialog::showMyDialog(this, lang, text(IndicatorTexts::title()).trimmed(),
                                           text(IndicatorTexts::noHost()),
                                           MainSize(width()).textSize);
    }
    const bool stored = settings.setIndicatorOn(wanted);
    entry->setChecked(settings.indicatorOn());
    if (stored)
        Q_EMIT indicatorSwitched(wanted);
    else
        Q_EMIT choiceNotRemembered();
    return nullptr;
}

void MyHomePage::showSwitches()
{
    for (const DrawerAction& row : std::as_const(m_drawerRows)) {
        if (row.kind != DrawerAction::Kind::Switch || !row.isOn)
            continue;
        if (DrawerEntry* entry = m_drawer->entry(row.id))
            entry->setChecked(row.isOn());
    }
}

FindFeastDialog* MyHomePage::openFindFeast()
{
    auto* dialog = new FindFeastDialog(m_state.lang(), m_state.selectedDate(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &FindFeastDialog::dateChosen, this,
            [this, calendar = focusedCalendar()](QDate date) { goTo(date, calendar); });
    dialog->open();
    return dialog;
}

void MyHomePage::longPress(QDate date)
{
    std::optional<QString> text;
    m_state.apply([&] { text = m_state.onDayLongPressed(date); });
    if (text)
        FeastDialog::showMyDialog(this, m_state.lang(), *text);
}

bool MyHomePage::eventFilter(QObject* watched, QEvent* event)
{
    // A horizontal swipe anywhere on the body steps by Gregorian months.
    if (watched == m_content) {
        const auto at = [event] { return static_cast<QMouseEvent*>(event)->position().toPoint(); };
        if (event->type() == QEvent::MouseButtonPress) {
            m_swipe.press(at());
        } else if (event->type() == QEvent::MouseMove) {
            m_swipe.move(at());
        } else if (event->type() == QEvent::MouseButtonRelease) {
            if (const std::optional<double> velocity = m_swipe.release(at()))
                m_state.apply([&] { m_state.swipe(*velocity); });
        }
    }
    return QWidget::eventFilter(watched, event);
}
