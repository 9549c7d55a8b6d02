// SPDX-License-Identifier: GPL-3.0-or-later
// The family-dates screen as a plain class: the stored dates sorted by their next anniversary,
// each with its kind in the language, that anniversary in the shown calendars and the days to
// it; adding, editing and removing (with an undo of the last removal), each one change of the
// store. The form's date is read as go-to-date reads it. What the store holds after a change is
// handed to the application state, so the month tables of the next home screen show it.
#pragma once

#include "family/family_day.h"
#include "family/family_store.h"
#include "screens/screen_state.h"
#include "state/setter_getter.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <variant>

// One line of the list.
struct FamilyRow
{
    FamilyDate date;
    QString kind;        // the kind in the language
    QString anniversary; // "41st birthday" in the language; empty when none lies ahead
    QStringList dates;   // the next anniversary in each shown calendar, in the language's digits
    QString daysToGo;    // "Today", "Tomorrow", "In 12 days" in the language
    // Everything above in one sentence, for screen readers.
    QString spoken;
};

// What the add and edit form holds: the date as typed, in the calendar it is given in.
struct FamilyForm
{
    qint64 id = 0; // 0 adds a new date; otherwise the stored date it replaces
    QString name;
    FamilyKind kind = FamilyKind::Birth;
    CalendarId given = CalendarId::Orvel;
    QString day;
    QString month; // 1..13 (Orvel, 13 the five extra days) or 1..12
    QString year;  // the Yahya era for an Orvel date
    CalendarId keep = CalendarId::Orvel;
};

class FamilyDatesState : public ScreenState
{
    Q_OBJECT
public:
    // Reads the store at `storePath` and hands what it holds to `app`. `today` counts the days
    // to go. Precondition: a known language.
    FamilyDatesState(AppState& app, const QString& storePath, const QString& lang, QDate today,
                     QObject* parent = nullptr);

    const QString& lang() const { return m_lang; }
    bool readsRightToLeft() const;
    const QString& storePath() const { return m_path; }
    // Why the store cannot be used, naming its file, in the language; empty when it can.
    const QString& storeProblem() const { return m_problem; }
    bool storeUsable() const { return m_problem.isEmpty(); }
    const QList<FamilyRow>& rows() const { return m_rows; }
    // What the last change did when it was not a plain success (the store failed, a date was
    // removed), for above the list; empty otherwise.
    const QString& message() const { return m_message; }
    // Why the last form was refused (its name or its date), for under the form's fields.
    const QString& refusal() const { return m_refusal; }

    // The form for a new date (today in the Orvel calendar) or for the stored one `id`.
    FamilyForm newForm() const;
    std::optional<FamilyForm> formFor(qint64 id) const;
    // The form's day, month and year of `date` in `calendar` (a change of the form's calendar).
    static void showDateIn(FamilyForm& form, CalendarId calendar, QDate date);
    // The Gregorian day the form's fields stand for, or the message that says why none does.
    std::variant<QDate, QString> dateOf(const FamilyForm& form) const;

    // Adds or replaces the form's date: true when stored. A bad name or date, or a store that
    // fails, stores nothing and sets message().
    bool save(const FamilyForm& form);
    bool remove(qint64 id);
    // The last removal, put back; false when there is none to undo or the store fails.
    bool canUndo() const { return m_removed.has_value(); }
    bool undo();

    // "Today", "Tomorrow", "In 12 days" in the language's words and digits.
    static QString daysToGo(qint64 days, QStringView lang);

private:
    void reload();
    bool change(const std::function<bool(FamilyStore&)>& step);
    QString nameProblem(const QString& name) const;

    AppState& m_app;
    QString m_path;
    QString m_lang;
    QDate m_today;
    QList<CalendarId> m_shown;
    QString m_problem;
    QString m_message;
    QString m_refusal;
    QList<FamilyDate> m_dates;
    QList<FamilyRow> m_rows;
    std::optional<FamilyDate> m_removed;
};
