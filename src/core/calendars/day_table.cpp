#include "calendars/day_table.h"

#include "calendars/calendar_month_date.h"
#include "calendars/orvel_date.h"
#include "calendars/solar_hijri.h"
#include "calendars/year_events.h"

#include <QByteArray>
#include <QStringList>
#include <QTextStream>

bool DayTable::write(QDate from, QDate to,
                     const std::function<bool(const char* data, std::size_t size)>& sink)
{
    const auto put = [&sink](const QString& text) {
        const QByteArray bytes = text.toUtf8();
        return sink(bytes.constData(), std::size_t(bytes.size()));
    };
    if (!put(QStringLiteral("gregorian\tweekday\torvel_day\torvel_"
                            "month\tyahya\tadam\tshamsi\tfirst_of_month\titems\n")))
        return false;
    // Entries come from the year placement the calendar screens use, one year at a time.
    YearEvents loaded;
    for (QDate d = from; d <= to; d = d.addDays(1)) {
        if (d.year() != loaded.year)
            loaded = YearEvents::load(d.year());
        const DayEntries& entries = loaded.entries;
        const FirstDayMarks& firsts = loaded.firsts;
        const OrvelDateRecord orvel = OrvelDateBuilder::createOrvelDate(d);
        const JalaliDate shamsi = *JalaliDate::fromGregorian(d);
        QStringList items;
        for (const DayItem& item : entries.value(d))
            items.append(recordOf(item).enUS.trimmed());
        QString line;
        QTextStream out(&line);
        out << d.toString(Qt::ISODate) << '\t' << CalendarDateBuilder::weekdayNameEn(d) << '\t'
            << orvel.day << '\t' << orvel.month << '\t' << orvel.yahyaYear << '\t' << orvel.adamYear
            << '\t' << shamsi.toString(u'-') << '\t' << (firsts.contains(d) ? 1 : 0) << '\t'
            << items.join(QStringLiteral(" | ")) << '\n';
        out.flush();
        if (!put(line))
            return false;
    }
    return true;
}
