// SPDX-License-Identifier: GPL-3.0-or-later
// A monkey on the real window: random taps, long presses, swipes, arrow presses, keys, typing
// into fields, language switches, round trips to every screen of the drawer and window sizes
// from 250 to 1400 pixels, from a fixed seed. After every event: the selected day is a day cell
// of every table shown, the texts shown belong to the language in use, and no page below the
// top paints or runs a timer.
//
// ORVEL_MONKEY_SEED (default 16) picks the run and ORVEL_MONKEY_EVENTS (default 500) its
// length; a failure names the seed, the event and the events before it, and the same seed
// replays the run. A long run: ORVEL_MONKEY_EVENTS=20000 build/test/tests/tst_monkey.
#include "calendars/solar_hijri.h"
#include "home/day_events_list.h"
#include "home/drawer_action.h"
#include "home/drawer_entry.h"
#include "home/drawer_panel.h"
#include "home/event_line.h"
#include "home/footer_legend.h"
#include "home/month_table_widget.h"
#include "home/my_home_page.h"
#include "home/scrolling_ticker.h"
#include "home/title_bar.h"
#include "isolated_settings.h"
#include "orvel_calendar.h"
#include "orvel_calendar_window.h"
#include "screens/home_texts.h"
#include "screens/sub_screen_page.h"
#include "settings/user_set.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPrintDialog>
#include <QRandomGenerator>
#include <QSettings>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <deque>

namespace {
int fromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// The page a widget or object belongs to: its ancestor that is a page of the stack.
QWidget* pageOf(QObject* object, const QStackedWidget* stack)
{
    for (QObject* o = object; o; o = o->parent()) {
        if (o->parent() == stack && o->isWidgetType())
            return static_cast<QWidget*>(o);
    }
    return nullptr;
}

// Counts the work done by the pages below the top of the stack: paint and timer events
// delivered to them or to anything they own.
class BelowTheTop : public QObject
{
public:
    explicit BelowTheTop(const QStackedWidget* stack) : m_stack(stack) {}
    QStringList work;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Paint || type == QEvent::Timer) {
            // A page released from the stack (waiting for deletion) is not below the top.
            QWidget* page = pageOf(watched, m_stack);
            if (page && page != m_stack->currentWidget() && m_stack->indexOf(page) >= 0)
                work.append(QStringLiteral("%1 to %2 of %3")
                                .arg(type == QEvent::Paint ? u"paint"_qs : u"timer"_qs,
                                     QString::fromLatin1(watched->metaObject()->className()),
                                     QString::fromLatin1(page->metaObject()->className())));
        }
        return false;
    }

private:
    const QStackedWidget* m_stack;
};

