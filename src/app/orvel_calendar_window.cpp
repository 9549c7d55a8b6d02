// SPDX-License-Identifier: GPL-3.0-or-later
#include "orvel_calendar_window.h"

#include "desktop_notifier.h"
#include "family/family_store.h"
#include "home/my_home_page.h"
#include "indicator/panel_indicator.h"
#include "orvel_calendar.h"
#include "reminder_check.h"
#include "screens/home_texts.h"
#include "screens/layout_metrics.h"
#include "screens/reminder_texts.h"
#include "screens/screen_pages.h"
#include "settings/reminder_settings.h"
#include "settings/settings_service.h"
#include "settings/user_set.h"
#include "start_up.h"
#include "widgets/dialog_look.h"
#include "widgets/message_dialog.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>

namespace {
const QString kAppTitle = QStringLiteral("Orvel Calendar");
// The drawer entry a pushed screen was opened for.
constexpr char kDrawerItemProperty[] = "orvelDrawerItem";
} // namespace

OrvelCalendarWindow::OrvelCalendarWindow(AppState& state, QWidget* parent)
    : QMainWindow(parent), m_state(state), m_pages(new QStackedWidget(this))
{
    // One look whatever the desktop's theme: the pages' light palette, in the dialogs too.
    DialogLook::install();
    setWindowTitle(kAppTitle);
    setCentralWidget(m_pages);
    resize(1100, 800);
    // The size and place of the last close. restoreGeometry() checks the bytes and refuses
    // damaged ones, and the default size above stays; it also keeps a restored window on a
    // screen that still exists.
    if (const std::optional<QByteArray> geometry = SettingsService::app().windowGeometry())
        restoreGeometry(*geometry);
    connect(m_pages, &QStackedWidget::currentChanged, this, &OrvelCalendarWindow::takeTitleOf);

    // Ctrl+Q from every page (a dialog open over the window takes its keys first, and Escape
    // closes it) closes the window, which remembers its geometry on the way. The application
    // ends with it unless reminders or the indicator keep its resident part (Resident) running:
    // quitting those is turning them off, where they are turned on.
    auto* quit = new QAction(this);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, &QWidget::close);
    addAction(quit);
    // The keys of the drawer's screens (F1: help) work from every page.
    for (const DrawerAction& row : DrawerActions::table()) {
        if (row.kind != DrawerAction::Kind::Screen || row.shortcut.isEmpty())
            continue;
        auto* action = new QAction(this);
        action->setShortcut(row.shortcut);
        const DrawerItem id = row.id;
        connect(action, &QAction::triggered, this, [this, id] { openScreenByKey(id); });
        addAction(action);
    }

    openRoot();

    // The family dates wait for the first frame, and for what runs at it (bench_ui measures
    // start-up to there): SQLite's driver and a thousand rows would delay the month view. Their
    // marks come a moment after it.
    StartUp::afterFirstFrame(
        this, [this] { QTimer::singleShot(0, this, [this] { loadFamilyDates(); }); });

    // A second after start-up, then each minute. The first check waits for the first frame:
    // opening the session bus for it would delay the month view by a few milliseconds
    // (bench_ui's start-up rows).
    m_check =
        new ReminderCheck([this] { return m_state.lang.name.value_or(LangCode::enUS); }, this);
    connect(m_check, &ReminderCheck::paused, this, &OrvelCalendarWindow::sayRemindersPaused);
    connect(m_check, &ReminderCheck::dayRequested, this, &OrvelCalendarWindow::showDay);
    m_check->start(1000);
    // The same tick catches a day the indicator's midnight timer missed (a suspend).
    connect(m_check, &ReminderCheck::checking, this, [this] {
        if (m_indicator)
            m_indicator->checkDay();
    });
    // The indicator, like the first check, after the first frame: it talks to the panel over
    // the session bus.
    QTimer::singleShot(1000, this, [this] {
        if (SettingsService::app().indicatorOn())
            showIndicator(true);
    });
}

