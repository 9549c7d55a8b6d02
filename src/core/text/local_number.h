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
};
