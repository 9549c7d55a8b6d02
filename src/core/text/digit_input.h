// SPDX-License-Identifier: GPL-3.0-or-later
// Digits as people type them: with ASCII, Persian (U+06F0..) or Arabic-Indic (U+0660..) digits,
// whichever keyboard the language of the moment gives. LocalNum::convertFatoEn turns back only
// the Persian digits the screens show; typed input may hold any of the three.
#pragma once

#include <QString>

// `text` with every Persian and Arabic-Indic digit replaced by its ASCII digit.
inline QString asciiDigits(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x06F0 && u <= 0x06F9)
            out += QChar(u'0' + (u - 0x06F0));
        else if (u >= 0x0660 && u <= 0x0669)
            out += QChar(u'0' + (u - 0x0660));
        else
            out += c;
    }
    return out;
}
