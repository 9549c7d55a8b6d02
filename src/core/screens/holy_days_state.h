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

    // How many times a year's lists were computed (each costs placing a year's events).
    int listBuilds() const { return m_listBuilds; }

private:
    int m_listBuilds = 0;
};
