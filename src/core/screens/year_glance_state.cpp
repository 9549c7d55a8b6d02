// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/year_glance_state.h"

#include "calendars/orvel_date.h"
#include "occasions/occasions.h"
#include "screens/home_texts.h"
#include "text/local_number.h"
#include "text/locale_names.h"

#include <QLocale>

namespace {
QString digits(const QString& text, QStringView lang)
{
    return LocalNum::convertEntoFaAr(text, lang);
}

QString years(int first, int last)
{
    QString text = QString::number(first);
    if (last != first)
        text += QStringLiteral(" – ") + QString::number(last);
    return text;
}

// "2024 Gregorian" in English; the label first in Farsi and Arabic, as the year headers of the
// month view write it.
QString yearLine(const QString& number, const QString& label, QStringView lang)
{
    const QString name = label.trimmed();
    return lang == LangCode::enUS ? number + u' ' + name : digits(name + u' ' + number, lang);
}

QString titleOf(CalendarId calendar, PrintYears::Span span, QStringView lang)
{
    const HomeLabels labels = HomeLabels::forLanguage(lang);
    const bool en = lang == LangCode::enUS;
    switch (calendar) {
    case CalendarId::Greg:
        return yearLine(years(span.first.year(), span.last.year()), labels.yearLabels[2], lang);
    case CalendarId::Shamsi:
        return yearLine(years(JalaliDate::fromGregorian(span.first)->year,
                              JalaliDate::fromGregorian(span.last)->year),
                        labels.yearLabels[3], lang);
    case CalendarId::Orvel:
        break;
    default:
        // The page shows the three calendars of the catalog only (YearGlancePage).
        return yearLine(years(span.first.year(), span.last.year()), labels.yearLabels[2], lang);
    }
    // The catalog lists the eras Adam, Yahya in English and Yahya, Adam in Farsi and Arabic
    // (the year headers pair them the same way).
    const QString& yahyaLabel = labels.yearLabels[en ? 1 : 0];
    const QString& adamLabel = labels.yearLabels[en ? 0 : 1];
    const OrvelDateRecord first = OrvelDateBuilder::createOrvelDate(span.first);
    const OrvelDateRecord last = OrvelDateBuilder::createOrvelDate(span.last);
    // The two eras as a list of the language (a middle dot would read as a Persian zero).
    return HomeTexts::spokenList(
        {yearLine(years(first.yahyaYear, last.yahyaYear), yahyaLabel, lang),
         yearLine(years(first.adamYear, last.adamYear), adamLabel, lang)},
        lang);
}

QString monthTitleOf(CalendarId calendar, const MonthGrids& grids, QStringView lang)
{
    const bool en = lang == LangCode::enUS;
    switch (calendar) {
    case CalendarId::Orvel:
        return (en ? grids.orvel.header.monthEn : grids.orvel.header.monthFaAr).trimmed();
    case CalendarId::Shamsi:
        return (en ? grids.shamsi.header.monthEn : grids.shamsi.header.monthFaAr).trimmed();
    default:
        break;
    }
    const int month = grids.greg.header.first.month();
    if (lang == LangCode::ar)
        return LocaleNames::arabicGregorianMonth(month).trimmed();
    return LocaleNames::localeOf(lang).monthName(month);
}
} // namespace

YearGlanceTexts YearGlanceTexts::forLanguage(QStringView lang)
{
    // Our own texts, written for the desktop window as the home screen's tooltips are.
    // clang-format off
    const PerLang<YearGlanceTexts> texts{
        {QStringLiteral("Year at a glance"), QStringLiteral("Previous year"),
         QStringLiteral("Next year"), QStringLiteral("today"), QStringLiteral("selected")},
        {QStringLiteral("سال در یک نگاه"), QStringLiteral("سال پیش"),
         QStringLiteral("سال بعد"), QStringLiteral("امروز"), QStringLiteral("انتخاب‌شده")},
        {QStringLiteral("السنة في لمحة"), QStringLiteral("السنة السابقة"),
         QStringLiteral("السنة التالية"), QStringLiteral("اليوم"), QStringLiteral("محدد")}};
    // clang-format on
    return texts.lookup(lang).value_or(texts.enUS);
}

YearGlanceState::YearGlanceState(CalendarId calendar, const QString& lang, QDate today,
                                 QDate selected, QObject* parent)
    : ScreenState(parent), m_calendar(calendar), m_lang(lang), m_today(today), m_selected(selected),
      m_weekdays(HomeTexts::weekdayNameForms(lang).constLast())
{
    if (!load(PrintYears::yearOf(calendar, selected))) {
        // The selected day's year reaches past the supported dates (its first or last months):
        // the nearest year that can be shown.
        const int year = PrintYears::yearOf(calendar, selected);
        for (int step : {1, -1}) {
            if (load(year + step))
                break;
        }
        m_selected = qBound(m_span.first, m_selected, m_span.last);
    }
}

bool YearGlanceState::readsRightToLeft() const
{
    return MyAlignment::readsRightToLeft(m_lang);
}