QStringList trimmed(const QStringList& texts)
{
    QStringList result;
    for (const QString& text : texts)
        result.append(text.trimmed());
    return result;
}
} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT
    IsolatedSettings m_config;
    // Home and working folder of the run: whatever a dialog saves lands there.
    QTemporaryDir m_home;
    // Closes the system's file and print choosers, which run an event loop of their own that
    // only a person would leave: the monkey's next event would never come.
    QTimer m_chooserCloser;

    QRandomGenerator m_random;
    std::deque<QString> m_recent; // the last events, for the failure message
    AppState* m_state = nullptr;
    OrvelCalendarWindow* m_window = nullptr;

    int below(int n) { return int(m_random.bounded(quint32(n))); }
    template <typename T> const T& pick(const QList<T>& items)
    {
        return items.at(below(int(items.size())));
    }
    // How often each kind of event ran and what the run reached, for the closing line.
    QMap<QString, int> m_counts;
    void count(const QString& what) { ++m_counts[what]; }

    void note(const QString& event)
    {
        count(event.section(u' ', 0, 0));
        m_recent.push_back(event);
        if (m_recent.size() > 25)
            m_recent.pop_front();
    }

    QWidget* topPage() const { return m_window->pages()->currentWidget(); }
    MyHomePage* home() const
    {
        auto* root = qobject_cast<OrvelCalendar*>(topPage());
        return root ? root->home() : nullptr;
    }
    QString lang() const { return m_state->lang.name.value_or(LangCode::enUS); }

    // Where input goes now: an open popup, else a modal dialog, else the window.
    QWidget* inputTarget() const
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget* modal = QApplication::activeModalWidget())
            return modal;
        return m_window;
    }

    // A point of `target` and the deepest widget there, in that widget's coordinates; on the
    // month view half of them are days of a table, where taps and long presses do the most.
    std::pair<QWidget*, QPoint> pointIn(QWidget* target)
    {
        if (MyHomePage* h = home(); h && target == m_window && below(2)) {
            MonthTableWidget* table = pick(h->tables());
            if (table->cellCount() > 0)
                return {table, table->cellRect(below(table->cellCount())).center()};
        }
        const QPoint p(below(qMax(1, target->width())), below(qMax(1, target->height())));
        QWidget* child = target->childAt(p);
        QWidget* widget = child ? child : target;
        return {widget, widget->mapFrom(target, p)};
    }

    void tap()
    {
        auto [widget, at] = pointIn(inputTarget());
        note(QStringLiteral("tap %1 at %2,%3").arg(className(widget)).arg(at.x()).arg(at.y()));
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    }
    void longPress()
    {
        auto [widget, at] = pointIn(inputTarget());
        note(QStringLiteral("long press %1 at %2,%3")
                 .arg(className(widget))
                 .arg(at.x())
                 .arg(at.y()));
        QPointer<QWidget> guard = widget;
        QTest::mousePress(widget, Qt::LeftButton, {}, at);
        QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 40);
        if (guard)
            QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }
    void swipe()
    {
        auto [widget, at] = pointIn(inputTarget());
        const int dx = (below(2) ? 1 : -1) * (40 + below(300));
        const int dy = below(41) - 20;
        note(QStringLiteral("swipe %1 from %2,%3 by %4,%5")
                 .arg(className(widget))
                 .arg(at.x())
                 .arg(at.y())
                 .arg(dx)
                 .arg(dy));
        QPointer<QWidget> guard = widget;
        QTest::mousePress(widget, Qt::LeftButton, {}, at);
        if (guard)
            QTest::mouseRelease(widget, Qt::LeftButton, {}, at + QPoint(dx, dy), 20 + below(200));
    }
    void arrow()
    {
        MyHomePage* h = home();
        if (!h || inputTarget() != m_window)
            return tap();
        MonthTableWidget* table = pick(h->tables());
        const bool right = below(2);
        note(QStringLiteral("arrow %1 of %2")
                 .arg(right ? u"right"_qs : u"left"_qs, calendarKey(table->calendar())));
        QTest::mouseClick(right ? table->rightArrow() : table->leftArrow(), Qt::LeftButton);
    }
    void key()
    {
        static const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
            {Qt::Key_Left, {}},
            {Qt::Key_Right, {}},
            {Qt::Key_Up, {}},
            {Qt::Key_Down, {}},
            {Qt::Key_PageUp, {}},
            {Qt::Key_PageDown, {}},
            {Qt::Key_Home, {}},
            {Qt::Key_End, {}},
            {Qt::Key_Return, {}},
            {Qt::Key_Enter, Qt::KeypadModifier},
            {Qt::Key_Space, {}},
            {Qt::Key_Escape, {}},
            {Qt::Key_Tab, {}},
            {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_F5, {}},
            {Qt::Key_Menu, {}},
            {Qt::Key_F10, Qt::ShiftModifier},
            {Qt::Key_Left, Qt::AltModifier},
            {Qt::Key_Backspace, {}},
            {Qt::Key_Delete, {}},
            {Qt::Key_5, {}},
            {Qt::Key_A, {}},
        };
        const auto& [k, modifiers] = pick(keys);
        QWidget* focus = QApplication::focusWidget();
        QWidget* to = focus && focus->window() == inputTarget()->window() ? focus : inputTarget();
        note(QStringLiteral("key %1 (modifiers %2) to %3")
                 .arg(int(k), 0, 16)
                 .arg(int(modifiers), 0, 16)
                 .arg(className(to)));
        QTest::keyClick(to, k, modifiers);
    }
    void type()
    {
        // The fields where the user types: the screens' year and date fields, the dialogs'.
        QList<QLineEdit*> fields;
        const QWidget* target = inputTarget();
        const QWidget* scope = target == m_window ? topPage() : target;
        for (QLineEdit* field : scope->findChildren<QLineEdit*>()) {
            if (field->isVisible() && field->isEnabled())
                fields.append(field);
        }
        if (fields.isEmpty())
            return key();
        QLineEdit* edit = pick(fields);
        static const QString pool = u"0123456789۰۱۲۳۴۵۶۷۸۹٠١٢٣٤٥٦٧٨٩ab-/ "_qs;
        QString text;
        for (int i = 1 + below(5); i > 0; --i)
            text += pool.at(below(int(pool.size())));
        note(QStringLiteral("type '%1' into a field").arg(text));
        edit->setFocus();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
            QApplication::sendEvent(edit, &release);
        }
    }
    void switchLanguage()
    {
        MyHomePage* h = home();
        if (!h || inputTarget() != m_window)
            return key();
        QAction* action = pick(h->titleBar()->languageMenu()->actions());
        note(QStringLiteral("language %1").arg(action->text()));
        action->trigger();
    }
    void roundTrip()
    {
        if (inputTarget() != m_window)
            return key();
        if (MyHomePage* h = home()) {
            QTest::mouseClick(h->titleBar()->menuButton(), Qt::LeftButton);
            DrawerEntry* entry = pick(h->drawer()->items());
            note(QStringLiteral("drawer: %1").arg(entry->text().trimmed()));
            QTest::mouseClick(entry, Qt::LeftButton);
        } else if (auto* page = qobject_cast<SubScreenPage*>(topPage())) {
            note(u"back"_qs);
            QTest::mouseClick(page->titleBar()->backButton(), Qt::LeftButton);
        }
    }
    void resize()
    {
        const QSize size(250 + below(1151), 400 + below(701));
        note(QStringLiteral("resize to %1x%2").arg(size.width()).arg(size.height()));
        m_window->resize(size);
    }

    // The pages under the stack (on it or released and not yet deleted), the popup and the
    // modal dialog, for a failure message.
    QString scene() const
    {
        QStringList pages;
        for (QObject* child : m_window->pages()->children()) {
            if (!child->isWidgetType() || child->parent() != m_window->pages())
                continue;
            auto* page = static_cast<QWidget*>(child);
            if (qobject_cast<OrvelCalendar*>(page) || qobject_cast<SubScreenPage*>(page))
                pages.append(QStringLiteral("%1 (index %2%3)")
                                 .arg(className(page))
                                 .arg(m_window->pages()->indexOf(page))
                                 .arg(page->isVisible() ? u", visible"_qs : QString()));
        }
        const QWidget* popup = QApplication::activePopupWidget();
        const QWidget* modal = QApplication::activeModalWidget();
        return QStringLiteral("pages: %1; popup: %2; modal: %3")
            .arg(pages.join(u", "), popup ? className(popup) : u"none"_qs,
                 modal ? className(modal) : u"none"_qs);
    }

    static QString className(const QObject* object)
    {
        return QString::fromLatin1(object->metaObject()->className());
    }

    // What must hold after every event; the reason when it does not.
    QString broken() const
    {
        const QString l = lang();
        if (MyHomePage* h = home()) {
            const QDate selected = h->state().selectedDate();
            if (!JalaliDate::supports(selected))
                return u"selected day outside the range: "_qs + selected.toString(Qt::ISODate);
            for (MonthTableWidget* table : h->tables()) {
                const int index = table->indexOfDate(selected);
                if (index < 0 || !table->cellAt(index).isDayCell())
                    return QStringLiteral("%1 is no day cell of the %2 table")
                        .arg(selected.toString(Qt::ISODate), calendarKey(table->calendar()));
                // A narrow table shows one of the language's shorter forms of the names.
                const QStringList shown = table->weekdayRow();
                const QSet<QString> shownSet(shown.cbegin(), shown.cend());
                const QList<QStringList> forms = HomeTexts::weekdayNameForms(l);
                if (std::none_of(forms.cbegin(), forms.cend(), [&](const QStringList& names) {
                        return shownSet == QSet<QString>(names.cbegin(), names.cend());
                    }))
                    return u"weekday names of another language: "_qs + shown.join(u' ');
            }
            const HomeLabels labels = HomeLabels::forLanguage(l);
            if (h->titleBar()->title() != labels.title.trimmed())
                return u"title of another language: "_qs + h->titleBar()->title();
            // Every entry of the drawer, in the language, as the table the window's drawer is
            // built from names it: a row added to the table is checked with the others.
            QStringList entries;
            for (const DrawerEntry* entry : h->drawer()->items())
                entries.append(entry->text());
            QStringList expected;
            for (const DrawerAction& row : DrawerActions::table())
                expected.append(row.label ? row.label(l) : QString());
            if (trimmed(entries) != trimmed(expected))
                return u"drawer of another language: "_qs + entries.join(u", ");
            const QStringList legend(labels.legend.begin(), labels.legend.end());
            for (const QString& label : trimmed(h->legend()->labels())) {
                if (!trimmed(legend).contains(label))
                    return u"legend of another language: "_qs + label;
            }
            QStringList items;
            for (const LangText& item : h->state().selectedEvents())
                items.append(item.lookup(l).value_or(QString()).trimmed());
            for (const EventLine* line : h->eventsList()->lines()) {
                if (line->isVisible() && !items.contains(line->text().trimmed()))
                    return u"day item of another language: "_qs + line->text();
            }
            if (const std::optional<QDate> clock = h->state().startupOutsideRange();
                clock && h->notice()->text() != HomeTexts::clockOutside(*clock, l))
                return u"notice of another language: "_qs + h->notice()->text();
        } else if (auto* page = qobject_cast<SubScreenPage*>(topPage())) {
            if (page->lang() != l)
                return QStringLiteral("a %1 page in %2 over %3")
                    .arg(className(page), page->lang(), l);
        } else {
            return u"no page on top"_qs;
        }
        // Timers that run in a page below the top: the ticker's (a member timer, which the event
        // filter cannot trace to its page) and any timer registered for an object of the page.
        const QStackedWidget* stack = m_window->pages();
        for (int i = 0; i < stack->count(); ++i) {
            QWidget* page = stack->widget(i);
            if (page == stack->currentWidget())
                continue;
            for (const ScrollingTicker* ticker : page->findChildren<ScrollingTicker*>()) {
                if (ticker->isRunning())
                    return u"a ticker runs below the top in "_qs + className(page);
            }
            QList<QObject*> objects = page->findChildren<QObject*>();
            objects.append(page);
            for (QObject* object : objects) {
                if (!QAbstractEventDispatcher::instance()->registeredTimers(object).isEmpty())
                    return QStringLiteral("a timer of %1 runs below the top in %2")
                        .arg(className(object), className(page));
            }
        }
        return {};
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_config.install(u"Orvel Monkey Test"_qs));
        QVERIFY(m_home.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        QVERIFY(QDir::setCurrent(m_home.path()));
        m_chooserCloser.setInterval(50);
        connect(&m_chooserCloser, &QTimer::timeout, this, [] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->isVisible() &&
                    (qobject_cast<QFileDialog*>(top) || qobject_cast<QPrintDialog*>(top))) {
                    qInfo("closing a %s", top->metaObject()->className());
                    static_cast<QDialog*>(top)->reject();
                }
            }
        });
        m_chooserCloser.start();
        // A long press in a tenth of the usual time: the run has thousands of events.
        QGuiApplication::styleHints()->setMousePressAndHoldInterval(120);
    }

    void monkey()
    {
        const int seed = fromEnvironment("ORVEL_MONKEY_SEED", 16);
        const int events = fromEnvironment("ORVEL_MONKEY_EVENTS", 500);
        m_random.seed(quint32(seed));

        // The start: a day near either end of the range or anywhere, a language and a
        // calendar order, all from the seed.
        const QDate first = JalaliDate::firstGregorian();
        const QDate last = JalaliDate::lastGregorian();
        const QList<QDate> startups{QDate(2024, 7, 16),
                                    first,
                                    last,
                                    first.addDays(below(400)),
                                    last.addDays(-below(400)),
                                    first.addDays(below(int(first.daysTo(last))))};
        const QDate startup = pick(startups);
        const QList<QString> codes{LangCode::enUS, LangCode::faIR, LangCode::ar};
        QSettings().clear();
        UserSetting::setLanguage(pick(codes));
        QList<CalendarId> display;
        for (int i = 1 + below(3); i > 0; --i)
            display.append(CalendarId(below(3)));
        qInfo("seed %d, %d events, start-up %s, %lld calendars", seed, events,
              qPrintable(startup.toString(Qt::ISODate)), qlonglong(display.size()));

        AppState state(QDateTime(startup, QTime(10, 0)));
        state.calenderKind.display = display;
        state.clock = [startup] { return startup; };
        OrvelCalendarWindow window(state);
        m_state = &state;
        m_window = &window;
        window.resize(800, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        BelowTheTop watcher(window.pages());
        qApp->installEventFilter(&watcher);
        for (int event = 0; event < events; ++event) {
            // Weights out of 100: taps 25, long presses 3, swipes 8, arrows 12, keys 19,
            // typing 8, language switches 5, drawer round trips 12, resizes 8.
            const int roll = below(100);
            if (roll < 25)
                tap();
            else if (roll < 28)
                longPress();
            else if (roll < 36)
                swipe();
            else if (roll < 48)
                arrow();
            else if (roll < 67)
                key();
            else if (roll < 75)
                type();
            else if (roll < 80)
                switchLanguage();
            else if (roll < 92)
                roundTrip();
            else
                resize();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            count(u"on top: "_qs + className(topPage()));
            if (const QWidget* modal = QApplication::activeModalWidget())
                count(u"open: "_qs + className(modal));
            QString reason = broken();
            if (reason.isEmpty() && !watcher.work.isEmpty())
                reason = u"work below the top: "_qs + watcher.work.join(u"; ");
            watcher.work.clear();
            if (!reason.isEmpty()) {
                QStringList recent(m_recent.cbegin(), m_recent.cend());
                qApp->removeEventFilter(&watcher);
                QFAIL(
                    qPrintable(QStringLiteral("seed %1, event %2: %3\n%4\nthe last events:\n  %5\n"
                                              "replay: ORVEL_MONKEY_SEED=%1 "
                                              "ORVEL_MONKEY_EVENTS=%6")
                                   .arg(seed)
                                   .arg(event)
                                   .arg(reason, scene(), recent.join(u"\n  "))
                                   .arg(event + 1)));
            }
        }
        qApp->removeEventFilter(&watcher);
        // Leave no dialog or popup for the window's end.
        while (QWidget* open = QApplication::activePopupWidget())
            open->close();
        for (QDialog* dialog : window.findChildren<QDialog*>())
            dialog->close();
        QStringList counts;
        for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
            counts.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
        qInfo("%d events survived; %lld pages on the stack at the end\n  %s", events,
              qlonglong(window.pages()->count()), qPrintable(counts.join(u"\n  ")));
        QVERIFY(window.pages()->count() <= 2);
    }
};

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