void OrvelCalendarWindow::showIndicator(bool on)
{
    if (!on || !PanelIndicator::hostPresent()) {
        m_indicator.reset();
        return;
    }
    if (m_indicator)
        return;
    m_indicator =
        std::make_unique<PanelIndicator>(SettingsService::app(), m_state.calendars, [this] {
            return m_state.lang.name.value_or(LangCode::enUS);
        });
    // The clock the reminders' check reads.
    m_indicator->setClock([this] { return m_clock(); });
    connect(m_indicator.get(), &PanelIndicator::openRequested, this, [this] {
        if (isMinimized())
            showNormal();
        show();
        raise();
        activateWindow();
    });
    connect(m_indicator.get(), &PanelIndicator::dayRequested, this, &OrvelCalendarWindow::showDay);
    // Quit ends the application, resident part and all, not only the window (Ctrl+Q's close).
    connect(m_indicator.get(), &PanelIndicator::quitRequested, this, [this] {
        close();
        QCoreApplication::quit();
    });
    connect(m_indicator.get(), &PanelIndicator::choiceNotRemembered, this,
            &OrvelCalendarWindow::sayNotRemembered);
    connect(m_indicator.get(), &PanelIndicator::remindersSwitched, this, [this] {
        if (auto* root = qobject_cast<OrvelCalendar*>(m_pages->currentWidget()))
            root->home()->showSwitches();
    });
    m_indicator->show();
}

OrvelCalendarWindow::~OrvelCalendarWindow() = default;

void OrvelCalendarWindow::useReminderCheck(ReminderCheck* check)
{
    if (m_ownCheck)
        delete m_check;
    m_check = check;
    m_ownCheck = false;
    connect(m_check, &ReminderCheck::paused, this, &OrvelCalendarWindow::sayRemindersPaused);
    connect(m_check, &ReminderCheck::checking, this, [this] {
        if (m_indicator)
            m_indicator->checkDay();
    });
}

bool OrvelCalendarWindow::remindersPending() const
{
    return m_check->pending();
}

DesktopNotifier* OrvelCalendarWindow::notifier() const
{
    return m_check->notifier();
}

void OrvelCalendarWindow::setNotifier(std::unique_ptr<DesktopNotifier> notifier)
{
    m_check->setNotifier(std::move(notifier));
}

void OrvelCalendarWindow::remindNow()
{
    m_check->check();
}

void OrvelCalendarWindow::setClock(std::function<QDateTime()> clock)
{
    m_clock = clock;
    m_check->setClock(std::move(clock));
    if (m_indicator)
        m_indicator->refresh();
}

void OrvelCalendarWindow::sayRemindersPaused(StoreProblem problem, const QString& path)
{
    if (m_saidPaused)
        return;
    m_saidPaused = true;
    const QString lang = m_state.lang.name.value_or(LangCode::enUS);
    const auto text = [&lang](const LangText& t) { return t.lookup(lang).value_or(QString()); };
    const QString message =
        text(ReminderTexts::paused())
            .arg(QChar(0x2066) + path + QChar(0x2069), text(ReminderTexts::storeReason(problem)));
    MessageDialog::showMyDialog(m_pages->currentWidget(), lang, text(ReminderTexts::title()),
                                message, MainSize(m_pages->width()).textSize);
}

