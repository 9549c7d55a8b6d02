// SPDX-License-Identifier: GPL-3.0-or-later
#include "family/family_texts.h"

#include "text/lang_text.h"
#include "text/local_number.h"

#include <QStringList>
#include <array>

namespace {
const QChar kZwnj(0x200C);

// Numbers ending in 11 to 13 keep "th": 12 gives "12th" and 112 gives "112th", while 21 gives
// "21st" and 42 gives "42nd".
QString englishOrdinal(int n)
{
    const int lastTwo = n % 100;
    const int last = n % 10;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        if (last == 1)
            suffix = "st";
        else if (last == 2)
            suffix = "nd";
        else if (last == 3)
            suffix = "rd";
    }
    return QString::number(n) + QLatin1String(suffix);
}

// Persian number words, each part a word of the cardinal ("چهل", "یک"), largest first.
QStringList persianParts(int n)
{
    // The units table is indexed by the whole remainder below 20, so 11 to 19 have their own
    // words. tens starts at index 2, since any n below 20 never reaches that lookup.
    static const std::array<const char16_t*, 20> units = {
        u"",       u"یک",     u"دو",     u"سه",   u"چهار",  u"پنج",    u"شش",
        u"هفت",    u"هشت",    u"نه",     u"ده",   u"یازده", u"دوازده", u"سیزده",
        u"چهارده", u"پانزده", u"شانزده", u"هفده", u"هجده",  u"نوزده"};
    static const std::array<const char16_t*, 10> tens = {
        u"", u"", u"بیست", u"سی", u"چهل", u"پنجاه", u"شصت", u"هفتاد", u"هشتاد", u"نود"};
    static const std::array<const char16_t*, 10> hundreds = {
        u"", u"صد", u"دویست", u"سیصد", u"چهارصد", u"پانصد", u"ششصد", u"هفتصد", u"هشتصد", u"نهصد"};
    QStringList parts;
    // A count of thousands is spelt by recursion, with its own parts joined the same way. 1000
    // gives "هزار" alone, and 2000 gives the word for two followed by a ZWNJ and "هزار".
    if (n >= 1000) {
        const int thousands = n / 1000;
        parts.append(thousands == 1 ? QStringLiteral("هزار")
                                    : persianParts(thousands).join(kZwnj + QStringLiteral("و")) +
                                          kZwnj + QStringLiteral("هزار"));
        n %= 1000;
    }
    if (n >= 100) {
        parts.append(QString::fromUtf16(hundreds[size_t(n / 100)]));
        n %= 100;
    }
    if (n >= 20) {
        parts.append(QString::fromUtf16(tens[size_t(n / 10)]));
        n %= 10;
    }
    if (n > 0)
        parts.append(QString::fromUtf16(units[size_t(n)]));
    return parts;
}

QString persianOrdinal(int n)
{
    if (n == 1)
        return QStringLiteral("نخستین");
    // The parts joined by "و" as one word, as in «چهل‌ویکمین»: a zero-width
    // non-joiner keeps "و" from taking the letter before it into a ligature-like join.
    QString words = persianParts(n).join(kZwnj + QStringLiteral("و"));
    if (words.endsWith(QStringLiteral("سه")))
        return words.chopped(2) + QStringLiteral("سومین");
    if (words.endsWith(u'ی')) // سی: سی‌امین
        return words + kZwnj + QStringLiteral("امین");
    return words + QStringLiteral("مین");
}

// Feminine ordinals below 100, as they qualify «الذكرى». `compound`: 1 as part of a larger
// number (الحادية), not alone (الأولى).
QString arabicBelowHundred(int n, bool compound)
{
    static const std::array<const char16_t*, 11> units = {
        u"",        u"الأولى",  u"الثانية", u"الثالثة", u"الرابعة", u"الخامسة",
        u"السادسة", u"السابعة", u"الثامنة", u"التاسعة", u"العاشرة"};
    static const std::array<const char16_t*, 10> tens = {
        u"",        u"",       u"العشرون", u"الثلاثون", u"الأربعون",
        u"الخمسون", u"الستون", u"السبعون", u"الثمانون", u"التسعون"};
    const int unit = n % 10;
    // Among the numbers above 10, only 11, 21, 31 and so on have unit 1, and they use «الحادية». 1
    // alone uses «الأولى» unless compound is set.
    const QString unitWord = unit == 1 && (compound || n > 10)
                                 ? QStringLiteral("الحادية")
                                 : QString::fromUtf16(units[size_t(unit)]);
    if (n <= 10)
        return n == 1 && compound ? QStringLiteral("الحادية")
                                  : QString::fromUtf16(units[size_t(n)]);
    if (n < 20)
        return unitWord + QStringLiteral(" عشرة");
    const QString tensWord = QString::fromUtf16(tens[size_t(n / 10)]);
    if (unit == 0)
        return tensWord;
    // For 20 and above the unit comes first, joined by «و»: 41 gives «الحادية والأربعون».
    return unitWord + QStringLiteral(" و") + tensWord;
}

