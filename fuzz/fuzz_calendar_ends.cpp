// SPDX-License-Identifier: GPL-3.0-or-later
// The Solar Hijri and Orvel conversions at and beyond the ends of the supported range
// (0622-03-22 to 3799-03-19), checked against each other. The input picks a day: near either
// end, anywhere a Julian day number can name, or as Shamsi year, month and day numbers. Checked:
// a Shamsi conversion has a value exactly inside the range, and then the round trip holds
// (day number, Gregorian date, Shamsi date, day arithmetic, weekday); successive days give
// successive Orvel dates, with the eras moving only where they must; and the day table, which
// counts dates on from each month's first day instead of converting every day, agrees with
// the day-by-day conversions on a stretch of days from there.
#include "calendars/orvel_date.h"
#include "calendars/solar_hijri.h"
#include "companion/day_table.h"
#include "fuzz_support.h"

#include <cstring>

namespace {
template <typename T> T take(const uint8_t*& data, size_t& size)
{
    T value{};
    const size_t n = std::min(size, sizeof value);
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

OrvelDayMonth nextDay(OrvelDayMonth d)
{
    if (d.month == 13)
        return d.day < 5 ? OrvelDayMonth{d.day + 1, 13} : OrvelDayMonth{1, 1};
    if (d.day < 30)
        return {d.day + 1, d.month};
    return d.month == 12 ? OrvelDayMonth{1, 13} : OrvelDayMonth{1, d.month + 1};
}

void checkOrvel(QDate date)
{
    // The formula's domain: Gregorian years from 1 (and a QDate year with four digits).
    if (!date.isValid() || date.year() < 1 || date.year() > 9998)
        return;
    const OrvelDateRecord today = OrvelDateBuilder::createOrvelDate(date);
    const OrvelDateRecord tomorrow = OrvelDateBuilder::createOrvelDate(date.addDays(1));
    FUZZ_CHECK(today.month >= 1 && today.month <= 13 && today.day >= 1 &&
                   today.day <= (today.month == 13 ? 5 : 30),
               "%s: %d/%d", Fuzz::shown(date.toString(Qt::ISODate)), today.day, today.month);
    const OrvelDayMonth next = nextDay({today.day, today.month});
    FUZZ_CHECK((OrvelDayMonth{tomorrow.day, tomorrow.month}) == next, "%s: %d/%d then %d/%d",
               Fuzz::shown(date.toString(Qt::ISODate)), today.day, today.month, tomorrow.day,
               tomorrow.month);
    const bool yahyaTurns = next == OrvelDayMonth{1, 3};
    const bool adamTurns = next == OrvelDayMonth{1, 5};
    FUZZ_CHECK(tomorrow.yahyaYear == today.yahyaYear + (yahyaTurns ? 1 : 0), "%s: Yahya %d, %d",
               Fuzz::shown(date.toString(Qt::ISODate)), today.yahyaYear, tomorrow.yahyaYear);
    FUZZ_CHECK(tomorrow.adamYear == today.adamYear + (adamTurns ? 1 : 0), "%s: Adam %d, %d",
               Fuzz::shown(date.toString(Qt::ISODate)), today.adamYear, tomorrow.adamYear);
}

void checkDay(qint64 jd, qint32 step)
{
    const qint64 first = JalaliDate::firstGregorian().toJulianDay();
    const qint64 last = JalaliDate::lastGregorian().toJulianDay();
    const bool inside = jd >= first && jd <= last;
    const std::optional<JalaliDate> shamsi = JalaliDate::fromJulianDay(jd);
    FUZZ_CHECK(shamsi.has_value() == inside, "day %lld", static_cast<long long>(jd));
    const QDate date = QDate::fromJulianDay(jd);
    if (date.isValid())
        FUZZ_CHECK(JalaliDate::supports(date) == inside, "day %lld", static_cast<long long>(jd));
    checkOrvel(date);
    if (!shamsi)
        return;
    FUZZ_CHECK(JalaliDate::isValid(shamsi->year, shamsi->month, shamsi->day), "invalid result");
    FUZZ_CHECK(shamsi->toJulianDay() == jd && shamsi->toGregorian() == date, "round trip of %s",
               Fuzz::shown(shamsi->toString(u'/')));
    FUZZ_CHECK(JalaliDate::fromGregorian(date) == shamsi, "from the Gregorian date");
    FUZZ_CHECK(shamsi->weekday() == date.dayOfWeek(), "weekday");
    const std::optional<JalaliDate> later = shamsi->addDays(step);
    const qint64 target = jd + step;
    FUZZ_CHECK(later.has_value() == (target >= first && target <= last), "%s + %d",
               Fuzz::shown(shamsi->toString(u'/')), step);
    if (later)
        FUZZ_CHECK(later == JalaliDate::fromJulianDay(target), "%s + %d",
                   Fuzz::shown(shamsi->toString(u'/')), step);

    // The day table from here on, for up to 40 days inside the range.
    const QDate to = QDate::fromJulianDay(std::min(last, jd + (quint32(step) % 40)));
    QByteArray table;
    DayTable::write(date, to, [&table](const char* bytes, std::size_t n) {
        table.append(bytes, qsizetype(n));
        return true;
    });
    const QList<QByteArray> lines = table.split('\n');
    QDate day = date;
    for (qsizetype i = 1; i + 1 < lines.size(); ++i, day = day.addDays(1)) {
        const QList<QByteArray> f = lines.at(i).split('\t');
        const OrvelDateRecord orvel = OrvelDateBuilder::createOrvelDate(day);
        const JalaliDate s = *JalaliDate::fromGregorian(day);
        // The last column, the lunar Hijri date, is empty before its era (1 Muharram 1 is
        // 16 July 622 Julian, 0622-07-19 in the proleptic Gregorian calendar) and YYYY-MM-DD on.
        const bool lunar = day >= QDate(622, 7, 19);
        FUZZ_CHECK(f.size() == 10 && f.at(0) == day.toString(Qt::ISODate).toUtf8() &&
                       f.at(2).toInt() == orvel.day && f.at(3).toInt() == orvel.month &&
                       f.at(4).toInt() == orvel.yahyaYear && f.at(5).toInt() == orvel.adamYear &&
                       f.at(6) == s.toString(u'-').toUtf8() &&
                       (lunar ? f.at(9).size() == 10 && f.at(9).at(4) == '-' : f.at(9).isEmpty()),
                   "the day table says %s", lines.at(i).constData());
    }
    FUZZ_CHECK(day == to.addDays(1), "the day table ends on %s",
               Fuzz::shown(day.toString(Qt::ISODate)));
}

void checkFields(int year, int month, int day)
{
    if (!JalaliDate::isValid(year, month, day))
        return;
    FUZZ_CHECK(year >= JalaliDate::minYear && year <= JalaliDate::maxYear, "year %d", year);
    const JalaliDate shamsi{year, month, day};
    const QDate date = shamsi.toGregorian();
    FUZZ_CHECK(JalaliDate::supports(date), "%d/%d/%d", year, month, day);
    FUZZ_CHECK(JalaliDate::fromGregorian(date) == shamsi, "%d/%d/%d", year, month, day);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto mode = take<quint8>(data, size);
    switch (mode % 4) {
    case 0:
    case 1: {
        // Within 2^15 days of an end.
        const QDate end = mode % 2 ? JalaliDate::lastGregorian() : JalaliDate::firstGregorian();
        const auto offset = take<qint16>(data, size);
        checkDay(end.toJulianDay() + offset, take<qint32>(data, size));
        break;
    }
    case 2: {
        const auto jd = take<qint64>(data, size);
        checkDay(jd, take<qint32>(data, size));
        break;
    }
    case 3: {
        const auto year = take<qint32>(data, size);
        const auto month = take<qint32>(data, size);
        checkFields(year, month, take<qint32>(data, size));
        break;
    }
    }
    return 0;
}
