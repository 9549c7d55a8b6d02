// SPDX-License-Identifier: GPL-3.0-or-later
// The holy-days screen's state without widgets: the year field's rule, the chosen calendar and
// kind of occasion, and the lines the screen shows for them.
#pragma once

#include "occasions/occasion_kind.h"
#include "occasions/orvel_top_icon_holy_days.h"
#include "screens/mulwasha_state.h"
#include "screens/screen_state.h"
#include "text/orvel_mulwasha.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <variant>

// What the screen shows instead of lines when the year is rejected: the title, the request to
// pick an occasion again, and the range of the chosen calendar.
struct OccasionErrorLines
{
    std::array<QString, 3> lines;
    friend bool operator==(const OccasionErrorLines&, const OccasionErrorLines&) = default;
};

// The lines under the input block: the chosen kind's lines, or the three error lines.
struct ShownOccasionLines
{
    QStringList lines;
    bool error = false;
};

// One occasion line as the screen lays it out: the text and its paragraph direction.
struct OccasionLineLayout
{
    QString text;
    bool rightToLeft = false;
    friend bool operator==(const OccasionLineLayout&, const OccasionLineLayout&) = default;
};

class HolyDaysState : public ScreenState
{
public:
    // The screen works in the bundle's language for its whole life.
    explicit HolyDaysState(MulwashaLabel label, QObject* parent = nullptr);

    const MulwashaLabel label;
    const QString lang;

    int shownYear = 0; // the year whose lists `lists` holds
    SingingYear calendar = SingingYear::geo;
    std::optional<int> acceptedYear; // the last year validateYY accepted
    std::optional<OccasionKind> occasion;
    std::optional<QString> occasionText; // the drop-down item last picked
    QString lastYearText;                // the last non-empty text of the year field
    std::optional<std::variant<OccasionLists, OccasionErrorLines>> lists;

    // The accepted range of the chosen calendar, inclusive.
    int minYear() const;
    int maxYear() const;

    // The year field's validator: no value when the year is accepted (and stored in
    // acceptedYear), else the range as "1921-2121" or "1300-1500". An empty text is judged by
    // the last non-empty text typed, so clearing the field keeps the year. A text that is not 1
    // to 4 ASCII digits is rejected; the field's filter never lets one through.
    std::optional<QString> validateYY(const QString& text);
    // Brings `lists` up to date with the field's text and returns the text to show under the
    // field. The lists are computed only for a newly accepted year or after error lines; a
    // rejected year gives the error lines.
    std::optional<QString> validateYear(const QString& fieldText);

    // The lines to show: none while no kind is chosen or nothing was validated yet.
    std::optional<ShownOccasionLines> shownLines() const;
    // The three error lines for the chosen calendar, in the screen's language.
    OccasionErrorLines errorLines() const;

    // How a line of the lists reads on screen. An English line is the left-to-right paragraph
    // it is. A Farsi or Arabic line ("date  text") is a right-to-left paragraph of two isolates,
    // the date and the occasion's text, so that a wrapped line reads from its first line to its
    // last without the date landing between words of the name: Farsi writes the date after the
    // name (at the left end), Arabic before it (at the right end). The text keeps the catalog's
    // form, whose brackets are stored in display order for a left-to-right paragraph, inside a
    // left-to-right isolate, so it looks as it always did. A line without a date (an error line)
    // is left as it is.
    static OccasionLineLayout lineLayout(const QString& line, QStringView lang);

    // How many times a year's lists were computed (each costs placing a year's events).
    int listBuilds() const { return m_listBuilds; }

private:
    int m_listBuilds = 0;
};
