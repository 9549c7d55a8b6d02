// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/user_set.h"

#include "settings/settings_service.h"
#include "text/lang_text.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRect>
#include <QSet>
#include <QStandardPaths>
#include <cerrno>
#include <sys/stat.h>

namespace {
// Whether the store's values can be used. A format error means the file holds lines Qt could not
// parse (a broken section header, a stray line); Qt keeps every entry it could parse, and it
// reports the error only to the first reader of a file, later readers share its cached parse
// and see no error. Reading what was parsed, in every reader alike, gives both settings the same
// treatment whichever is read first; each value is still checked before it is used.
bool readable(const QSettings& store)
{
    return store.status() != QSettings::AccessError;
}

// Writes one value and reports whether the store holds it on disk. The entries Qt parsed are
// written back with it, so the other setting is kept. A format error left over from reading a
// damaged file says nothing about this write (Qt writes the file all the same); only an access
// error does.
bool write(QSettings& store, const QString& key, const QVariant& value)
{
    store.setValue(key, value);
    store.sync();
    return store.status() != QSettings::AccessError && store.value(key) == value;
}

// Whether `bytes` hold a whole window geometry as QWidget::saveGeometry() writes it in Qt 6
// (format 3.0: a magic number, the version, the frame and normal rectangles, the screen number,
// the maximized and full-screen flags, the screen width and the window's rectangle). A later
// minor version may add fields at the end, which restoreGeometry() reads for itself.
bool wholeGeometry(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_0); // as saveGeometry() writes it
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    stream >> magic >> major >> minor;
    if (magic != 0x1D9D0CB || major != 3)
        return false;
    QRect frame;
    QRect normal;
    QRect restored;
    qint32 screen = 0;
    qint32 screenWidth = 0;
    quint8 maximized = 0;
    quint8 fullScreen = 0;
    stream >> frame >> normal >> screen >> maximized >> fullScreen >> screenWidth >> restored;
    return stream.status() == QDataStream::Ok && (minor > 0 || stream.atEnd()) && frame.isValid() &&
           normal.isValid() && restored.isValid();
}
} // namespace

void UserSetting::useApplicationNames()
{
    QCoreApplication::setOrganizationName(kOrganizationName);
    QCoreApplication::setApplicationName(kApplicationName);
}

QString UserSetting::storePath()
{
    // QSettings's user scope for its native format on Unix (an INI file), named as it names it.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
           QCoreApplication::organizationName() + u'/' + QCoreApplication::applicationName() +
           QStringLiteral(".conf");
}

namespace {
// The settings files of this run that did not parse cleanly (see openStore).
QSet<QString>& uncleanStores()
{
    static QSet<QString> paths;
    return paths;
}
} // namespace

std::unique_ptr<QSettings> UserSetting::openStore(const QString& path)
{
    // stat() follows a symbolic link to what it names: a link to a pipe is a pipe.
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        // Nothing there yet (or a folder missing on the way): the first write makes it.
        if (errno != ENOENT)
            return nullptr;
    } else if (!S_ISREG(info.st_mode) || info.st_size > kMaxStoreBytes) {
        return nullptr;
    }
    auto store = std::make_unique<QSettings>(path, QSettings::IniFormat);
    // QSettings parses a file once per process and hands later objects its cached keys with
    // status() NoError: what the first parse found is kept here for readCleanly().
    store->contains(_kLanguageCode);
    if (store->status() != QSettings::NoError) {
        uncleanStores().insert(QFileInfo(path).absoluteFilePath());
        // QSettings parses an INI file's sections only when a key of theirs is asked for, and
        // finds the section of a key by its name; a malformed header ("[reminders" without its
        // bracket beside "[reminders\") can hide a section from that search while every key
        // is still written back at the next write, so that writing the language turned
        // reminders on. Parsing every section now makes each read what a write keeps.
        store->allKeys();
    }
    return store;
}

bool UserSetting::readCleanly(const QString& path)
{
    return !uncleanStores().contains(QFileInfo(path).absoluteFilePath());
}

QString UserSetting::systemLanguageOf(const QString& localeName)
{
    return localeName.section(u'_', 0, 0);
}

QString UserSetting::_systemLocale()
{
    static const QString language = systemLanguageOf(QLocale::system().name());
    return language;
}

QList<CalendarId> UserSetting::defaultCalendar(const QString& systemLanguage)
{
    if (systemLanguage == u"fa")
        return {CalendarId::Orvel, CalendarId::Shamsi};
    return {CalendarId::Orvel, CalendarId::Greg};
}

