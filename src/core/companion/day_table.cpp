// SPDX-License-Identifier: GPL-3.0-or-later
// The table is written into one reused byte buffer that goes to the sink in large chunks. No
// text is built per field: numbers and dates go in as ASCII digits through a cursor, what stays
// the same for a month is kept as text and copied, and the day's items are encoded to UTF-8
// straight from the catalog's strings. The bytes are exactly those of the QString formatting
// this replaces (QDate::toString(Qt::ISODate), QString::number, JalaliDate::toString,
// QString::toUtf8).
#include "companion/day_table.h"

#include "calendars/calendar_month_date.h"
#include "calendars/orvel_date.h"
#include "calendars/solar_hijri.h"
#include "calendars/year_events.h"

#include <QByteArray>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

// Bytes collected before they go to the sink.
constexpr std::size_t kChunk = 64 * 1024;

constexpr char kDigitPairs[] = "00010203040506070809101112131415161718192021222324"
                               "25262728293031323334353637383940414243444546474849"
                               "50515253545556575859606162636465666768697071727374"
                               "75767778798081828384858687888990919293949596979899";

// Writes the decimal digits of n at p, at least `width` of them with zeros in front (as
// QString::number(n).rightJustified(width, '0') for n >= 0), and returns the end.
// The caller provides room for max(width, 10) bytes.
char* putNumber(char* p, std::uint32_t n, int width = 1)
{
    int count = 1; // digits of n: [1, 10]
    for (std::uint32_t rest = n; rest >= 10; rest /= 10)
        ++count;
    for (; width > count; --width)
        *p++ = '0';
    char* const end = p + count;
    char* q = end;
    while (n >= 100) {
        const std::uint32_t pair = n % 100; // [0, 99]
        n /= 100;
        q -= 2;
        std::memcpy(q, kDigitPairs + 2 * pair, 2);
    }
    if (n >= 10) {
        q -= 2;
        std::memcpy(q, kDigitPairs + 2 * n, 2);
    } else {
        *--q = char('0' + n);
    }
    return end;
}

// A number below 100 with at least `width` (1 or 2) digits, as putNumber writes it. Two bytes
// are always stored (for one digit the second is the first digit of the next pair, left for the
// following field to overwrite), so the copy has a fixed size and there is no branch on n.
char* putSmallNumber(char* p, std::uint32_t n, int width)
{
    Q_ASSERT(n < 100 && (width == 1 || width == 2));
    const bool oneDigit = width == 1 && n < 10;
    std::memcpy(p, kDigitPairs + 2 * n + (oneDigit ? 1 : 0), 2); // offset [0, 198]
    return p + (oneDigit ? 1 : 2);
}

// Text that stays the same over many lines (a month's "YYYY-MM-", the Orvel month and years):
// built when its value changes, then written on every line by one copy of fixed size, which the
// compiler turns into a few moves instead of a call with a runtime length. The copy writes past
// the text's end; that is safe because a line is written strictly left to right into a buffer
// with kCapacity bytes of slack beyond its longest content (kLineRoom), so the stray bytes land
// inside the buffer, the next field overwrites them, and only the bytes before the line's end
// pointer are ever sent. It is what keeps the table within its budget against `cal`.
class Segment
{
public:
    static constexpr std::size_t kCapacity = 32;

    // A cursor for building the text anew; hand its end to done().
    char* begin() { return m_text; }
    void done(const char* end)
    {
        m_size = std::size_t(end - m_text);
        Q_ASSERT(m_size <= kCapacity);
    }

    // Writes the text at p and returns its end; p must have kCapacity bytes of room, of which
    // the bytes past the end are left for the next field to overwrite.
    char* put(char* p) const
    {
        std::memcpy(p, m_text, kCapacity);
        return p + m_size;
    }

private:
    char m_text[kCapacity] = {};
    std::size_t m_size = 0;
};

// Room for one line without its items: four segments (the Gregorian and Shamsi year-month, the
// weekday, the Orvel month and years) of at most Segment::kCapacity bytes, two-digit days,
// separators and the mark (under 16 bytes together), and Segment::kCapacity bytes beyond the
// end for the last fixed-size copy.
constexpr std::size_t kLineRoom = 5 * Segment::kCapacity + 16;

class ChunkedOutput
{
public:
    explicit ChunkedOutput(const std::function<bool(const char*, std::size_t)>& sink) : m_sink(sink)
    {
        m_bytes.resize(kChunk + kLineRoom);
    }

    // A cursor with room for at least `size` bytes; hand the end of what was written to
    // commit() before asking again.
    char* room(std::size_t size)
    {
        if (m_used + size > m_bytes.size())
            m_bytes.resize(m_used + size + kChunk);
        return m_bytes.data() + m_used;
    }
    void commit(const char* end) { m_used = std::size_t(end - m_bytes.data()); }

