// SPDX-License-Identifier: GPL-3.0-or-later
// The Solar Hijri (Shamsi) calendar as published in Iran: conversion to and from Gregorian
// dates, month lengths, leap years, day arithmetic, Persian month names and weekdays.
//
// The published calendar is astronomical: 1 Farvardin is the day of the March equinox when the
// equinox falls before noon, Tehran time, otherwise the day after. Purely arithmetic rules (the
// 33-year cycle behind Qt's Jalali calendar and ICU) depart from it inside our range, for example
// in 1436-1437 and 1469-1470 AP, so this module follows the break table of K. M. Borkowski,
// "The Persian calendar for 3000 years", Earth, Moon and Planets 74 (1996) 223-230, which agrees
// with the astronomical calendar for every year it covers.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

struct JalaliDate
{
    int year = 0;  // 1 .. maxYear
    int month = 0; // 1 .. 12
    int day = 0;   // 1 .. monthLength(year, month)

    // The years the break table covers that also lie in the era: 1 AP to 3177 AP, that is the
    // Gregorian dates firstGregorian() (0622-03-22) to lastGregorian() (3799-03-19).
    static constexpr int minYear = 1;
    static constexpr int maxYear = 3177;
    static QDate firstGregorian();
    static QDate lastGregorian();
    static bool supports(QDate date);

    // Precondition for all of these: minYear <= year <= maxYear.
    static bool isLeapYear(int year);
    // 31 days for months 1-6, 30 for 7-11, 29 or (in a leap year) 30 for Esfand.
    static int monthLength(int year, int month);
    static int yearLength(int year) { return isLeapYear(year) ? 366 : 365; }
    static bool isValid(int year, int month, int day);

    // The Shamsi date of a Gregorian date; no value outside the supported range.
    static std::optional<JalaliDate> fromGregorian(QDate date);
    // The same on a Julian day number (QDate::toJulianDay()); no value outside the range.
    static std::optional<JalaliDate> fromJulianDay(qint64 jd);
    // Precondition: isValid(year, month, day).
    QDate toGregorian() const;
    // Precondition: isValid(year, month, day). The Julian day number of toGregorian().
    qint64 toJulianDay() const;

    bool isLeapYear() const { return isLeapYear(year); }
    int monthLength() const { return monthLength(year, month); }
    // The date n days later (n may be negative); no value when it leaves the supported range.
    std::optional<JalaliDate> addDays(int n) const;
    // ISO weekday of the day: 1 Monday .. 7 Sunday, as QDate::dayOfWeek().
    int weekday() const { return toGregorian().dayOfWeek(); }
    // The standard Persian name of the month, "فروردین" .. "اسفند".
    QString monthName() const { return persianMonthName(month); }
    static QString persianMonthName(int month);
    // Year with at least four digits, month and day with two, ASCII digits: "1403/04/26".
    QString toString(QChar separator) const;

    friend bool operator==(const JalaliDate&, const JalaliDate&) = default;
    friend auto operator<=>(const JalaliDate&, const JalaliDate&) = default;
};
