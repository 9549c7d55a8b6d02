// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/reminder_settings.h"

#include "family/family_store.h"
#include "settings/family_reminders.h"
#include "settings/user_set.h"

#include <QHash>
#include <QLockFile>
#include <QMutex>
#include <QRegularExpression>
#include <QStringList>
#include <memory>

namespace {
// A list as the INI store gives it back: it writes a one-item list as a plain text.
std::optional<QStringList> listOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QStringList:
        return value.toStringList();
    case QMetaType::QString:
        return QStringList{value.toString()};
    default:
        return std::nullopt;
    }
}

bool write(QSettings& store, const QString& key, const QVariant& value)
{
    store.setValue(key, value);
    store.sync();
    return store.status() != QSettings::AccessError && store.value(key) == value;
}

// The ids this process has announced, by store file. When the store cannot be written (a
// read-only home, a full disk) they keep the window's timer and a watching orvelcal from
// announcing the same occasion every minute.
QSet<QString>& sentHere(const QString& storeFile)
{
    static QHash<QString, QSet<QString>> ids;
    return ids[storeFile];
}
QMutex sentHereLock;

// An id begins with its occasion's date (yyyyMMdd, Reminders::id); one whose day is over can
// never be due again.
bool past(const QString& id, QDate today)
{
    const QDate date = QDate::fromString(id.left(8), u"yyyyMMdd");
    return !date.isValid() || date < today;
}
} // namespace

ReminderChoice ReminderSetting::read(const QSettings& store)
{
    ReminderChoice choice;
    if (store.status() == QSettings::AccessError)
        return choice;
    // QSettings gives a bool it wrote back as the text "true" or "false".
    const auto flag = [&store](const QString& key, bool fallback) {
        const QVariant value = store.value(key);
        if (value.typeId() == QMetaType::Bool)
            return value.toBool();
        if (value.typeId() == QMetaType::QString &&
            (value.toString() == u"true" || value.toString() == u"false"))
            return value.toString() == u"true";
        return fallback;
    };
    choice.on = flag(kOn, choice.on);
    choice.family = flag(kFamily, choice.family);

    const QVariant at = store.value(kTime);
    if (at.typeId() == QMetaType::QString) {
        // Only the form written here, "HH:MM" in ASCII digits.
        static const QRegularExpression written(QStringLiteral("^[0-9]{2}:[0-9]{2}$"));
        if (written.match(at.toString()).hasMatch())
            choice.at = Reminders::parseTime(at.toString()).value_or(choice.at);
    }

    if (const std::optional<QStringList> names = listOf(store.value(kKinds))) {
        QList<OccasionKind> kinds;
        bool valid = !names->isEmpty();
        for (const QString& name : *names) {
            const std::optional<OccasionKind> kind = occasionKindFromName(name);
            valid = valid && kind.has_value();
            if (kind && !kinds.contains(*kind))
                kinds.append(*kind);
        }
        if (valid)
            choice.kinds = kinds;
    }

    if (const std::optional<QStringList> ids = listOf(store.value(kShown)))
        choice.shown = QSet<QString>(ids->begin(), ids->end());
    return choice;
}

ReminderChoice ReminderSetting::read()
{
    const std::unique_ptr<QSettings> store = UserSetting::openStore();
    return store ? read(*store) : ReminderChoice{};
}

bool ReminderSetting::setOn(bool on, QSettings& store)
{
    return write(store, kOn, on ? QStringLiteral("true") : QStringLiteral("false"));
}

bool ReminderSetting::setTime(QTime at, QSettings& store)
{
    if (!at.isValid())
        return false;
    return write(store, kTime, at.toString(u"HH:mm"));
}

bool ReminderSetting::setKinds(const QList<OccasionKind>& kinds, QSettings& store)
{
    QStringList names;
    for (const OccasionKind kind : kAllOccasionKinds) {
        if (kinds.contains(kind))
            names.append(occasionKindName(kind));
    }
    if (names.isEmpty())
        return false;
    return write(store, kKinds, names);
}

bool ReminderSetting::setFamily(bool family, QSettings& store)
{
    return write(store, kFamily, family ? QStringLiteral("true") : QStringLiteral("false"));
}

bool ReminderSetting::setFamily(bool family)
{
    const std::unique_ptr<QSettings> store = UserSetting::openStore();
    return store && setFamily(family, *store);
}

bool ReminderSetting::setShown(const QSet<QString>& shown, QSettings& store)
{
    QStringList ids(shown.begin(), shown.end());
    ids.sort();
    return write(store, kShown, ids);
}

bool ReminderSetting::setOn(bool on)
{
    const std::unique_ptr<QSettings> store = UserSetting::openStore();
    return store && setOn(on, *store);
}

bool ReminderSetting::setTime(QTime at)
{
    const std::unique_ptr<QSettings> store = UserSetting::openStore();
    return store && setTime(at, *store);
}

bool ReminderSetting::setKinds(const QList<OccasionKind>& kinds)
{
    const std::unique_ptr<QSettings> store = UserSetting::openStore();
    return store && setKinds(kinds, *store);
}

int ReminderSetting::remindNow(const QDateTime& now, QSettings& store, QStringView code,
                               const Notify& notify, const QString& familyStore)
{
    // What another process wrote since this store object last read the file.
    store.sync();
    if (!read(store).on)
        return 0;
    // Another run holding the lock is announcing the same occasions: this one waits for it a
    // little, then leaves the minute to it. A lock that cannot be made at all (a read-only
    // folder) is no reason to stay silent.
    QLockFile lock(store.fileName() + QStringLiteral(".reminders-lock"));
    if (!lock.tryLock(2000) && lock.error() == QLockFile::LockFailedError)
        return 0;
    store.sync();
    ReminderChoice choice = read(store);
    if (!choice.on)
        return 0;

    const QMutexLocker locked(&sentHereLock);
    QSet<QString>& sentBefore = sentHere(store.fileName());
    const QList<DueReminder> due = Reminders::due(now, Reminders::around(now.date()), choice.kinds,
                                                  choice.at, choice.shown + sentBefore);
    // (id, text) of each reminder due, the occasions first, then the family anniversaries.
    QList<std::pair<QString, QString>> texts;
    for (const DueReminder& reminder : due)
        texts.append(
            {reminder.id, Reminders::announcement(reminder.occasion, reminder.today, code)});
    if (choice.family && FamilyCalendar::supports(now.date())) {
        const FamilyStore family(familyStore.isEmpty() ? FamilyStore::defaultPath() : familyStore,
                                 FamilyStore::Mode::ReadOnly);
        for (const DueFamilyReminder& reminder :
             FamilyReminders::due(now, family.all(), choice.at, choice.shown + sentBefore))
            texts.append({reminder.id, Reminders::announcement(reminder.item.textIn(code),
                                                               reminder.today, code)});
    }
    int sent = 0;
    for (const auto& [id, text] : texts) {
        if (!notify(Reminders::title(code), text))
            break;
        choice.shown.insert(id);
        sentBefore.insert(id);
        ++sent;
    }
    if (sent > 0) {
        const QDate today = now.date();
        choice.shown.removeIf([today](const QString& id) { return past(id, today); });
        setShown(choice.shown, store);
    }
    return sent;
}

int ReminderSetting::remindNow(const QDateTime& now, QStringView code, const Notify& notify)
{
    const std::unique_ptr<QSettings> store = UserSetting::openStore();
    return store ? remindNow(now, *store, code, notify) : 0;
}
