// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/reminder_settings.h"

#include "family/family_store.h"
#include "settings/family_reminders.h"
#include "settings/reminder_lock.h"
#include "settings/user_set.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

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

StoreProblem ReminderSetting::storeProblem(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info;
    if (::stat(native.constData(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            return StoreProblem::NotAFile;
        if (info.st_size > UserSetting::kMaxStoreBytes)
            return StoreProblem::TooLarge;
        // QSettings writes a new file beside the old one and renames it over: both the file and
        // its folder must be writable.
        if (::access(native.constData(), W_OK) != 0)
            return StoreProblem::NotWritable;
    } else if (errno != ENOENT) {
        return StoreProblem::NotAFile;
    }
    // The nearest folder that exists on the way is where the file (or its folders) are made.
    QString folder = QFileInfo(path).absolutePath();
    while (!QFileInfo::exists(folder) && folder != QFileInfo(folder).absolutePath())
        folder = QFileInfo(folder).absolutePath();
    if (!QFileInfo(folder).isDir())
        return StoreProblem::NotAFile;
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        return StoreProblem::NotWritable;
    return StoreProblem::None;
}

namespace {
// The ids kept in the store: those of the last kShownKeptDays days and of every day after
// (a clock set back later finds them), at most kShownKeptIds of them, the latest days first.
QStringList kept(const QSet<QString>& shown, QDate today)
{
    QStringList ids;
    for (const QString& id : shown) {
        const QDate date = QDate::fromString(id.left(8), u"yyyyMMdd");
        if (date.isValid() && date >= today.addDays(-ReminderSetting::kShownKeptDays))
            ids.append(id);
    }
    // yyyyMMdd first: sorted as texts they are sorted by day.
    std::sort(ids.begin(), ids.end(), std::greater<>());
    if (ids.size() > ReminderSetting::kShownKeptIds)
        ids.resize(ReminderSetting::kShownKeptIds);
    ids.sort();
    return ids;
}

// An upper bound of the bytes the list takes in the INI file: QSettings quotes a text with a
// comma and escapes a quote, a backslash or a character outside ASCII (up to 6 bytes each).
qint64 listBytes(const QStringList& ids)
{
    qint64 bytes = ReminderSetting::kShown.size() + 16;
    for (const QString& id : ids)
        bytes += 6 * id.size() + 4;
    return bytes;
}
} // namespace

ReminderRun::ReminderRun(const QDateTime& now, QSettings& store, QStringView code,
                         const QSet<QString>& pending, const QString& familyStore)
    : m_store(store), m_today(now.date())
{
    // What another process wrote since this store object last read the file. Reading only:
    // nothing is locked or written before something is due.
    store.sync();
    ReminderChoice choice = ReminderSetting::read(store);
    if (!choice.on)
        return;
    // The family dates are read once, and only when their switch is on: a run on a day their
    // calendar cannot hold announces the occasions alone.
    std::optional<QList<FamilyDate>> familyDates;
    // The occasions due, then the family anniversaries due, each under the once-only rule.
    struct Due
    {
        QList<DueReminder> occasions;
        QList<Reminders::OwnReminder> own;
        bool isEmpty() const { return occasions.isEmpty() && own.isEmpty(); }
    };
    const auto dueNow = [&] {
        const QMutexLocker locked(&sentHereLock);
        const QSet<QString> skip = choice.shown + sentHere(store.fileName()) + pending;
        Due due{Reminders::due(now, Reminders::around(m_today), choice.kinds, choice.at, skip), {}};
        if (choice.family && FamilyCalendar::supports(m_today)) {
            if (!familyDates) {
                const FamilyStore family(familyStore.isEmpty() ? FamilyStore::defaultPath()
                                                               : familyStore,
                                         FamilyStore::Mode::ReadOnly);
                familyDates = family.all();
            }
            for (const DueFamilyReminder& reminder :
                 FamilyReminders::due(now, *familyDates, choice.at, skip))
                due.own.append({reminder.id, reminder.item.anniversary.date, reminder.today,
                                reminder.item.textIn(code)});
        }
        return due;
    };
    if (dueNow().isEmpty()) {
        m_status = RemindStatus::NothingDue;
        return;
    }
    m_lock = std::make_unique<ReminderLock>(store.fileName());
    if (m_lock->state() == ReminderLock::State::Busy) {
        m_status = RemindStatus::LockBusy;
        return;
    }
    if (m_lock->state() == ReminderLock::State::Refused) {
        m_status = RemindStatus::NotRemembered;
        m_problem = StoreProblem::LockRefused;
        m_problemPath = ReminderLock::path(store.fileName());
        return;
    }
    // Under the lock: what a run that held it before has remembered.
    store.sync();
    choice = ReminderSetting::read(store);
    if (!choice.on) {
        m_status = RemindStatus::Off;
        return;
    }
    const Due due = dueNow();
    if (due.isEmpty()) {
        m_status = RemindStatus::NothingDue;
        return;
    }
    // Sent but not remembered would be sent again at every run: rather send nothing.
    m_problem = ReminderSetting::storeProblem(store.fileName());
    if (m_problem == StoreProblem::None &&
        (store.status() != QSettings::NoError || !store.isWritable()))
        m_problem = StoreProblem::NotWritable;
    if (m_problem == StoreProblem::None) {
        QSet<QString> after = choice.shown;
        for (const DueReminder& reminder : due.occasions)
            after.insert(reminder.id);
        for (const Reminders::OwnReminder& reminder : due.own)
            after.insert(reminder.id);
        const qint64 size = QFileInfo(store.fileName()).size();
        if (size + listBytes(kept(after, m_today)) > UserSetting::kMaxStoreBytes)
            m_problem = StoreProblem::TooLarge;
    }
    if (m_problem != StoreProblem::None) {
        m_status = RemindStatus::NotRemembered;
        m_problemPath = store.fileName();
        return;
    }
    m_notices = Reminders::notices(due.occasions, code, due.own);
    m_status = RemindStatus::Ready;
}

ReminderRun::~ReminderRun() = default;

bool ReminderRun::shown(const Reminders::Notice& notice)
{
    ++m_shown;
    {
        const QMutexLocker locked(&sentHereLock);
        for (const QString& id : notice.ids)
            sentHere(m_store.fileName()).insert(id);
    }
    m_store.sync();
    QSet<QString> shown = ReminderSetting::read(m_store).shown;
    for (const QString& id : notice.ids)
        shown.insert(id);
    const QStringList ids = kept(shown, m_today);
    if (write(m_store, ReminderSetting::kShown, ids))
        return true;
    m_problem = StoreProblem::NotWritable;
    m_problemPath = m_store.fileName();
    return false;
}

void ReminderRun::refused(const Reminders::Notice&)
{
    ++m_refused;
}

RemindStatus ReminderRun::finish()
{
    if (m_status != RemindStatus::Ready)
        return m_status;
    if (m_problem != StoreProblem::None)
        m_status = RemindStatus::NotRemembered;
    else if (m_refused > 0)
        m_status = RemindStatus::NotDelivered;
    else
        m_status = RemindStatus::Sent;
    m_lock.reset();
    return m_status;
}

ReminderSetting::RemindOutcome ReminderSetting::remindNow(const QDateTime& now, QSettings& store,
                                                          QStringView code, const Notify& notify,
                                                          const QString& familyStore)
{
    ReminderRun run(now, store, code, {}, familyStore);
    RemindOutcome outcome;
    for (const Reminders::Notice& notice : run.notices()) {
        if (!notify(notice)) {
            run.refused(notice);
            break;
        }
        run.shown(notice);
        ++outcome.sent;
    }
    outcome.status = run.finish();
    outcome.problem = run.problem();
    outcome.problemPath = run.problemPath();
    return outcome;
}