// "المئة", "المئتين", "الثلاثمئة" .. "التسعمئة": the hundreds after «بعد» (genitive).
QString arabicHundreds(int h, bool genitive)
{
    static const std::array<const char16_t*, 10> prefix = {u"",    u"",   u"",    u"ثلاث", u"أربع",
                                                           u"خمس", u"ست", u"سبع", u"ثمان", u"تسع"};
    if (h == 1)
        return QStringLiteral("المئة");
    if (h == 2)
        return genitive ? QStringLiteral("المئتين") : QStringLiteral("المئتان");
    // h from 3 to 9 joins a prefix with "مئة" in one word: 3 gives «الثلاثمئة». The prefix table
    // is never read for h of 1 or 2.
    return QStringLiteral("ال") + QString::fromUtf16(prefix[size_t(h)]) + QStringLiteral("مئة");
}

QString arabicOrdinal(int n)
{
    // Round hundreds stand alone. Others put the remainder first: 101 gives «الحادية بعد المئة»,
    // and 250 gives «الخمسون بعد المئتين».
    if (n < 100)
        return arabicBelowHundred(n, false);
    if (n < 1000) {
        if (n % 100 == 0)
            return arabicHundreds(n / 100, false);
        // «الحادية بعد المئة»: the rest, then the hundreds it follows.
        return arabicBelowHundred(n % 100, true) + QStringLiteral(" بعد ") +
               arabicHundreds(n / 100, true);
    }
    // From 1000 on no words are built. The digits are converted for Arabic and follow "الـ".
    return QStringLiteral("الـ") + LocalNum::convertEntoFaAr(QString::number(n), LangCode::ar);
}
} // namespace

// Any code other than faIR and ar gets the English form.
QString FamilyTexts::ordinal(int count, QStringView code)
{
    if (code == LangCode::faIR)
        return persianOrdinal(count);
    if (code == LangCode::ar)
        return arabicOrdinal(count);
    return englishOrdinal(count);
}

QString FamilyTexts::kindName(FamilyKind kind, QStringView code)
{
    static const std::array<LangText, 4> names = {{
        {QStringLiteral("Birth"), QStringLiteral("تولد"), QStringLiteral("ميلاد")},
        {QStringLiteral("Death"), QStringLiteral("درگذشت"), QStringLiteral("وفاة")},
        {QStringLiteral("Wedding"), QStringLiteral("ازدواج"), QStringLiteral("زواج")},
        {QStringLiteral("Other"), QStringLiteral("دیگر"), QStringLiteral("أخرى")},
    }};
    // The table is indexed by the kind's enum value, so its four rows must stay in FamilyKind's
    // order. A language with no text gives an empty string.
    return names[size_t(kind)].lookup(code).value_or(QString());
}

QString FamilyTexts::anniversary(int count, FamilyKind kind, QStringView code)
{
    // English and Farsi: the ordinal before the kind's noun; Arabic: «الذكرى» with the ordinal
    // after it and the kind after that («للميلاد»).
    static const std::array<LangText, 4> nouns = {{
        {QStringLiteral("birthday"), QStringLiteral("سالروز تولد"), QStringLiteral("للميلاد")},
        {QStringLiteral("death anniversary"), QStringLiteral("سالگرد درگذشت"),
         QStringLiteral("للوفاة")},
        {QStringLiteral("wedding anniversary"), QStringLiteral("سالگرد ازدواج"),
         QStringLiteral("للزواج")},
        {QStringLiteral("anniversary"), QStringLiteral("سالگرد"), QString()},
    }};
    // Arabic has no noun for the "other" kind. trimmed() then drops the space left at the end, so
    // the result is «الذكرى الأولى» alone.
    const QString noun = nouns[size_t(kind)].lookup(code).value_or(QString());
    if (code == LangCode::ar)
        return (QStringLiteral("الذكرى ") + ordinal(count, code) + u' ' + noun).trimmed();
    // English and Farsi put the ordinal before the noun: count 41 of a birth gives "41st
    // birthday".
    return ordinal(count, code) + u' ' + noun;
}

QString FamilyTexts::line(const QString& name, int count, FamilyKind kind, QStringView code)
{
    return name + QStringLiteral(": ") + anniversary(count, kind, code);
}

QString FamilyTexts::legend(QStringView code)
{
    static const LangText text{QStringLiteral("Family date"), QStringLiteral("روز خانوادگی"),
                               QStringLiteral("مناسبة عائلية")};
    return text.lookup(code).value_or(QString());
}

QString FamilyTexts::title(QStringView code)
{
    static const LangText text{QStringLiteral("Family dates"), QStringLiteral("روزهای خانوادگی"),
                               QStringLiteral("المناسبات العائلية")};
    return text.lookup(code).value_or(QString());
}
