// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_service.h"

#include "settings/reminder_autostart.h"
#include "settings/user_set.h"

#include <QCoreApplication>
#include <utility>

SettingsService::SettingsService(QString path) : m_path(std::move(path)) {}

SettingsService::~SettingsService()
{
    // QPointer becomes null when the application object has already deleted the timer, so this
    // deletes it only while it still exists; deleting a null pointer does nothing.
    delete m_languageTimer.data();
}

SettingsService& SettingsService::app()
{
    // Made at the first call and destroyed at program exit, possibly after the application object
    // is gone. Its empty path means the application's file, looked up again at each use.
    static SettingsService service;
    return service;
}

QString SettingsService::path() const
{
    return m_path.isEmpty() ? UserSetting::storePath() : m_path;
}

std::unique_ptr<QSettings> SettingsService::open() const
{
    return UserSetting::openStore(path());
}

std::optional<QString> SettingsService::language() const
{
    const std::unique_ptr<QSettings> store = open();
    return store ? UserSetting::storedLanguage(*store) : std::nullopt;
}

bool SettingsService::setLanguage(const QString& code)
{
    const std::unique_ptr<QSettings> store = open();
    return store && UserSetting::setLanguage(code, *store);
}

void SettingsService::setLanguageSoon(const QString& code, LanguageStored done)
{
    // The timer is made once, and only when an application object exists to own it. Both
    // connections use the timer as their context, so they end with it. aboutToQuit flushes a
    // pending choice that the timer has not yet written.
    if (!m_languageTimer && QCoreApplication::instance()) {
        m_languageTimer = new QTimer(QCoreApplication::instance());
        m_languageTimer->setSingleShot(true);
        m_languageTimer->setInterval(kLanguageDelay);
        QObject::connect(m_languageTimer, &QTimer::timeout, m_languageTimer,
                         [this] { writePendingLanguage(); });
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                         m_languageTimer, [this] { writePendingLanguage(); });
    }
    m_pendingLanguage = code;
    m_pendingDone = std::move(done);
    // start() restarts a running single-shot timer, so choices made within kLanguageDelay of each
    // other push the write back, and only the last code is written.
    if (m_languageTimer)
        m_languageTimer->start();
    else
        writePendingLanguage(); // no event loop to wait for
}

void SettingsService::writePendingLanguage()
{
    // An empty pending code means nothing is waiting. A second call, such as the timer and then
    // aboutToQuit, writes nothing. An empty code given to setLanguageSoon is never written.
    if (m_pendingLanguage.isEmpty())
        return;
    if (m_languageTimer)
        m_languageTimer->stop();
    // Pending state is cleared before the write and the callback. A `done` that chooses again
    // starts a fresh pending value instead of having it wiped here.
    const QString code = std::exchange(m_pendingLanguage, QString());
    const LanguageStored done = std::exchange(m_pendingDone, LanguageStored());
    const bool stored = setLanguage(code);
    if (done)
        done(code, stored);
}

std::optional<QByteArray> SettingsService::windowGeometry() const
{
    const std::unique_ptr<QSettings> store = open();
    return store ? UserSetting::storedWindowGeometry(*store) : std::nullopt;
}

bool SettingsService::rememberWindowGeometry(const QByteArray& geometry)
{
    const std::unique_ptr<QSettings> store = open();
    if (!store)
        return false;
    // The size and place are the program's own bookkeeping, written at every close (and at
    // SIGTERM, SIGINT and SIGHUP): a file that did not read cleanly is left as it is, since
    // QSettings would rewrite it without the lines it could not parse. A choice the user makes
    // still writes.
    if (!UserSetting::readCleanly(path()))
        return false;
    // Comparing first keeps an unchanged window from syncing the file at every close.
    if (UserSetting::storedWindowGeometry(*store) == geometry)
        return true;
    return UserSetting::setWindowGeometry(geometry, *store);
}

HomeLayout SettingsService::homeLayout() const
{
    // A layout the store refused overrides the stored one until a later write succeeds.
    if (m_unstoredLayout)
        return *m_unstoredLayout;
    const std::unique_ptr<QSettings> store = open();
    return store ? HomeLayoutSetting::stored(*store) : HomeLayout::Stacked;
}

bool SettingsService::setHomeLayout(HomeLayout layout)
{
    const std::unique_ptr<QSettings> store = open();
    const bool stored = store && HomeLayoutSetting::write(layout, *store);
    if (stored)
        m_unstoredLayout.reset();
    else
        m_unstoredLayout = layout;
    return stored;
}

ReminderChoice SettingsService::reminders() const
{
    const std::unique_ptr<QSettings> store = open();
    return store ? ReminderSetting::read(*store) : ReminderChoice();
}

std::optional<QString> SettingsService::turnRemindersOn(QTime at, const QList<OccasionKind>& kinds,
                                                        const QString& program, bool family)
{
    const std::unique_ptr<QSettings> store = open();
    // Each setter syncs and reads its value back, and the first failure stops the chain. A time
    // written before a kinds failure stays written while the switch is untouched.
    if (!store || !ReminderSetting::setTime(at, *store) ||
        !ReminderSetting::setKinds(kinds, *store) || !ReminderSetting::setFamily(family, *store))
        return path();
    // The entry first: reminders are never on without the way they come while the window is
    // closed.
    if (ReminderAutostart::write(program))
        return ReminderAutostart::path();
    if (!ReminderSetting::setOn(true, *store)) {
        ReminderAutostart::remove();
        return path();
    }
    return std::nullopt;
}

bool SettingsService::turnRemindersOff()
{
    const std::unique_ptr<QSettings> store = open();
    const bool stored = store && ReminderSetting::setOn(false, *store);
    // Removed whatever the store did with the switch.
    ReminderAutostart::remove();
    return stored;
}

bool SettingsService::indicatorOn() const
{
    const std::unique_ptr<QSettings> store = open();
    // An unreadable store reads as off.
    if (!store || store->status() == QSettings::AccessError)
        return false;
    // QSettings gives a bool it wrote back as the text "true" or "false".
    const QVariant value = store->value(kIndicatorOn);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // Any other type or text, for example "1" or "yes", reads as off.
    return value.typeId() == QMetaType::QString && value.toString() == u"true";
}

bool SettingsService::setIndicatorOn(bool on)
{
    const std::unique_ptr<QSettings> store = open();
    if (!store)
        return false;
    store->setValue(kIndicatorOn, on);
    store->sync();
    // indicatorOn() opens the file again, so true means a fresh read of the file holds `on`, not
    // just this store object's cache.
    return store->status() == QSettings::NoError && indicatorOn() == on;
}
