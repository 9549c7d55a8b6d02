#include "orvel_calendar_window.h"

#include "home/my_home_page.h"
#include "orvel_calendar.h"
#include "screens/screen_pages.h"

namespace {
const QString kAppTitle = QStringLiteral("Orvel Calendar");
}

OrvelCalendarWindow::OrvelCalendarWindow(AppState& state, QWidget* parent)
    : QMainWindow(parent), m_state(state), m_pages(new QStackedWidget(this))
{
    setWindowTitle(kAppTitle);
    setCentralWidget(m_pages);
    resize(1100, 800);
    connect(m_pages, &QStackedWidget::currentChanged, this, &OrvelCalendarWindow::takeTitleOf);
    openRoot();
}

OrvelCalendar* OrvelCalendarWindow::openRoot()
{
    auto* root = new OrvelCalendar(m_state, m_pages);
    connect(root->home(), &MyHomePage::refreshRequested, this, &OrvelCalendarWindow::openRoot);
    connect(root->home(), &MyHomePage::screenRequested, this, &OrvelCalendarWindow::openScreen);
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
    SubScreenPage* page = ScreenPages::create(item, m_state);
    if (!page)
        return false;
    connect(page, &SubScreenPage::backRequested, this, &OrvelCalendarWindow::openRoot);
    pushPage(page);
    return true;
}

void OrvelCalendarWindow::takeTitleOf(int index)
{
    const QWidget* page = m_pages->widget(index);
    const QString title = page ? page->windowTitle() : QString();
    setWindowTitle(title.isEmpty() ? kAppTitle : title);
}
