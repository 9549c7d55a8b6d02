// SPDX-License-Identifier: GPL-3.0-or-later
// The year and date fields of the forms, through their validators: the Mulwasha page's birth
// date converter (year, month and day, in the Gregorian or the Solar Hijri calendar) and the
// holy-days page's year. The input is one byte that picks the form, the calendar and the
// language, then up to three field texts separated by NUL bytes. Checked: a field is accepted
// exactly when it is one to four (year) or two (month, day) ASCII digits inside its range, and
// then holds that number; an accepted date is converted as the day count from day 1 of its
// month (31 April is 1 May; 31 Esfand of a common year is 1 Farvardin); a refused one leaves
// the shown results as they were; an accepted holy-days year lists that year's occasions.
#include "calendars/orvel_formate.h"
#include "calendars/solar_hijri.h"
#include "fuzz_support.h"
#include "screens/holy_days_state.h"
#include "screens/mulwasha_state.h"
#include "text/lang_text.h"
#include "text/orvel_mulwasha.h"

#include <array>

namespace {
// The field's own rule, written out: ASCII digits only, at most `digits`, inside [low, high].
std::optional<int> expected(const QString& text, int digits, int low, int high)
{
    if (text.isEmpty() || text.size() > digits)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value >= low && value <= high ? std::optional<int>(value) : std::nullopt;
}

const std::array<QString, 3> kCodes = {LangCode::enUS, LangCode::faIR, LangCode::ar};

void mulwasha(const QStringList& fields, bool solar, const QString& code)
{
    MyMulwashalPageState state(*MulwashaLabel::forCode(code));
    state.birthCalendar = solar ? SingingYear::sol : SingingYear::geo;
    const QString y = fields.value(0);
    const QString m = fields.value(1);
    const QString d = fields.value(2);
    const std::optional<int> year =
        solar ? expected(y, 4, FormRange::minSolarYear, FormRange::maxSolarYear)
              : expected(y, 4, FormRange::minGregorianYear, FormRange::maxGregorianYear);
    const std::optional<int> month = expected(m, 2, 1, 12);
    const std::optional<int> day = expected(d, 2, 1, 31);

    const DateFormCheck check = state.validateAndConvert(y, m, d);
    FUZZ_CHECK(check.yearError.has_value() == !year.has_value(), "year %s", Fuzz::shown(y));
    FUZZ_CHECK(check.monthError.has_value() == !month.has_value(), "month %s", Fuzz::shown(m));
    FUZZ_CHECK(check.dayError.has_value() == !day.has_value(), "day %s", Fuzz::shown(d));
    if (year)
        FUZZ_CHECK(state.year == year, "year %s", Fuzz::shown(y));
    if (!year || !month || !day) {
        FUZZ_CHECK(check.dialog.has_value() && state.orvelText.isEmpty() &&
                       state.gregText.isEmpty() && state.shamsiText.isEmpty(),
                   "a refused date was converted");
        return;
    }
    FUZZ_CHECK(!check.dialog.has_value(), "an accepted date was refused");
    const QDate first =
        solar ? JalaliDate{*year, *month, 1}.toGregorian() : QDate(*year, *month, 1);
    const QDate date = first.addDays(*day - 1);
    FUZZ_CHECK(state.orvelText == OrvelFormatedDateBuilder::fullOrvelDay(date, code),
               "%d-%d-%d gave %s", *year, *month, *day, Fuzz::shown(state.orvelText));
    const std::optional<JalaliDate> shamsi = JalaliDate::fromGregorian(date);
    FUZZ_CHECK(shamsi && state.shamsiText.endsWith(QStringLiteral(" ,%1 ,%2 ,%3")
                                                       .arg(shamsi->day)
                                                       .arg(shamsi->month)
                                                       .arg(shamsi->year, 4, 10, QLatin1Char('0'))),
               "%s", Fuzz::shown(state.shamsiText));
    FUZZ_CHECK(!state.gregText.isEmpty(), "no Gregorian text");
}

void holyDays(const QStringList& fields, bool solar, const QString& code)
{
    HolyDaysState state(*MulwashaLabel::forCode(code));
    state.calendar = solar ? SingingYear::sol : SingingYear::geo;
    state.occasion = OccasionKind::Feasts;
    for (const QString& text : fields) {
        // An empty field is judged by the last text typed, so clearing it keeps the year.
        const std::optional<int> year = expected(text.isEmpty() ? state.lastYearText : text, 4,
                                                 state.minYear(), state.maxYear());
        const std::optional<QString> error = state.validateYear(text);
        FUZZ_CHECK(error.has_value() == !year.has_value(), "%s", Fuzz::shown(text));
        FUZZ_CHECK(state.lists.has_value(), "nothing to show");
        if (year) {
            FUZZ_CHECK(state.acceptedYear == year && state.shownYear == *year &&
                           std::holds_alternative<OccasionLists>(*state.lists),
                       "%s shows %d", Fuzz::shown(text), state.shownYear);
        } else {
            FUZZ_CHECK(std::holds_alternative<OccasionErrorLines>(*state.lists), "%s",
                       Fuzz::shown(text));
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > 64)
        return 0;
    const QStringList fields =
        QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1)
            .split(QChar(u'\0'))
            .mid(0, 3);
    const bool solar = data[0] & 1;
    const QString& code = kCodes.at((data[0] >> 1) % kCodes.size());
    if (data[0] & 8)
        holyDays(fields, solar, code);
    else
        mulwasha(fields, solar, code);
    return 0;
}
