// SPDX-License-Identifier: GPL-3.0-or-later
// The one-line full Orvel date of the birth-date converter.
#pragma once

#include <QDate>
#include <QString>

class OrvelFormatedDateBuilder
{
public:
    // Exactly two commas: after the Yahya year and after the day, which the converter splits at.
    // Digits are ASCII; the caller converts them for display.
    static QString fullOrvelDay(QDate date, QStringView code);
};
