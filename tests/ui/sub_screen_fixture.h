// SPDX-License-Identifier: GPL-3.0-or-later
// A window to open the drawer's screens on: a fixed start-up date, the language stored (so the
// home screen and the screens it opens use it), a chosen calendar order and a window width; and
// the ways a user picks in a drop-down and finds an open dialog.
#pragma once

#include "orvel_calendar.h"
#include "orvel_calendar_window.h"
#include "settings/user_set.h"
#include "widgets/drop_down.h"
#include "widgets/message_dialog.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QTest>
#include <memory>

struct SubScreen
{
    AppState state;
    std::unique_ptr<OrvelCalendarWindow> window;

    explicit SubScreen(const QString& lang, int width = 1100,
                       const QList<CalendarId>& calendars = {CalendarId::Greg})
        : state(QDateTime(QDate(2024, 7, 16), QTime(10, 0)))
    {
        UserSetting::setLanguage(lang);
        UserSetting::setCalendar(calendars);
        state.calenderKind.display = calendars;
        state.clock = [] { return QDate(2024, 7, 16); };
        window = std::make_unique<OrvelCalendarWindow>(state);
        window->resize(width, 900);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("window not exposed");
    }

    template <typename Page> Page* open(DrawerItem item)
    {
        if (!window->openScreen(item))
            return nullptr;
        QCoreApplication::processEvents();
        return qobject_cast<Page*>(window->pages()->currentWidget());
    }

    // The message dialog open over the window, if any.
    MessageDialog* dialog() const
    {
        for (MessageDialog* d : window->findChildren<MessageDialog*>()) {
            if (d->isVisible())
                return d;
        }
        return nullptr;
    }
};

// Types `text` key by key as a keyboard of any script would: QTest::keyClicks only knows the
// keys of an ASCII keyboard.
inline void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &release);
    }
}

// Picks item `index` as a user does: opens the list and clicks the item.
inline void choose(DropDown* drop, int index)
{
    drop->showPopup();
    QAbstractItemView* view = drop->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QRect item = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(!view->isVisible());
}
