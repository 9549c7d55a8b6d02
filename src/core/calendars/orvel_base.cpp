// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed data of the Orvel calendar. The event table is the religious calendar as the
// community keeps it: feasts and minor and major Mbattal (ill-omened) days by month and day.
#include "calendars/orvel_base.h"

#include "text/orvel_equivalent.h"

std::optional<QStringList> OrvelBaseDate::matchOrvelMonthName(int month)
{
    // Position of each month (1..13) in the name lists, which begin with Sartana (month 10).
    static constexpr int kPosition[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2, 12};
    if (month < 1 || month > 13)
        return std::nullopt;
    const int position = kPosition[month - 1];
    return QStringList{OrvelEqu::orvelMonthNameEn().at(position),
                       OrvelEqu::orvelMonthNameFa().at(position)};
}

namespace {

OrvelEventTable buildEventTable()
{
    const LangText minor = OrvelEqu::orvelLightMbattal().record;
    const LangText major = OrvelEqu::orvelHeavyMbattal().record;
    const auto feast = [](const char16_t* key, int position = 0) {
        return *OrvelEqu::feastText(QStringView(key), position);
    };
    // A Mbattal day alone is the label itself; a feast on a Mbattal day carries the label as a
    // one-record list after the feast text.
    const DayEntry minorDay{minor};
    const DayEntry majorDay{major};
    const auto withMinor = [&](const LangText& text) {
        return DayEntry{text, OneRecordList{minor}};
    };
    const auto withMajor = [&](const LangText& text) {
        return DayEntry{text, OneRecordList{major}};
    };
    const auto days = [](MonthEvents& month, int from, int to, const DayEntry& entry) {
        for (int d = from; d <= to; ++d)
            month.insert(d, entry);
    };

    OrvelEventTable table;
    for (int m = 1; m <= 13; ++m)
        table.insert(m, {});

    table[1].insert(1, minorDay); // Qaina

    table[3].insert(1, {feast(u"yahya")}); // Hatia
    table[3].insert(2, majorDay);

    days(table[4], 28, 29, minorDay); // Gadia
    table[4].insert(30, {feast(u"kenshi")});

    MonthEvents& daula = table[5];
    daula.insert(1, withMinor(feast(u"eidBig")));
    daula.insert(2, withMinor(feast(u"kersa")));
    days(daula, 3, 5, minorDay);
    daula.insert(6, withMajor(feast(u"shoshian", 0)));
    daula.insert(7, withMajor(feast(u"shoshian", 1)));
    days(daula, 8, 14, minorDay);
    daula.insert(22, minorDay);

    table[6].insert(25, minorDay); // Nuna

    table[8].insert(1, withMinor(feast(u"alfil"))); // Taura
    days(table[8], 2, 4, minorDay);
    table[8].insert(18, {feast(u"eidSmall")});

    table[10].insert(1, {feast(u"ashoreh")}); // Sartana
    for (int d : {9, 15, 23})
        table[10].insert(d, minorDay);

    days(table[12], 26, 30, majorDay); // Shombolta
    // The five Panja days twice: counted on from the first day of Shombolta (days 31-35) for
    // placement from month starts, and as month 13 for day-by-day conversion.
    for (int i = 0; i < 5; ++i) {
        table[12].insert(31 + i, {feast(u"banja", i)});
        table[13].insert(1 + i, {feast(u"banja", i)});
    }
    return table;
}

} // namespace

OrvelEventTable OrvelBaseDate::orvelEventsDateBase()
{
    // Fixed data, asked for by every month and year placement: built once, then handed out as
    // copies that share it (QMap is implicitly shared; a caller that edits its copy detaches).
    static const OrvelEventTable table = buildEventTable();
    return table;
}