QString UserSetting::defaultLanguage(const QString& systemLanguage)
{
    if (systemLanguage == u"fa")
        return LangCode::faIR;
    if (systemLanguage == u"ar")
        return LangCode::ar;
    return LangCode::enUS;
}

std::optional<QStringList> UserSetting::storedCalendar(const QSettings& store)
{
    if (!readable(store))
        return std::nullopt;
    const QVariant value = store.value(_kCalendarChoose);
    QStringList keys;
    switch (value.typeId()) {
    case QMetaType::QStringList:
        keys = value.toStringList();
        break;
    case QMetaType::QString:
        // The INI store writes a one-item list as a plain text and reads it back as one.
        keys = QStringList{value.toString()};
        break;
    default:
        return std::nullopt;
    }
    // Up to three keys; a repeated key is allowed, the calendar-order screen may store one.
    if (keys.isEmpty() || keys.size() > 3)
        return std::nullopt;
    if (!calendarsFromKeys(keys))
        return std::nullopt;
    return keys;
}

std::optional<QString> UserSetting::storedLanguage(const QSettings& store)
{
    if (!readable(store))
        return std::nullopt;
    const QVariant value = store.value(_kLanguageCode);
    if (value.typeId() != QMetaType::QString || !LangCode::isKnown(value.toString()))
        return std::nullopt;
    return value.toString();
}

std::optional<QByteArray> UserSetting::storedWindowGeometry(const QSettings& store)
{
    if (!readable(store))
        return std::nullopt;
    const QVariant value = store.value(_kWindowGeometry);
    if (value.typeId() != QMetaType::QByteArray || !wholeGeometry(value.toByteArray()))
        return std::nullopt;
    return value.toByteArray();
}

std::optional<QByteArray> UserSetting::windowGeometry()
{
    return SettingsService::app().windowGeometry();
}

void UserSetting::getCalendar(CalenderKind& kind)
{
    if (const std::unique_ptr<QSettings> store = openStore())
        getCalendar(kind, *store, _systemLocale());
    else
        kind.display = defaultCalendar(_systemLocale());
}

void UserSetting::getCalendar(CalenderKind& kind, const QSettings& store,
                              const QString& systemLanguage)
{
    const std::optional<QStringList> keys = storedCalendar(store);
    kind.display = keys ? *calendarsFromKeys(*keys) : defaultCalendar(systemLanguage);
}

void UserSetting::getDefaultLanguage(LocalLang& lang)
{
    if (const std::unique_ptr<QSettings> store = openStore())
        getDefaultLanguage(lang, *store, _systemLocale());
    else
        lang.name = defaultLanguage(_systemLocale());
}

void UserSetting::getDefaultLanguage(LocalLang& lang, const QSettings& store,
                                     const QString& systemLanguage)
{
    lang.name = storedLanguage(store).value_or(defaultLanguage(systemLanguage));
}

void UserSetting::getLanguage(const Update& update, LocalLang& lang)
{
    if (const std::unique_ptr<QSettings> store = openStore())
        getLanguage(update, lang, *store);
    else
        update([&lang] { lang.name = LangCode::enUS; });
}

void UserSetting::getLanguage(const Update& update, LocalLang& lang, const QSettings& store)
{
    const QString code = storedLanguage(store).value_or(LangCode::enUS);
    update([&lang, code] { lang.name = code; });
}

bool UserSetting::setCalendar(const QList<CalendarId>& calendars)
{
    const std::unique_ptr<QSettings> store = openStore();
    return store && setCalendar(calendars, *store);
}

bool UserSetting::setCalendar(const QList<CalendarId>& calendars, QSettings& store)
{
    return write(store, _kCalendarChoose, calendarKeys(calendars));
}

bool UserSetting::setLanguage(const QString& code)
{
    return SettingsService::app().setLanguage(code);
}

bool UserSetting::setLanguage(const QString& code, QSettings& store)
{
    return write(store, _kLanguageCode, code);
}

bool UserSetting::setWindowGeometry(const QByteArray& geometry)
{
    const std::unique_ptr<QSettings> store = openStore();
    return store && setWindowGeometry(geometry, *store);
}

bool UserSetting::setWindowGeometry(const QByteArray& geometry, QSettings& store)
{
    return write(store, _kWindowGeometry, geometry);
}
