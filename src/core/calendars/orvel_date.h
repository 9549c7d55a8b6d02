// SPDX-License-Identifier: GPL-3.0-or-later
// Gregorian date to Orvel date: an exact day count (the Orvel year has 365 days and no leap day).
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// The Orvel date record: day, month, Yahya-era year and Adam-era year.
struct OrvelDateRecord
{
    int day = 0;   // 1..30, 1..5 in month 13
    int month = 0; // 1..13; 13 is the five extra days (Panja)
    int yahyaYear = 0;
    int adamYear = 0;
    friend bool operator==(const OrvelDateRecord&, const OrvelDateRecord&) = default;
};

struct OrvelDayMonth
{
    int day = 0;
    int month = 0;
    friend bool operator==(const OrvelDayMonth&, const OrvelDayMonth&) = default;
};

class OrvelDateBuilder
{
public:
    // Precondition for every operation taking a date: a valid date of Gregorian year 1 or later.
    explicit OrvelDateBuilder(QDate date);
    // A date with a time of day converts like its calendar date.
    explicit OrvelDateBuilder(const QDateTime& dateTime) : OrvelDateBuilder(dateTime.date()) {}

    int day;
    int month;
    int adamYear;
    int yahyaYear;
    QString monthFaAr;
    QString monthEn;

    int getMonth() const { return month; }

    static OrvelDateRecord createOrvelDate(QDate date);
    // The day count a of the conversion: leap-day correction plus the day of the year.
    static int findDiffFromBaseToSelectedDay(QDate date);
    // Whole days from `earlier` to `later`, rounded from hours so that a daylight-saving change
    // between the two local midnights does not change the count.
    static int diffBetDays(const QDateTime& later, const QDateTime& earlier);
    static OrvelDayMonth createOrvelDayMonth(int count);
    // Precondition: 1 <= position <= 364.
    static OrvelDayMonth formateOrvelDay(int position);
    static QString monthNameEn(int month);
    static QString monthNameFa(int month);
};
