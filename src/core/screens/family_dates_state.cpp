// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/family_dates_state.h"

#include "family/family_texts.h"
#include "screens/family_dates_texts.h"
#include "screens/go_to_date.h"
#include "screens/home_texts.h"
#include "screens/layout_metrics.h"
#include "text/local_number.h"

#include <utility>

namespace {
// Picks the language's text from the catalog entry and falls back to the US English text when the
// entry has none for that language.
QString text(const LangText& t, QStringView lang)
{
    return t.lookup(lang).value_or(t.enUS);
}

// Formats the number in decimal and converts its digits to the language's digits, so the same
// digits appear in rows, messages and day counts.
QString digits(qint64 value, QStringView lang)
{
    return LocalNum::convertEntoFaAr(QString::number(value), lang);
}

// The three calendars a family date is given in and kept by, among those shown, first shown
// first; the Orvel one when none of them is.
QList<CalendarId> shownOf(const AppState& app)
{
    // A missing display list counts as empty. Only calendars that have a family calendar under
    // their key are kept, and a calendar listed twice is kept once, so each row gives each date
    // only once.
    QList<CalendarId> shown;
    for (CalendarId id : app.calenderKind.display.value_or(QList<CalendarId>{})) {
        if (familyCalendarFromKey(calendarKey(id)) && !shown.contains(id))
            shown.append(id);
    }
    if (shown.isEmpty())
        shown.append(CalendarId::Orvel);
    return shown;
}

// "12 Daula 445", "30 Esfand 1402", "29 February 2024" in the language: the day, the month's
// name and the year as the calendar's own adapter names them.
QString dateIn(CalendarId calendar, QDate date, QStringView lang)
{
    // The day and year are always in that order around the month's name, whatever the language. A
    // month name missing in the language becomes an empty string rather than the English name.
    const CalendarSystem& system = CalendarRegistry::standard().get(calendar);
    const CalendarDate d = FamilyCalendar::toCalendar(calendar, date);
    const QString month = system.monthName(d.year, d.month).lookup(lang).value_or(QString());
    return QStringLiteral("%1 %2 %3")
        .arg(digits(d.day, lang), month.trimmed(), digits(d.year, lang));
}
} // namespace

// `m_shown` is worked out once here, so a later change to the shown calendars reaches the rows
// only through a new state. `reload` runs at once, so the rows and the application's dates are
// ready before the screen first asks for them.
FamilyDatesState::FamilyDatesState(AppState& app, const QString& storePath, const QString& lang,
                                   QDate today, QObject* parent)
    : ScreenState(parent), m_app(app), m_path(storePath), m_lang(lang), m_today(today),
      m_shown(shownOf(app))
{
    reload();
}

bool FamilyDatesState::readsRightToLeft() const
{
    return MyAlignment::readsRightToLeft(m_lang);
}

QString FamilyDatesState::daysToGo(qint64 days, QStringView lang)
{
    // Zero and one get their own words. Any other count uses the language's form with localized
    // digits.
    if (days == 0)
        return text(FamilyDatesTexts::today(), lang);
    if (days == 1)
        return text(FamilyDatesTexts::tomorrow(), lang);
    const QString n = digits(days, lang);
    if (lang == LangCode::faIR)
        return QStringLiteral("%1 روز دیگر").arg(n);
    if (lang == LangCode::ar) {
        // The counted noun: the dual for two, the plural from three to ten, the singular
        // accusative from eleven on (and after a hundred, a thousand: the hundreds keep it).
        if (days == 2)
            return QStringLiteral("بعد يومين");
        // The Arabic noun form is chosen from the last two digits. For example, 5 and 103 give the
        // plural, 11 and 250 give the accusative singular, and 100, 101 and 102 give the plain
        // singular. Two itself was handled just above.
        const qint64 lastTwo = days % 100;
        if (lastTwo >= 3 && lastTwo <= 10)
            return QStringLiteral("بعد %1 أيام").arg(n);
        if (lastTwo == 0 || lastTwo == 1 || lastTwo == 2)
            return QStringLiteral("بعد %1 يوم").arg(n);
        return QStringLiteral("بعد %1 يومًا").arg(n);
    }
    return QStringLiteral("In %1 days").arg(n);
}

void FamilyDatesState::reload()
{
    // When the store cannot be opened, the dates are emptied rather than kept. The application
    // then gets an empty list instead of stale dates, and the problem names the file.
    const FamilyStore store(m_path, FamilyStore::Mode::ReadOnly);
    if (!store.isOpen()) {
        m_problem = text(FamilyDatesTexts::storeRefused(), m_lang).arg(m_path, store.error());
        m_dates.clear();
    } else {
        m_problem.clear();
        m_dates = store.all();
    }
    // The dates go to the application state before the rows are built, on success and on failure
    // alike.
    m_app.setFamilyDates(m_dates);

    m_rows.clear();
    for (const FamilyDate& date : FamilyDates::byNextAnniversary(m_dates, m_today)) {
        FamilyRow row;
        row.date = date;
        row.kind = FamilyTexts::kindName(date.kind, m_lang);
        QStringList spoken{date.name, row.kind};
        // A date with no anniversary left leaves `anniversary` and `dates` empty. Only the
        // none-ahead text fills `daysToGo`.
        if (const std::optional<Anniversary> next = Anniversaries::next(date, m_today)) {
            row.anniversary = FamilyTexts::anniversary(next->count, date.kind, m_lang);
            for (CalendarId calendar : m_shown)
                row.dates.append(dateIn(calendar, next->date, m_lang));
            row.daysToGo = daysToGo(m_today.daysTo(next->date), m_lang);
            spoken << row.anniversary << row.dates << row.daysToGo;
        } else {
            row.daysToGo = text(FamilyDatesTexts::noneAhead(), m_lang);
            spoken << row.daysToGo;
        }
        // The spoken sentence follows this order: name, kind, anniversary, each shown date, then
        // days to go.
        row.spoken = HomeTexts::spokenList(spoken, m_lang);
        m_rows.append(row);
    }
}