void OrvelCalendarWindow::showDay(QDate day)
{
    // Back to the month view when another screen is on top, then the day as go-to-date selects
    // it; and the window comes to the front, as a click on a notification expects.
    auto* root = qobject_cast<OrvelCalendar*>(m_pages->currentWidget());
    if (!root)
        root = openRoot();
    root->home()->goTo(day);
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void OrvelCalendarWindow::closeEvent(QCloseEvent* event)
{
    SettingsService::app().rememberWindowGeometry(saveGeometry());
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        Q_EMIT closed();
}

void OrvelCalendarWindow::loadFamilyDates()
{
    // Read already: by an earlier call, or by the family-dates screen opened before it.
    if (m_state.familyRevision > 0)
        return;
    const FamilyStore store(FamilyStore::defaultPath(), FamilyStore::Mode::ReadOnly);
    // A store that cannot be read leaves the family dates out; their screen says why.
    m_state.setFamilyDates(store.isOpen() ? store.all() : QList<FamilyDate>{});
    if (m_state.familyDates.isEmpty())
        return;
    if (auto* root = qobject_cast<OrvelCalendar*>(m_pages->currentWidget()))
        root->home()->state().apply([] {});
}

OrvelCalendar* OrvelCalendarWindow::openRoot()
{
    auto* root = new OrvelCalendar(m_state, m_pages);
    connect(root->home(), &MyHomePage::refreshRequested, this, &OrvelCalendarWindow::openRoot);
    connect(root->home(), &MyHomePage::screenRequested, this, &OrvelCalendarWindow::openScreen);
    connect(root->home(), &MyHomePage::choiceNotRemembered, this,
            &OrvelCalendarWindow::sayNotRemembered);
    connect(root->home(), &MyHomePage::indicatorSwitched, this,
            &OrvelCalendarWindow::showIndicator);
    // The indicator speaks the window's language: it follows the switch, and a new root's
    // reading of the stored language. A comparison of two codes per change of the screen.
    connect(&root->home()->state(), &ScreenState::changed, this, [this] {
        if (m_indicator && m_indicator->language() != m_state.lang.name.value_or(LangCode::enUS))
            m_indicator->refresh();
    });
    pushPage(root);
    // The pages below can no longer be reached. They go once control is back in the event
    // loop: the page that asked for this root is still running its handler.
    while (m_pages->count() > 1) {
        QWidget* below = m_pages->widget(0);
        m_pages->removeWidget(below);
        below->deleteLater();
    }
    return root;
}

void OrvelCalendarWindow::pushPage(QWidget* page)
{
    m_pages->addWidget(page);
    m_pages->setCurrentWidget(page);
    page->setFocus();
}

bool OrvelCalendarWindow::openScreen(DrawerItem item)
{
    const DrawerAction* row = DrawerActions::find(item);
    if (!row)
        return false;
    if (row->kind != DrawerAction::Kind::Screen) {
        // A dialog or a switch runs over the home screen, when that is the page on top.
        auto* root = qobject_cast<OrvelCalendar*>(m_pages->currentWidget());
        if (!root || !root->home())
            return false;
        root->home()->chooseDrawerItem(item);
        return true;
    }
    SubScreenPage* page = ScreenPages::create(item, m_state);
    if (!page)
        return false;
    page->setProperty(kDrawerItemProperty, int(item));
    connect(page, &SubScreenPage::backRequested, this, &OrvelCalendarWindow::openRoot);
    connect(page, &SubScreenPage::choiceNotRemembered, this,
            &OrvelCalendarWindow::sayNotRemembered);
    // A day chosen on a screen (the year at a glance): a new month view with that day selected
    // in every table, as the go-to-date dialog selects it.
    connect(page, &SubScreenPage::dateRequested, this, [this](QDate date) {
        MyHomePageState& home = openRoot()->home()->state();
        const QList<CalendarId> display = home.display();
        home.apply(
            [&] { home.goToDate(date, display.isEmpty() ? CalendarId::Greg : display.first()); });
    });
    pushPage(page);
    return true;
}

void OrvelCalendarWindow::openScreenByKey(DrawerItem item)
{
    // A screen on top of itself would only lengthen the way back.
    const QWidget* top = m_pages->currentWidget();
    if (top && top->property(kDrawerItemProperty) == QVariant(int(item)))
        return;
    openScreen(item);
}

void OrvelCalendarWindow::takeTitleOf(int index)
{
    const QWidget* page = m_pages->widget(index);
    const QString title = page ? page->windowTitle() : QString();
    setWindowTitle(title.isEmpty() ? kAppTitle : title);
}

void OrvelCalendarWindow::sayNotRemembered()
{
    if (m_saidNotRemembered)
        return;
    m_saidNotRemembered = true;
    // After the current handler: the write may fail while a new root is being built.
    QTimer::singleShot(0, this, [this] {
        const QString lang = m_state.lang.name.value_or(LangCode::enUS);
        const HomeLabels labels = HomeLabels::forLanguage(lang);
        const double width = m_pages->width();
        MessageDialog::showMyDialog(m_pages->currentWidget(), lang, labels.title.trimmed(),
                                    labels.notRemembered, MainSize(width).textSize);
    });
}
