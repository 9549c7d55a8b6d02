// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/local_number.h"

#include "text/lang_text.h"

namespace {
// Digits move between ASCII and the Persian or Arabic-Indic ranges by offsetting each code unit
// from one zero to another. shiftDigits changes only the ten code units starting at its source
// zero, and each public conversion chooses which ranges move, by language or for typed input.
constexpr char16_t kPersianZero = 0x06F0;
constexpr char16_t kArabicIndicZero = 0x0660;

QString shiftDigits(QString text, char16_t fromZero, char16_t toZero)
{
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u >= fromZero && u <= fromZero + 9)
            c = QChar(char16_t(toZero + (u - fromZero)));
    }
    return text;
}
} // namespace

QString LocalNum::convertEntoFaAr(const QString& text, QStringView code)
{
    if (code == LangCode::faIR)
        return shiftDigits(text, u'0', kPersianZero);
    if (code == LangCode::ar)
        return shiftDigits(text, u'0', kArabicIndicZero);
    return text;
}

QString LocalNum::convertFatoEn(const QString& text, QStringView code)
{
    if (code == LangCode::enUS)
        return text;
    return shiftDigits(text, kPersianZero, u'0');
}

QString LocalNum::typedToAscii(const QString& text)
{
    // Persian digits become ASCII first; the second pass then changes only the Arabic-Indic
    // digits, so mixed input ends wholly ASCII.
    return shiftDigits(shiftDigits(text, kPersianZero, u'0'), kArabicIndicZero, u'0');
}
