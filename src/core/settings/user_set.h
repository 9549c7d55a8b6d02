// SPDX-License-Identifier: GPL-3.0-or-later
// The two remembered settings, calendar order and interface language, in the platform's
// preference store (QSettings), with defaults derived from the system locale.
#pragma once

#include "state/setter_getter.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class UserSetting
{
public:
    // The key of the calendar order is "greg" for historical reasons: it names the key only.
    static inline const QString _kCalendarChoose = QStringLiteral("greg");
    static inline const QString _kLanguageCode = QStringLiteral("language");
    // The window's size and place, apart from the two settings above: writing it never changes
    // their values.
    static inline const QString _kWindowGeometry = QStringLiteral("window");

    // The names the store's path is made of (storePath), set by the window and by orvelcal's
    // reminder run, so that both read and write the same file.
    static inline const QString kOrganizationName = QStringLiteral("Orvel");
    static inline const QString kApplicationName = QStringLiteral("Orvel Calendar");
    static void useApplicationNames();

    // The text before the first "_" of a locale name ("fa" for "fa_IR"; "fa" for "fa").
    static QString systemLanguageOf(const QString& localeName);
    // The system language, taken once from the platform locale and then kept for the run.
    static QString _systemLocale();

    // The user's settings file, where QSettings keeps the application's own INI file:
    // ORGANIZATION/APPLICATION.conf under $XDG_CONFIG_HOME (default ~/.config).
    static QString storePath();
    // The largest settings file read: the application writes two short lines, and a file of
    // megabytes is not one of its own (reading it would hold up the start).
    static constexpr qint64 kMaxStoreBytes = 1024 * 1024;
    // The store on `path`, or none when what is there is not a regular file of at most
    // kMaxStoreBytes. The check comes before QSettings opens the file: reading a named pipe
    // blocks until a writer comes (for ever, at start-up), a device such as /dev/zero never
    // ends. No store reads as nothing stored, and a write to it fails. A missing file is a
    // store: the first write creates it.
    static std::unique_ptr<QSettings> openStore(const QString& path);
    static std::unique_ptr<QSettings> openStore() { return openStore(storePath()); }
    // Whether the store at `path` parsed without a format error when this run first opened it
    // through openStore (a file QSettings could not wholly parse is not rewritten for the
    // program's own bookkeeping: QSettings would drop the lines it could not read).
    static bool readCleanly(const QString& path);

    static QList<CalendarId> defaultCalendar(const QString& systemLanguage);
    static QString defaultLanguage(const QString& systemLanguage);

    // What the store holds, or no value when nothing usable is stored: a value of another type,
    // a calendar list with an unknown key or no key, a language that is not one of the three
    // codes, or a store that could not be opened. A file with lines Qt cannot parse is read for
    // what it could parse, by every reader alike. Reading never writes to the store.
    static std::optional<QStringList> storedCalendar(const QSettings& store);
    static std::optional<QString> storedLanguage(const QSettings& store);
    // The bytes QWidget::saveGeometry() gave when the window last closed, or no value when
    // nothing, a value of another type, or bytes that are not a whole geometry are stored:
    // restoreGeometry() refuses a wrong header but applies the zeros of a record cut short. Whether
    // a whole geometry still fits the screens is left to restoreGeometry().
    static std::optional<QByteArray> storedWindowGeometry(const QSettings& store);
    // The same from the application's store, read only when it is a regular file (openStore).
    static std::optional<QByteArray> windowGeometry();

    // Sets kind.display to the stored order, or the default for the system language.
    static void getCalendar(CalenderKind& kind);
    static void getCalendar(CalenderKind& kind, const QSettings& store,
                            const QString& systemLanguage);
    // Sets lang.name to the stored language, or the one derived from the system language.
    static void getDefaultLanguage(LocalLang& lang);
    static void getDefaultLanguage(LocalLang& lang, const QSettings& store,
                                   const QString& systemLanguage);

    // Hands `update` (the screen's "run this, then rebuild" function) an action that sets
    // lang.name to the stored language, or "en_US" when none is stored.
    using Update = std::function<void(const std::function<void()>&)>;
    static void getLanguage(const Update& update, LocalLang& lang);
    static void getLanguage(const Update& update, LocalLang& lang, const QSettings& store);

    // Store a value under its key; true when the store has written it.
    static bool setCalendar(const QList<CalendarId>& calendars);
    static bool setCalendar(const QList<CalendarId>& calendars, QSettings& store);
    static bool setLanguage(const QString& code);
    static bool setLanguage(const QString& code, QSettings& store);
    static bool setWindowGeometry(const QByteArray& geometry);
    static bool setWindowGeometry(const QByteArray& geometry, QSettings& store);
};
