// SPDX-License-Identifier: GPL-3.0-or-later
// The label bundle of the Mulwasha screen for one language, and the rule that picks the English,
// Farsi or Arabic version of each Mulwasha list for a language code.
#pragma once

#include "text/orvel_equivalent.h"

#include <QString>
#include <QStringList>
#include <optional>

class MulwashaLabel
{
public:
    // The bundle exists only for the three language codes: every per-language catalog entry
    // has a value for them and none for any other code, so an unknown code gives no bundle
    // rather than a bundle of empty texts that would look valid.
    static std::optional<MulwashaLabel> forCode(const QString& code);

    // The list selectors, callable without a bundle. Any code that is neither "en_US" nor
    // "fa_IR" takes the Arabic column, so they never fail. They live in a nested scope because
    // the bundle has fields of the same names (holding their result for the bundle's code).
    // Arabic shares the Farsi name lists and the Farsi birth hours (Persian digits), but has
    // its own birth months, at/after selector and Talea names.
    struct Lists
    {
        static QStringList menuDropList(QStringView code);
        static QStringList maleMulwashaName(QStringView code);
        static QStringList motherMulwasha(QStringView code);
        static QStringList birthMonthName(QStringView code);
        static QStringList childTaleaName(QStringView code);
        static BirthTimeSelector birthTimeSelectorName(QStringView code);
        static QStringList birthTimeName(QStringView code);
    };

    QString code; // the language the bundle was built for
    QString title;
    QStringList birthMonthName; // 17: Embra..Shombolta, Panja day 1..5, Qaina..Nuna
    QString birthLabel;
    QStringList motherMulwasha; // 13 mother names, also the female names
    QString motherLabel;
    QString timeLabel;
    AlertConvertMsg alertConvertMsg;
    QString alertTtitle;
    QStringList dateLabel;   // year, month, day
    QStringList convertDate; // 0 button caption, 1 hint
    QString findBut;
    QStringList convertDateLabel; // Orvel, Gregorian, Shamsi captions
    QString backBtn;
    // 0 son's joining word, 1 daughter's, 2 male title, 3 female title, 4 two-name lead line.
    QStringList boyGirl;
    QString mulwashalError;
    QStringList birthTimeName; // 12 even hours, 6:00 first
    BirthTimeSelector birthTimeSelectorName;
    QStringList childTaleaName;   // 14: placeholder, the twelve signs, caption
    QStringList maleMulwashaName; // 13, Ram at position 0
    QStringList orvelYearEventsLable;

private:
    // Precondition: LangCode::isKnown(code); forCode() checks it.
    explicit MulwashaLabel(const QString& code);
};
