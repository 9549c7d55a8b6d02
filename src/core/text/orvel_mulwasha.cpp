// SPDX-License-Identifier: GPL-3.0-or-later
// The Mulwasha label bundle, filled from the catalog (see orvel_mulwasha.h).
#include "text/orvel_mulwasha.h"

#include "text/lang_text.h"

namespace {
// Column of the selector tables: 0 English, 1 Farsi, 2 every other code.
int column(QStringView code)
{
    if (code == LangCode::enUS)
        return 0;
    if (code == LangCode::faIR)
        return 1;
    return 2;
}

// Only called for a known code, for which every per-language entry has a value.
template <typename T> T known(std::optional<T> value)
{
    Q_ASSERT(value.has_value());
    // Q_ASSERT checks only in debug builds. In a release build a missing value gives a
    // default-constructed T instead of throwing std::bad_optional_access.
    return std::move(value).value_or(T{});
}
} // namespace

std::optional<MulwashaLabel> MulwashaLabel::forCode(const QString& code)
{
    // An unknown code is turned away here, before the constructor runs, because the constructor
    // unwraps every catalog entry through known().
    if (!LangCode::isKnown(code))
        return std::nullopt;
    return MulwashaLabel(code);
}

// Per-language catalog entries are unwrapped through known(). The list fields come from the Lists
// selectors, which always return a value.
MulwashaLabel::MulwashaLabel(const QString& code)
    : code(code), title(known(OrvelEqu::mulwashaTitle(code))),
      birthMonthName(Lists::birthMonthName(code)), birthLabel(known(OrvelEqu::birthLabel(code))),
      motherMulwasha(Lists::motherMulwasha(code)), motherLabel(known(OrvelEqu::motherLabel(code))),
      timeLabel(known(OrvelEqu::timeLabel(code))),
      alertConvertMsg(known(OrvelEqu::alertConvertMsg(code))),
      alertTtitle(known(OrvelEqu::alertTtitle(code))), dateLabel(known(OrvelEqu::dateLabel(code))),
      convertDate(known(OrvelEqu::convertDate(code))), findBut(known(OrvelEqu::findBut(code))),
      convertDateLabel(known(OrvelEqu::convertDateLabel(code))),
      backBtn(known(OrvelEqu::backBtn(code))), boyGirl(known(OrvelEqu::boyGirl(code))),
      mulwashalError(known(OrvelEqu::mulwashalError(code))),
      birthTimeName(Lists::birthTimeName(code)),
      birthTimeSelectorName(Lists::birthTimeSelectorName(code)),
      childTaleaName(Lists::childTaleaName(code)), maleMulwashaName(Lists::maleMulwashaName(code)),
      orvelYearEventsLable(known(OrvelEqu::orvelYearEventsLable(code)))
{
}

QStringList MulwashaLabel::Lists::menuDropList(QStringView code)
{
    // menuDrop is indexed by the column number itself, so its catalog holds three entries in the
    // order English, Farsi, other.
    return OrvelEqu::menuDrop(column(code));
}

QStringList MulwashaLabel::Lists::maleMulwashaName(QStringView code)
{
    // Only column 0 gets English. Farsi and Arabic (columns 1 and 2) share the Farsi male names.
    return column(code) == 0 ? OrvelEqu::maleMulwashaEn() : OrvelEqu::maleMulwashaFa();
}

QStringList MulwashaLabel::Lists::motherMulwasha(QStringView code)
{
    // As with the male names, Arabic falls to the Farsi list, so this list has two versions, not
    // three.
    return column(code) == 0 ? OrvelEqu::femaleMulwashaEn() : OrvelEqu::femaleMulwashaFa();
}

QStringList MulwashaLabel::Lists::birthMonthName(QStringView code)
{
    // The birth months have a version for each of the three columns, unlike the name lists.
    switch (column(code)) {
    case 0:
        return OrvelEqu::birthMonthNameEn();
    case 1:
        return OrvelEqu::birthMonthNameFa();
    default:
        return OrvelEqu::birthMonthNameAr();
    }
}

QStringList MulwashaLabel::Lists::childTaleaName(QStringView code)
{
    // Talea is indexed by column number, like menuDrop, giving Arabic its own sign names.
    return OrvelEqu::Talea(column(code));
}

BirthTimeSelector MulwashaLabel::Lists::birthTimeSelectorName(QStringView code)
{
    switch (column(code)) {
    case 0:
        return OrvelEqu::birthTimeSelectorEn();
    case 1:
        return OrvelEqu::birthTimeSelectorFa();
    default:
        return OrvelEqu::birthTimeSelectorAr();
    }
}

QStringList MulwashaLabel::Lists::birthTimeName(QStringView code)
{
    // Arabic shares the Farsi hours. For example, "ar" gives column 2, which is not 0, so
    // birthTimeFa() is used.
    return column(code) == 0 ? OrvelEqu::birthTimeEn() : OrvelEqu::birthTimeFa();
}