    void append(const char* data, std::size_t size)
    {
        char* p = room(size);
        std::memcpy(p, data, size);
        commit(p + size);
    }

    // UTF-8 of `text`, as QString::toUtf8() encodes it.
    void appendUtf8(QStringView text)
    {
        char* p = room(std::size_t(m_encoder.requiredSpace(text.size())));
        commit(m_encoder.appendToBuffer(p, text));
    }

    // Hands a full chunk to the sink; false once the sink has refused a write.
    bool lineDone() { return m_used < kChunk || flush(); }

    bool flush()
    {
        const bool ok = m_used == 0 || m_sink(m_bytes.data(), m_used);
        m_used = 0;
        return ok;
    }

private:
    const std::function<bool(const char*, std::size_t)>& m_sink;
    std::string m_bytes; // m_bytes[0, m_used) waits for the sink
    std::size_t m_used = 0;
    QStringEncoder m_encoder{QStringEncoder::Utf8};
};

// The Julian day number of the key an iterator stands on, or one that no day reaches.
template <typename Map> qint64 dayOf(const Map& map, typename Map::const_iterator it)
{
    return it == map.cend() ? std::numeric_limits<qint64>::max() : it.key().toJulianDay();
}

} // namespace

bool DayTable::write(QDate from, QDate to,
                     const std::function<bool(const char* data, std::size_t size)>& sink,
                     const CalendarRegistry& calendars)
{
    ChunkedOutput out(sink);
    const char header[] =
        "gregorian\tweekday\torvel_day\torvel_month\tyahya\tadam\tshamsi\tfirst_of_month\titems";
    out.append(header, sizeof header - 1);

    // The further calendars' columns, kept as the Shamsi one is: a conversion on the first
    // day of each month, an increment on the others. Before a calendar's first day its column
    // is empty and the conversion is asked again the next day.
    struct Column
    {
        const CalendarSystem* calendar;
        qint64 sync;
        int day;       // [1, 31]
        Segment month; // "YYYY-MM-"
        bool dated;
    };
    std::vector<Column> columns;
    for (const CalendarSystem* calendar : calendars.all()) {
        if (CalendarRegistry::hasOwnLayout(calendar->id()))
            continue;
        columns.push_back({calendar, from.toJulianDay(), 0, {}, false});
        out.append("\t", 1);
        const QByteArray key = calendar->key().toUtf8();
        out.append(key.constData(), std::size_t(key.size()));
    }
    out.append("\n", 1);
    const std::size_t columnsRoom = columns.size() * (Segment::kCapacity + 4) + 1;

    const qint64 firstDay = from.toJulianDay();
    const qint64 lastDay = to.toJulianDay();

    // The weekday names as the calendar screens write them, each with the tab after it, by
    // Julian day number modulo 7.
    std::array<Segment, 7> weekdays;
    for (int i = 0; i < 7; ++i) {
        const QDate day = from.addDays(i);
        const QByteArray name = CalendarDateBuilder::weekdayNameEn(day).toUtf8();
        // "Sun" .. "Sat"; a name that left no room for its tab would write past the slot.
        if (std::size_t(name.size()) >= Segment::kCapacity)
            qFatal("DayTable: weekday name longer than its slot");
        Segment& weekday = weekdays[std::size_t(day.toJulianDay() % 7)];
        char* p = std::copy(name.cbegin(), name.cend(), weekday.begin());
        *p++ = '\t';
        weekday.done(p);
    }
    std::size_t weekday = std::size_t(firstDay % 7); // [0, 6]

    // Each calendar's date comes from its conversion on the table's first day and on the first
    // day of each of its months (the day whose number is its next sync); in between only the
    // day of the month moves on, so the conversions stay the source of every value while most
    // days cost an increment. Every year, month and era year changes on a month's first day:
    // the Orvel era years turn on 1 Hatia and 1 Daula (orvel_date.cpp).
    qint64 gregorianSync = firstDay;
    qint64 orvelSync = firstDay;
    qint64 shamsiSync = firstDay;
    int gregorianDay = 0;   // [1, 31]
    int orvelDay = 0;       // [1, 30]
    int shamsiDay = 0;      // [1, 31]
    Segment gregorianMonth; // "YYYY-MM-"
    Segment orvelMonth;     // "\tmonth\tyahya\tadam\t"
    Segment shamsiMonth;    // "YYYY-MM-"

    // Entries come from the year placement the calendar screens use, one year at a time. The
    // days ascend and every key of a year is one of its days, so each year's maps are walked
    // once, from the table's first day in the year on.
    YearEvents loaded;
    DayEntries::const_iterator entry;
    FirstDayMarks::const_iterator first;
    qint64 entryDay = 0;
    qint64 firstMarkDay = 0;
    for (qint64 jd = firstDay; jd <= lastDay; ++jd) {
        // Every value below is positive: dates of the supported range, Orvel and Shamsi parts.
        if (jd == gregorianSync) {
            const QDate day = QDate::fromJulianDay(jd);
            gregorianDay = day.day();
            gregorianSync = jd + day.daysInMonth() - day.day() + 1;
            char* p = putNumber(gregorianMonth.begin(), std::uint32_t(day.year()), 4);
            *p++ = '-';
            p = putSmallNumber(p, std::uint32_t(day.month()), 2);
            *p++ = '-';
            gregorianMonth.done(p);
            if (day.year() != loaded.year) {
                loaded = YearEvents::loadOwnDays(day.year());
                entry = loaded.entries.lowerBound(day);
                first = loaded.firsts.lowerBound(day);
                entryDay = dayOf(loaded.entries, entry);
                firstMarkDay = dayOf(loaded.firsts, first);
            }
        } else {
            ++gregorianDay;
        }
        if (jd == orvelSync) {
            const OrvelDateRecord orvel =
                OrvelDateBuilder::createOrvelDate(QDate::fromJulianDay(jd));
            orvelDay = orvel.day;
            // Months 1-12 have 30 days, month 13 the five extra days (orvel_date.h).
            orvelSync = jd + (orvel.month == 13 ? 5 : 30) - orvel.day + 1;
            char* p = orvelMonth.begin();
            *p++ = '\t';
            p = putSmallNumber(p, std::uint32_t(orvel.month), 1);
            *p++ = '\t';
            p = putNumber(p, std::uint32_t(orvel.yahyaYear));
            *p++ = '\t';
            p = putNumber(p, std::uint32_t(orvel.adamYear));
            *p++ = '\t';
            orvelMonth.done(p);
        } else {
            ++orvelDay;
        }
        if (jd == shamsiSync) {
            // jd lies in [from, to], supported by the precondition.
            const JalaliDate shamsi = *JalaliDate::fromJulianDay(jd);
            shamsiDay = shamsi.day;
            shamsiSync = jd + shamsi.monthLength() - shamsi.day + 1;
            char* p = putNumber(shamsiMonth.begin(), std::uint32_t(shamsi.year), 4);
            *p++ = '-';
            p = putSmallNumber(p, std::uint32_t(shamsi.month), 2);
            *p++ = '-';
            shamsiMonth.done(p);
        } else {
            ++shamsiDay;
        }
        for (Column& column : columns) {
            if (jd != column.sync) {
                ++column.day;
                continue;
            }
            const std::optional<CalendarDate> d =
                column.calendar->fromDate(QDate::fromJulianDay(jd));
            column.dated = d.has_value();
            if (!d) {
                column.sync = jd + 1;
                continue;
            }
            column.day = d->day;
            column.sync = jd + column.calendar->daysInMonth(d->year, d->month) - d->day + 1;
            char* p = putNumber(column.month.begin(), std::uint32_t(d->year), 4);
            *p++ = '-';
            p = putSmallNumber(p, std::uint32_t(d->month), 2);
            *p++ = '-';
            column.month.done(p);
        }

        char* p = out.room(kLineRoom);
        p = gregorianMonth.put(p);
        p = putSmallNumber(p, std::uint32_t(gregorianDay), 2);
        *p++ = '\t';
        p = weekdays[weekday].put(p);
        weekday = weekday == 6 ? 0 : weekday + 1;
        p = putSmallNumber(p, std::uint32_t(orvelDay), 1);
        p = orvelMonth.put(p);
        p = shamsiMonth.put(p);
        p = putSmallNumber(p, std::uint32_t(shamsiDay), 2);
        *p++ = '\t';
        if (jd == firstMarkDay) {
            *p++ = '1';
            firstMarkDay = dayOf(loaded.firsts, ++first);
        } else {
            *p++ = '0';
        }
        *p++ = '\t';
        out.commit(p);
        if (jd == entryDay) {
            bool firstItem = true;
            for (const DayItem& item : entry.value()) {
                if (!firstItem)
                    out.append(" | ", 3);
                firstItem = false;
                out.appendUtf8(QStringView(recordOf(item).enUS).trimmed());
            }
            entryDay = dayOf(loaded.entries, ++entry);
        }
        p = out.room(columnsRoom);
        for (const Column& column : columns) {
            *p++ = '\t';
            if (column.dated) {
                p = column.month.put(p);
                p = putSmallNumber(p, std::uint32_t(column.day), 2);
            }
        }
        *p++ = '\n';
        out.commit(p);
        if (!out.lineDone())
            return false;
    }
    return out.flush();
}
