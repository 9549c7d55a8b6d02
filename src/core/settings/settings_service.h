// SPDX-License-Identifier: GPL-3.0-or-later
// The user's settings as one service over a store it is given: what the widgets change (the
// language, the reminders' switch, the window's size and place) goes through here, so each rule
// (when a write happens, what is undone when half of a change fails) lives in one place and the
// widgets only call it. The values and their keys are UserSetting's and ReminderSetting's; a file
// written by this service reads as one written before it.
#pragma once

#include "occasions/occasion_kind.h"
#include "settings/home_layout.h"
#include "settings/reminder_settings.h"

#include <QByteArray>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <QTime>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class SettingsService
{
public:
    // The service over the settings file at `path`, opened for each use as UserSetting::openStore
    // opens it (a path that is no regular file is no store: reads give no value, writes fail).
    // An empty path is the application's file, UserSetting::storePath() at the time of each use.
    explicit SettingsService(QString path = {});
    SettingsService(const SettingsService&) = delete;
    SettingsService& operator=(const SettingsService&) = delete;
    ~SettingsService();

    // The application's service, on the user's settings file.
    static SettingsService& app();

    QString path() const;

    // The interface language stored, when one of the three codes is.
    std::optional<QString> language() const;
    bool setLanguage(const QString& code);
    // The language chosen with the switch is written kLanguageDelay after it is chosen, once the
    // screen has been repainted in it (the write, a file sync, would otherwise delay that frame),
    // and at the latest when the application quits or writePendingLanguage() is called, which a
    // screen does before it reads the stored language again. A second choice before the write
    // replaces the first. `done` learns the code and whether the store took it.
    using LanguageStored = std::function<void(const QString& code, bool stored)>;
    static constexpr int kLanguageDelay = 300; // milliseconds
    void setLanguageSoon(const QString& code, LanguageStored done = {});
    void writePendingLanguage();
    bool languagePending() const { return !m_pendingLanguage.isEmpty(); }

    // The window's size and place from the last close (see UserSetting::storedWindowGeometry).
    std::optional<QByteArray> windowGeometry() const;
    // Stores `geometry` unless the store holds it already (an unchanged window never rewrites the
    // file); true when the store holds it afterwards.
    bool rememberWindowGeometry(const QByteArray& geometry);

    // How the home screen arranges its tables: the layout chosen this run when the store could
    // not take it (it holds until the application ends), else the stored one.
    HomeLayout homeLayout() const;
    // Chooses `layout` for this run and stores it; true when the store holds it.
    bool setHomeLayout(HomeLayout layout);

    // The reminders' settings (ReminderSetting::read); the defaults when there is no store.
    ReminderChoice reminders() const;
    // Turns reminders on at `at` for `kinds`, with the autostart entry that runs `program` at
    // each login (ReminderAutostart): the time and kinds first, then the entry, then the switch,
    // so reminders are never on without the entry. When a step fails the entry is removed again
    // and reminders stay off. No value on success, else the path of the file that could not be
    // written (the store's or the entry's; ReminderSetting::storeProblem tells why). An empty
    // `kinds` is refused like a store that cannot take it. `family`: the family dates'
    // anniversaries too.
    std::optional<QString> turnRemindersOn(QTime at, const QList<OccasionKind>& kinds,
                                           const QString& program, bool family = true);
    // Turns reminders off and removes the autostart entry (also when the store refuses the
    // switch: the entry never outlives the user's "off"). True when the store holds "off".
    bool turnRemindersOff();

    // The panel indicator's switch, `[indicator] on`: off when nothing usable is stored ("true"
    // and "false" are the only values read; anything else reads as off).
    static inline const QString kIndicatorOn = QStringLiteral("indicator/on");
    bool indicatorOn() const;
    // True when the store holds `on` afterwards.
    bool setIndicatorOn(bool on);

private:
    std::unique_ptr<QSettings> open() const;

    QString m_path;
    QString m_pendingLanguage;
    std::optional<HomeLayout> m_unstoredLayout;
    LanguageStored m_pendingDone;
    // Made at the first delayed write, owned by the application object so that it goes before it.
    QPointer<QTimer> m_languageTimer;
};
