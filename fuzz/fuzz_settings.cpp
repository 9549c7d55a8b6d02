// SPDX-License-Identifier: GPL-3.0-or-later
// The stored settings: the input is the whole settings file. Each run writes it to a new file
// (QSettings keeps parsed files by name), reads it as start-up does and then picks a language
// as the switch does. Checked: what is read is always usable (one to three known calendars, a
// known language); reading leaves the file as it was; the pick is written and read back, and
// the calendar order read before it is still the one read after it. The reminders' group is read
// too (a usable choice whatever the bytes), the language's write leaves it as it was, and a
// reminder run on the file sends only what it can remember and never pushes the file past the
// size the program reads.
#include "fuzz_support.h"
#include "settings/reminder_lock.h"
#include "settings/reminder_settings.h"
#include "settings/user_set.h"
#include "text/lang_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
QTemporaryDir& folder()
{
    // Memory-backed where there is one: the fuzzer writes a file per run.
    static QTemporaryDir dir(QDir(u"/dev/shm"_qs).exists()
                                 ? u"/dev/shm/orvel-fuzz-XXXXXX"_qs
                                 : QDir::tempPath() + u"/orvel-fuzz-XXXXXX"_qs);
    return dir;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static quint64 runs = 0;
    const QString path = folder().filePath(QStringLiteral("store%1.conf").arg(++runs));
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            std::abort();
    }

    // The reminders' lock beside the store, so that it goes with it (no lock file a run left in
    // the user's runtime folder).
    static const bool noRuntimeFolder = [] { return qunsetenv("XDG_RUNTIME_DIR"); }();
    (void)noRuntimeFolder;

    std::optional<QStringList> calendarBefore;
    ReminderChoice remindersBefore;
    {
        const std::unique_ptr<QSettings> store = UserSetting::openStore(path);
        FUZZ_CHECK(store != nullptr, "a small regular file is a store");
        CalenderKind kind;
        UserSetting::getCalendar(kind, *store, u"fa"_qs);
        FUZZ_CHECK(kind.display && !kind.display->isEmpty() && kind.display->size() <= 3,
                   "calendars");
        LocalLang lang;
        UserSetting::getDefaultLanguage(lang, *store, u"ar"_qs);
        FUZZ_CHECK(lang.name && LangCode::isKnown(*lang.name), "language");
        LocalLang home;
        UserSetting::getLanguage([](const std::function<void()>& action) { action(); }, home,
                                 *store);
        FUZZ_CHECK(home.name && LangCode::isKnown(*home.name), "language");
        remindersBefore = ReminderSetting::read(*store);
        FUZZ_CHECK(remindersBefore.at.isValid() && !remindersBefore.kinds.isEmpty() &&
                       remindersBefore.kinds.size() <= qsizetype(kAllOccasionKinds.size()),
                   "reminder choice");
        for (qsizetype i = 0; i < remindersBefore.kinds.size(); ++i)
            FUZZ_CHECK(remindersBefore.kinds.indexOf(remindersBefore.kinds[i]) == i,
                       "a kind twice");
        calendarBefore = UserSetting::storedCalendar(*store);
        if (calendarBefore)
            FUZZ_CHECK(calendarsFromKeys(*calendarBefore).has_value(), "stored calendars");
    }
    FUZZ_CHECK(readAll(path) == content, "reading changed the file");

    // A language different from the one stored, so that the write changes the file.
    const std::optional<QString> stored = [&] {
        const std::unique_ptr<QSettings> store = UserSetting::openStore(path);
        return UserSetting::storedLanguage(*store);
    }();
    const QString pick = stored == LangCode::faIR ? LangCode::ar : LangCode::faIR;
    {
        const std::unique_ptr<QSettings> store = UserSetting::openStore(path);
        FUZZ_CHECK(UserSetting::setLanguage(pick, *store), "the write failed");
    }
    {
        const std::unique_ptr<QSettings> store = UserSetting::openStore(path);
        FUZZ_CHECK(store != nullptr, "the written file is a store");
        FUZZ_CHECK(UserSetting::storedLanguage(*store) == pick, "the pick was not kept");
        const std::optional<QStringList> calendarAfter = UserSetting::storedCalendar(*store);
        FUZZ_CHECK(calendarAfter == calendarBefore, "the calendar order changed: %s -> %s",
                   Fuzz::shown(calendarBefore.value_or(QStringList{u"(none)"_qs}).join(u',')),
                   Fuzz::shown(calendarAfter.value_or(QStringList{u"(none)"_qs}).join(u',')));
    }
    {
        const std::unique_ptr<QSettings> store = UserSetting::openStore(path);
        FUZZ_CHECK(ReminderSetting::read(*store) == remindersBefore,
                   "the language's write changed the reminders");
    }

    // A run at an evening with occasions due (17 May 2027), when the file turns reminders on;
    // the family dates from a store that does not exist (read only, it reads as empty), never
    // the user's.
    const QString noFamily = folder().filePath(QStringLiteral("no-family.sqlite"));
    QSet<QString> sent;
    ReminderSetting::RemindOutcome outcome;
    {
        const std::unique_ptr<QSettings> store = UserSetting::openStore(path);
        outcome = ReminderSetting::remindNow(
            QDateTime(QDate(2027, 5, 16), QTime(18, 30)), *store, u"en_US",
            [&sent](const Reminders::Notice& notice) {
                for (const QString& id : notice.ids)
                    sent.insert(id);
                return true;
            },
            noFamily);
    }
    FUZZ_CHECK(QFileInfo(path).size() <= UserSetting::kMaxStoreBytes,
               "the reminders pushed the file past the read limit");
    FUZZ_CHECK((outcome.status == RemindStatus::Sent) == !sent.isEmpty(), "sent without saying");
    if (!sent.isEmpty()) {
        const std::unique_ptr<QSettings> store = UserSetting::openStore(path);
        FUZZ_CHECK(store != nullptr, "the file written by a run is a store");
        FUZZ_CHECK(ReminderSetting::read(*store).shown.contains(sent), "sent, not remembered");
        FUZZ_CHECK(UserSetting::storedLanguage(*store) == pick, "the run lost the language");
    }
    QFile::remove(ReminderLock::path(path));
    QFile::remove(path);
    return 0;
}
