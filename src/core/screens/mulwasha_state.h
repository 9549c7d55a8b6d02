// SPDX-License-Identifier: GPL-3.0-or-later
// The Mulwasha screen's state without widgets: the birth-name rule (Talea and Mulwasha from
// gender, mother, birth month and hour) and the birth-date converter (Gregorian or Shamsi input).
#pragma once

#include "calendars/solar_hijri.h"
#include "occasions/form_ranges.h"
#include "screens/screen_state.h"
#include "text/orvel_mulwasha.h"

#include <QDate>
#include <QString>
#include <optional>

enum class SingingCharacter
{
    female,
    male
};
enum class SingingYear
{
    geo,
    sol
};
enum class InLineHelp
{
    mother,
    month,
    time
};

// What a message dialog shows. The missing-input dialog has an empty title.
struct DialogContent
{
    QString title;
    QString text;
    friend bool operator==(const DialogContent&, const DialogContent&) = default;
};

// Outcome of pressing the convert button: the text under each date field (none when the field
// is valid) and, when any field failed, the date-error dialog.
struct DateFormCheck
{
    std::optional<QString> yearError;
    std::optional<QString> monthError;
    std::optional<QString> dayError;
    std::optional<DialogContent> dialog;
};

// The Orvel result as the screen shows it: day and months, then the two era years.
struct OrvelDisplayLines
{
    QString first;
    QString second;
};

// The second line of the time row while "after" is picked: the word in front of the end of the
// two-hour period, and that end (" 10:00  ") with the language's digits.
struct SecondTimeLine
{
    QString before;
    QString end;
    friend bool operator==(const SecondTimeLine&, const SecondTimeLine&) = default;
};

class MyMulwashalPageState : public ScreenState
{
    Q_OBJECT
public:
    // The screen's language is the bundle's; it stays fixed for the life of the screen.
    explicit MyMulwashalPageState(MulwashaLabel label);

    // The typed year's range for each input calendar. Conversion is defined far beyond these;
    // they are the ranges the form accepts.
    static constexpr int minGregorianYear = FormRange::minGregorianYear;
    static constexpr int maxGregorianYear = FormRange::maxGregorianYear;
    static constexpr int minSolarYear = FormRange::minSolarYear;
    static constexpr int maxSolarYear = FormRange::maxSolarYear;

    const MulwashaLabel label;
    const QString lang;

    // Selection: each index is the picked item's position in its list + 1, absent until picked.
    SingingCharacter gender = SingingCharacter::female;
    std::optional<int> motherIndex;  // 1..13, 13 Narges
    std::optional<int> monthIndex;   // 1..17, 7..11 the Panja days
    std::optional<int> atAfterIndex; // 1 at the hour, 2 after it
    std::optional<int> timeIndex;    // 1..12, 1 = 6:00 .. 10 = 24:00, 11 = 2:00, 12 = 4:00
    std::optional<QString> motherText;
    std::optional<QString> monthText;
    std::optional<QString> atAfterText;
    std::optional<QString> timeText;

    // Converter.
    SingingYear birthCalendar = SingingYear::geo;
    std::optional<int> year;
    std::optional<int> month;
    std::optional<int> day;
    QString orvelText;
    QString gregText;
    QString shamsiText;
    std::optional<JalaliDate> shamsiDate; // the date shamsiText names, once converted

    // The rule. Shows the missing-input dialog (empty title) while any index is unset or outside
    // its list, else the result dialog: the Talea line, an empty line, the name text.
    DialogContent defineMulwasha() const;
    // Precondition for the three below: the indices they read are set and in range.
    // The birth month folded onto twelve months; Panja day 3 splits at 18:00 of the hour as
    // picked.
    int fimdSahmMonth() const;
    static int findChildTalea(int time, int sahm);
    static QString findChildTaleaName(int talea, const QStringList& list);
    int findChildMulwashNum(int talea) const;
    QString findChildMulwashName(int num, const MulwashaLabel& label) const;

    // Validators of the three date fields: the error text shown under the field, or no value
    // when the field is valid, in which case its number is stored. Only ASCII digits are
    // accepted, at most 4 for the year and 2 for month and day.
    std::optional<QString> validateYY(const QString& text);
    std::optional<QString> validateMM(const QString& text);
    std::optional<QString> validateDD(const QString& text);
    // Runs all three validators on the typed texts; converts when all pass, otherwise leaves
    // the result texts as they were and returns the date-error dialog.
    DateFormCheck validateAndConvert(const QString& yearText, const QString& monthText,
                                     const QString& dayText);
    // A Shamsi date from typed numbers; a day past the month's end runs on into the following
    // months (31 Mehr is 1 Aban). Precondition: 1300 <= year <= 1500 (any year the calendar
    // module supports), 1 <= month <= 12, 1 <= day <= 31.
    static JalaliDate jalaliDate(int year, int month, int day);
    // Sets the three result texts from the stored year, month and day and says it changed. Does
    // nothing while a number is missing or outside the range of the input calendar.
    void printOrvelDate();

    // The Orvel result with the digits of the language; both lines empty before a conversion.
    OrvelDisplayLines orvelDisplay() const;
    // The Shamsi result as the screen shows it: shamsiText with the digits of the language in
    // Farsi and Arabic; in English the weekday's English name and the date's parts labelled
    // with the date fields' captions ("Tuesday, Day 26, Month 4, Year 1403"), since a line
    // that starts with a Farsi weekday reads backwards in a left-to-right paragraph and names
    // nothing an English reader can check.
    QString shamsiDisplay() const;

    // Shown once "after" and an hour are picked; no value otherwise. The hour is read from the
    // picked text (Persian digits in Farsi and Arabic), as the user sees it.
    std::optional<SecondTimeLine> secondTimeLine() const;
    // The end of the two-hour period that starts at `hour` (2..24), on a 24-hour dial that
    // shows midnight as 24: 22 gives 24, 24 gives 2.
    static int periodEndHour(int hour);

private:
    bool selectionComplete() const;
    int adjustedTime() const;
};