FamilyForm FamilyDatesState::newForm() const
{
    FamilyForm form;
    // `given` keeps its default Orvel calendar here, so a new form shows today in Orvel.
    showDateIn(form, form.given, m_today);
    return form;
}

std::optional<FamilyForm> FamilyDatesState::formFor(qint64 id) const
{
    for (const FamilyDate& date : m_dates) {
        if (date.id != id)
            continue;
        FamilyForm form;
        form.id = date.id;
        form.name = date.name;
        form.kind = date.kind;
        form.keep = date.keep;
        // The stored date is shown in the calendar it was given in. An unknown id gives no form.
        showDateIn(form, date.given, date.date);
        return form;
    }
    return std::nullopt;
}

void FamilyDatesState::showDateIn(FamilyForm& form, CalendarId calendar, QDate date)
{
    form.given = calendar;
    const CalendarDate d = FamilyCalendar::toCalendar(calendar, date);
    // These fields hold Latin digits from QString::number, whatever the language.
    form.day = QString::number(d.day);
    form.month = QString::number(d.month);
    form.year = QString::number(d.year);
}

std::variant<QDate, QString> FamilyDatesState::dateOf(const FamilyForm& form) const
{
    // The go-to-date rule, word for word: its digits, its days that exist and its range.
    return GoToDate::parse(form.given, form.day, form.month, form.year, m_lang);
}

QString FamilyDatesState::nameProblem(const QString& name) const
{
    // The name is checked in this order: blank or whitespace only, then too many UTF-16 units,
    // then any control character. An empty result means the name is acceptable.
    if (name.trimmed().isEmpty())
        return text(FamilyDatesTexts::nameEmpty(), m_lang);
    if (name.size() > FamilyDate::maxNameLength)
        return text(FamilyDatesTexts::nameTooLong(), m_lang)
            .arg(digits(FamilyDate::maxNameLength, m_lang));
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return text(FamilyDatesTexts::nameControl(), m_lang);
    }
    return {};
}

bool FamilyDatesState::change(const std::function<bool(FamilyStore&)>& step)
{
    // Each change opens the store for writing on its own. The step runs only when the store opens,
    // and the message takes the open error or the step's error.
    FamilyStore store(m_path, FamilyStore::Mode::ReadWrite);
    bool done = false;
    if (!store.isOpen()) {
        m_message = text(FamilyDatesTexts::notSaved(), m_lang).arg(store.error());
    } else {
        done = step(store);
        if (!done)
            m_message = text(FamilyDatesTexts::notSaved(), m_lang).arg(store.lastError());
    }
    // What the store holds now, whatever became of the change (another program may have
    // written in the meantime).
    reload();
    // `changed` is emitted on success and failure alike, after the reload has refreshed the rows.
    Q_EMIT changed();
    return done;
}

bool FamilyDatesState::save(const FamilyForm& form)
{
    // Both texts are cleared first, so the view never shows a message left from an earlier action.
    m_message.clear();
    m_refusal.clear();
    FamilyDate date;
    date.id = form.id;
    date.name = form.name;
    date.kind = form.kind;
    date.given = form.given;
    date.keep = form.keep;
    // The checks run as name, then the typed date, then the store's own check. The first problem
    // found stops the rest.
    QString problem = nameProblem(form.name);
    if (problem.isEmpty()) {
        const std::variant<QDate, QString> day = dateOf(form);
        if (const QString* message = std::get_if<QString>(&day))
            problem = *message;
        else
            date.date = std::get<QDate>(day);
    }
    // The store's own rule last: a date the family calendars cannot hold, say.
    if (problem.isEmpty()) {
        if (const std::optional<QString> refused = FamilyDates::check(date))
            problem = *refused;
    }
    // A refused form writes nothing and does not reload. The signal only lets the view show the
    // refusal.
    if (!problem.isEmpty()) {
        m_refusal = problem;
        Q_EMIT changed();
        return false;
    }
    return change([&date](FamilyStore& store) {
        // An id of 0 adds the date, and any other id replaces that stored date.
        if (date.id == 0)
            return store.add(date).has_value();
        return store.update(date);
    });
}

bool FamilyDatesState::remove(qint64 id)
{
    m_message.clear();
    std::optional<FamilyDate> removed;
    // The date is looked up among the loaded dates. An unknown id returns false without opening
    // the store or emitting anything.
    for (const FamilyDate& date : m_dates) {
        if (date.id == id)
            removed = date;
    }
    if (!removed)
        return false;
    const bool done = change([id](FamilyStore& store) { return store.remove(id); });
    // `change` has already emitted while `canUndo` was still false. A second signal shows the
    // removal message and the undo.
    if (done) {
        m_removed = removed;
        m_message = text(FamilyDatesTexts::removed(), m_lang).arg(removed->name);
        Q_EMIT changed();
    }
    return done;
}

bool FamilyDatesState::undo()
{
    if (!m_removed)
        return false;
    m_message.clear();
    // Taken before the change, so the view it re-renders offers no second undo.
    const FamilyDate date = *std::exchange(m_removed, std::nullopt);
    const bool done = change([&date](FamilyStore& store) { return store.add(date).has_value(); });
    // After a failed undo the removed date is restored, so the undo can be tried again. The signal
    // brings back the undo that `change` had just hidden.
    if (!done) {
        m_removed = date;
        Q_EMIT changed();
    }
    return done;
}
