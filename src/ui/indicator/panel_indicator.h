// SPDX-License-Identifier: GPL-3.0-or-later
// Today's Orvel date in the desktop's panel: an icon with the day's number, a tooltip with the
// day in the calendars shown and its occasions, and a menu (open, today's and tomorrow's
// occasions, the next feast, the reminders' switch, quit). It needs no window: whoever owns it
// (the window, or a process without one) connects its requests. QSystemTrayIcon shows it as a
// StatusNotifierItem over D-Bus where a watcher runs, in an XEmbed tray otherwise.
//
// It follows the clock without polling: a single-shot timer to the next midnight, armed again
// from the wall clock each time it fires, and checkDay() for the owner's minute tick, which
// catches what a timer cannot (a suspend, a clock set by hand).
#pragma once

#include "companion/indicator_day.h"

#include <QDateTime>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

class CalendarRegistry;
class QAction;
class QMenu;
class QSystemTrayIcon;
class SettingsService;

class PanelIndicator : public QObject
{
    Q_OBJECT
public:
    // `language` gives the interface language now (one of the three codes; anything else reads
    // as English); none: the stored language. `calendars` must outlive the indicator.
    PanelIndicator(SettingsService& settings, const CalendarRegistry& calendars,
                   std::function<QString()> language = {}, QObject* parent = nullptr);
    ~PanelIndicator() override;

    // Whether the desktop has anything that shows an indicator (a status notifier host or an
    // XEmbed tray).
    static bool hostPresent();

    // The clock read for "today" (the tests' fixed one); the system's by default. Refreshes.
    void setClock(std::function<QDateTime()> clock);
    // Puts the icon in the panel.
    void show();

    const IndicatorDay& day() const { return m_day; }
    QString language() const { return m_language; }
    QSystemTrayIcon* trayIcon() const { return m_tray.get(); }
    QMenu* menu() const { return m_menu.get(); }
    QAction* remindersAction() const { return m_reminders; }
    // When the midnight timer fires next, in milliseconds from now; -1 when it is not armed.
    int untilMidnight() const;

    // The icon of a day's number (in the digits of the language), drawn for each panel size.
    static QIcon iconFor(const QString& number);
    // One size of it, `size` pixels square.
    static QImage drawDay(const QString& number, int size);

public Q_SLOTS:
    // Everything again for the clock's day, the language and the calendars shown now.
    void refresh();
    // The owner's minute tick: a refresh when the day is no longer the one shown (after a
    // suspend or a clock jump), and the midnight timer armed again from the wall clock.
    void checkDay();

Q_SIGNALS:
    void openRequested();
    void quitRequested();
    // An occasion's line (or a day's heading) was chosen: its day.
    void dayRequested(QDate day);
    // The menu's reminders switch changed what is stored.
    void remindersSwitched(bool on);
    // The menu's reminders switch could not be stored.
    void choiceNotRemembered();

private:
    void armMidnight();
    void buildMenu();
    void switchReminders(bool on);
    QString currentLanguage() const;

    SettingsService& m_settings;
    const CalendarRegistry& m_calendars;
    std::function<QString()> m_languageOf;
    std::function<QDateTime()> m_clock;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QSystemTrayIcon> m_tray;
    QAction* m_reminders = nullptr;
    QTimer m_midnight;
    IndicatorDay m_day;
    QString m_language;
    QString m_iconNumber;
};
