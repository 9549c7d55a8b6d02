// SPDX-License-Identifier: GPL-3.0-or-later
// What a launch of orvel-calendar asks for: the window (on a day, when one is named) or the
// resident part alone (--background). A day is read as the go-to-date dialog reads one
// (GoToDate::parse: the same numbers, the same range and the same messages), in the Gregorian
// calendar or, with --shamsi, the Solar Hijri one.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

struct LaunchRequest
{
    bool background = false;
    std::optional<QDate> day; // Gregorian

    // A refusal: its message (without the program's name) and the exit status it earns.
    struct Refusal
    {
        QString message;
        int status;
    };
    // The request of `positional` (at most one date, YYYY-MM-DD), `shamsi` (the value of
    // --shamsi, if given) and --background. A date that is no date or lies outside the supported
    // range is refused with status 2, a launch that asks two things at once with status 1 (as
    // the other usage errors).
    static std::variant<LaunchRequest, Refusal>
    parse(const QStringList& positional, const std::optional<QString>& shamsi, bool background);
    // One YYYY-MM-DD date of `shamsi` ? the Solar Hijri : the Gregorian calendar, in the
    // supported range; else the message that says why not.
    static std::variant<QDate, QString> parseDay(const QString& text, bool shamsi);
};