std::optional<PrintYears::Span> YearGlanceState::showable(int year) const
{
    const std::optional<PrintYears::Span> span = PrintYears::span(m_calendar, year);
    // Every month's table must be buildable: the grids need a Shamsi date for the day they are
    // built around, which the first day of each month is.
    if (!span || !MonthGrids::supports(span->first) || !MonthGrids::supports(span->last))
        return std::nullopt;
    return span;
}

bool YearGlanceState::load(int year)
{
    const std::optional<PrintYears::Span> span = showable(year);
    if (!span)
        return false;
    QList<MonthGrids> grids;
    for (int month = 1; month <= 12; ++month) {
        const std::optional<QDate> start = PrintYears::monthStart(m_calendar, year, month);
        std::optional<MonthGrids> built = start ? MonthGrids::build(*start) : std::nullopt;
        if (!built)
            return false;
        grids.append(std::move(*built));
    }

    // The occasions of the year's lists (Occasions::between, which the printed year's lists and
    // the reminders read too), in the order the month view lists a day's items.
    const QMap<QDate, QList<Occasion>> occasions = Occasions::between(span->first, span->last);
    QMap<QDate, QList<LangText>> items;
    for (auto it = occasions.cbegin(); it != occasions.cend(); ++it) {
        QList<LangText>& day = items[it.key()];
        for (const Occasion& occasion : it.value())
            day.append(occasion.text);
    }

    QList<GlanceMonth> months;
    for (const MonthGrids& g : grids) {
        GlanceMonth month;
        month.title = monthTitleOf(m_calendar, g, m_lang);
        for (const CellRecord& record : g.grid(m_calendar)) {
            GlanceCell cell;
            cell.date = record.date;
            if (record.isDayCell()) {
                cell.dayText = digits(record.dayText, m_lang);
                for (const Occasion& occasion : occasions.value(record.date)) {
                    // A feast is the green circle; the other kinds show by their icons, each
                    // once however many items of it the day has.
                    if (occasion.kind == OccasionKind::Feasts) {
                        cell.feast = true;
                        continue;
                    }
                    const EventIconKind icon = iconKindOf(occasion.text);
                    if (!cell.icons.contains(icon))
                        cell.icons.append(icon);
                }
            }
            month.cells.append(cell);
        }
        months.append(std::move(month));
    }

    m_year = year;
    m_span = *span;
    m_yearTitle = titleOf(m_calendar, *span, m_lang);
    m_months = std::move(months);
    m_grids = std::move(grids);
    m_items = std::move(items);
    return true;
}

QString YearGlanceState::cellName(QDate date) const
{
    for (const MonthGrids& g : m_grids) {
        const Grid& grid = g.grid(m_calendar);
        const auto it = grid.constFind(date);
        if (it == grid.cend() || !it->isDayCell())
            continue;
        QString name =
            HomeTexts::cellAccessibleName(*it, m_calendar, g, m_items.value(date), m_lang);
        const YearGlanceTexts texts = YearGlanceTexts::forLanguage(m_lang);
        QStringList extra;
        if (date == m_today)
            extra.append(texts.today);
        if (date == m_selected)
            extra.append(texts.selected);
        if (!extra.isEmpty())
            name = HomeTexts::spokenList(QStringList{name} + extra, m_lang);
        return name;
    }
    return {};
}

bool YearGlanceState::canStep(int delta) const
{
    return showable(m_year + delta).has_value();
}

void YearGlanceState::stepYear(int delta)
{
    // The selection's month and its day in that month (the n-th day cell).
    int month = 0;
    int day = 0;
    for (int m = 0; m < m_months.size(); ++m) {
        int n = 0;
        for (const GlanceCell& cell : m_months.at(m).cells) {
            if (!cell.isDay())
                continue;
            if (cell.date == m_selected) {
                month = m;
                day = n;
            }
            ++n;
        }
    }
    apply([&] {
        if (!load(m_year + delta))
            return;
        // The same day of the same month, or the month's last day when it is shorter.
        int n = 0;
        for (const GlanceCell& cell : m_months.at(month).cells) {
            if (cell.isDay() && n++ <= day)
                m_selected = cell.date;
        }
    });
}

void YearGlanceState::select(QDate date)
{
    if (date < m_span.first || date > m_span.last)
        return;
    apply([&] { m_selected = date; });
}

void YearGlanceState::moveSelection(int days)
{
    const QDate target = m_selected.addDays(days);
    if (target >= m_span.first && target <= m_span.last) {
        select(target);
        return;
    }
    const int delta = target < m_span.first ? -1 : 1;
    apply([&] {
        const int year = m_year;
        if (load(year + delta) && target >= m_span.first && target <= m_span.last)
            m_selected = target;
        else if (m_year != year)
            load(year); // a gap between two years' spans: stay
    });
}

void YearGlanceState::selectToday()
{
    if (!MonthGrids::supports(m_today))
        return;
    apply([&] {
        if (m_today < m_span.first || m_today > m_span.last)
            load(PrintYears::yearOf(m_calendar, m_today));
        if (m_today >= m_span.first && m_today <= m_span.last)
            m_selected = m_today;
    });
}
