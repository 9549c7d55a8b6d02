#include "orvel_calendar_window.h"

#include "home/my_home_page.h"
#include "orvel_calendar.h"
#include "screens/home_texts.h"
#include "screens/layout_metrics.h"
#include "screens/screen_pages.h"
#include "widgets/message_dialog.h"

#include <QTimer>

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
    connect(root->home(), &MyHomePage::choiceNotRemembered, this,
            &OrvelCalendarWindow::sayNotRemembered);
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
    connect(page, &SubScreenPage::choiceNotRemembered, this,
            &OrvelCalendarWindow::sayNotRemembered);
    pushPage(page);
    return true;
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
