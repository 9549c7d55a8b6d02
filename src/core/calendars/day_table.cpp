// The table is written into one reused byte buffer that goes to the sink in large chunks. No
// text is built per field: numbers and dates go in as ASCII digits through a cursor, and the
// day's items are encoded to UTF-8 straight from the catalog's strings. The bytes are exactly
// those of the QString formatting this replaces (QDate::toString(Qt::ISODate), QString::number,
// JalaliDate::toString, QString::toUtf8).
#include "calendars/day_table.h"

#include "calendars/calendar_month_date.h"
#include "calendars/orvel_date.h"
#include "calendars/solar_hijri.h"
#include "calendars/year_events.h"

#include <QByteArray>
#include <QStringEncoder>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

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

// A number below 100 with at least `width` (1 or 2) digits, as putNumber writes it.
char* putSmallNumber(char* p, std::uint32_t n, int width)
{
    Q_ASSERT(n < 100 && (width == 1 || width == 2));
    if (n < 10 && width == 1) {
        *p = char('0' + n);
        return p + 1;
    }
    std::memcpy(p, kDigitPairs + 2 * n, 2);
    return p + 2;
}

// A number field that changes seldom (a year): its digits are kept and written again until the
// value changes.
class RepeatedNumber
{
public:
    explicit RepeatedNumber(int width) : m_width(width) {}

    char* put(char* p, std::uint32_t n)
    {
        if (n != m_value || m_size == 0) {
            m_value = n;
            m_size = std::size_t(putNumber(m_text, n, m_width) - m_text);
        }
        std::memcpy(p, m_text, m_size);
        return p + m_size;
    }

private:
    int m_width;
    std::uint32_t m_value = 0;
    std::size_t m_size = 0;
    char m_text[16] = {}; // at most max(width, 10) digits
};

// The longest field written through putNumber, and room for a whole line without its items.
constexpr std::size_t kNumberRoom = 10;
constexpr std::size_t kFixedRoom = 10 * (kNumberRoom + 1) + 64;

class ChunkedOutput
{
public:
    explicit ChunkedOutput(const std::function<bool(const char*, std::size_t)>& sink) : m_sink(sink)
    {
        m_bytes.resize(kChunk + kFixedRoom);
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

// Year, month and day of a Julian day number in the proleptic Gregorian calendar, as QDate
// gives them: H. Hinnant's civil_from_days ("chrono-Compatible Low-Level Date Algorithms") with
// the epoch moved from 1970-01-01 to the Julian day epoch (JD 2440588).
// Precondition: jd is a day of year 1 or later (the table's range starts in 622).
struct Civil
{
    int year;
    int month;
    int day;
};

Civil civilFromJulianDay(qint64 jd)
{
    const qint64 z = jd - 2440588 + 719468;                                // days from 0000-03-01
    const qint64 era = z / 146097;                                         // >= 0
    const int doe = int(z - era * 146097);                                 // [0, 146096]
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365; // [0, 399]
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);               // [0, 365]
    const int mp = (5 * doy + 2) / 153;                                    // [0, 11], 0 = March
    const int day = doy - (153 * mp + 2) / 5 + 1;                          // [1, 31]
    const int month = mp < 10 ? mp + 3 : mp - 9;                           // [1, 12]
    const int year = int(yoe + era * 400) + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

} // namespace

bool DayTable::write(QDate from, QDate to,
                     const std::function<bool(const char* data, std::size_t size)>& sink)
{
    ChunkedOutput out(sink);
    const char header[] =
        "gregorian\tweekday\torvel_day\torvel_month\tyahya\tadam\tshamsi\tfirst_of_month\titems\n";
    out.append(header, sizeof header - 1);

    // The weekday names as the calendar screens write them, by Julian day number modulo 7.
    std::array<QByteArray, 7> weekdays;
    std::size_t weekdayRoom = 0;
    for (int i = 0; i < 7; ++i) {
        const QDate day = from.addDays(i);
        QByteArray& name = weekdays[std::size_t(day.toJulianDay() % 7)];
        name = CalendarDateBuilder::weekdayNameEn(day).toUtf8();
        weekdayRoom = std::max(weekdayRoom, std::size_t(name.size()));
    }

    // Entries come from the year placement the calendar screens use, one year at a time. The
    // days ascend, so one forward pass over each year's maps finds every day's entries.
    RepeatedNumber gregorianYear(4);
    RepeatedNumber yahyaYear(1);
    RepeatedNumber adamYear(1);
    RepeatedNumber shamsiYear(4);
    YearEvents loaded;
    DayEntries::const_iterator entry;
    FirstDayMarks::const_iterator first;
    const qint64 last = to.toJulianDay();
    for (qint64 jd = from.toJulianDay(); jd <= last; ++jd) {
        const QDate d = QDate::fromJulianDay(jd);
        const Civil civil = civilFromJulianDay(jd);
        if (civil.year != loaded.year) {
            loaded = YearEvents::load(civil.year);
            entry = loaded.entries.lowerBound(d);
            first = loaded.firsts.lowerBound(d);
        }
        while (entry != loaded.entries.cend() && entry.key() < d)
            ++entry;
        while (first != loaded.firsts.cend() && first.key() < d)
            ++first;
        const OrvelDateRecord orvel = OrvelDateBuilder::createOrvelDate(d);
        const JalaliDate shamsi = *JalaliDate::fromJulianDay(jd);
        const QByteArray& weekday = weekdays[std::size_t(jd % 7)];

        // Every value below is positive: dates of the supported range, Orvel and Shamsi parts.
        char* p = out.room(kFixedRoom + weekdayRoom);
        p = gregorianYear.put(p, std::uint32_t(civil.year));
        *p++ = '-';
        p = putSmallNumber(p, std::uint32_t(civil.month), 2);
        *p++ = '-';
        p = putSmallNumber(p, std::uint32_t(civil.day), 2);
        *p++ = '\t';
        std::memcpy(p, weekday.constData(), std::size_t(weekday.size()));
        p += weekday.size();
        *p++ = '\t';
        p = putSmallNumber(p, std::uint32_t(orvel.day), 1);
        *p++ = '\t';
        p = putSmallNumber(p, std::uint32_t(orvel.month), 1);
        *p++ = '\t';
        p = yahyaYear.put(p, std::uint32_t(orvel.yahyaYear));
        *p++ = '\t';
        p = adamYear.put(p, std::uint32_t(orvel.adamYear));
        *p++ = '\t';
        p = shamsiYear.put(p, std::uint32_t(shamsi.year));
        *p++ = '-';
        p = putSmallNumber(p, std::uint32_t(shamsi.month), 2);
        *p++ = '-';
        p = putSmallNumber(p, std::uint32_t(shamsi.day), 2);
        *p++ = '\t';
        *p++ = first != loaded.firsts.cend() && first.key() == d ? '1' : '0';
        *p++ = '\t';
        out.commit(p);
        if (entry != loaded.entries.cend() && entry.key() == d) {
            bool firstItem = true;
            for (const DayItem& item : entry.value()) {
                if (!firstItem)
                    out.append(" | ", 3);
                firstItem = false;
                out.appendUtf8(QStringView(recordOf(item).enUS).trimmed());
            }
        }
        out.append("\n", 1);
        if (!out.lineDone())
            return false;
    }
    return out.flush();
}
