// SPDX-License-Identifier: GPL-3.0-or-later
// Digits for display and parsing: numbers are computed with ASCII digits and converted just
// before they are shown.
#pragma once

#include <QString>

class LocalNum
{
public:
    // ASCII digits to Persian digits (U+06F0..) for "fa_IR" and Arabic-Indic digits (U+0660..)
    // for "ar"; any other code leaves the text unchanged.
    static QString convertEntoFaAr(const QString& text, QStringView code);
    // Persian digits back to ASCII for every code but "en_US". Arabic-Indic digits stay: the
    // only displayed numbers that are parsed back are written with Persian digits.
    static QString convertFatoEn(const QString& text, QStringView code);
    // Persian (U+06F0..U+06F9) and Arabic-Indic (U+0660..U+0669) digits to ASCII, whatever the
    // language: what a Farsi or Arabic keyboard types into a number field, read as convertFatoEn
    // reads a displayed number. Everything else stays as it is.
    static QString typedToAscii(const QString& text);
};
