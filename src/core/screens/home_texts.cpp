// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/home_texts.h"

#include "calendars/orvel_date.h"
#include "calendars/solar_hijri.h"
#include "text/about_text.h"
#include "text/local_number.h"
#include "text/locale_names.h"
#include "text/orvel_equivalent.h"

#include <QLocale>
#include <algorithm>

namespace {
using LocaleNames::localeOf;

QString digits(const QString& text, QStringView lang)
{
    return LocalNum::convertEntoFaAr(text, lang);
}

// Catalog lookups for a known code: the three codes have every entry, so a missing one is a
// fault of the catalog, shown as an empty text rather than a wrong language.
QString pick(const std::optional<QString>& text)
{
    return text.value_or(QString());
}

QString arabicMonth(QDate date)
{
    return LocaleNames::arabicGregorianMonth(date.month());
}

// The year as the formatter's "y" field writes it: unpadded, in the locale's digits. Qt's
// "yyyy" pads to four digits, which would show the years before 1000 of the supported range as
// "0700".
QString yearOf(QDate date, QStringView lang)
{
    QLocale locale = localeOf(lang);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(date.year());
}

int langIndex(QStringView lang)
{
    return lang == LangCode::enUS ? 0 : lang == LangCode::faIR ? 1 : 2;
}
} // namespace

namespace {
HomeLabels buildLabels(QStringView lang)
{
    HomeLabels labels;
    labels.title = OrvelEqu::calendarTitle().lookup(lang).value_or(QString());
    labels.ok = pick(OrvelEqu::alertOk(lang));
    // The catalog's four screens, then the About dialog, whose entry is our own text.
    labels.menu = OrvelEqu::menuDrop(langIndex(lang));
    labels.menu.append(pick(AboutText::menuFor(lang)));
    labels.legend = {pick(OrvelEqu::orvelFeastName().record.lookup(lang)),
                     pick(OrvelEqu::orvelLightMbattal().record.lookup(lang)),
                     pick(OrvelEqu::orvelFirstMonth().record.lookup(lang)),
                     pick(OrvelEqu::orvelHeavyMbattal().record.lookup(lang))};
    const QStringList years = OrvelEqu::yearLabel(lang).value_or(QStringList());
    for (int i = 0; i < 4 && i < years.size(); ++i)
        labels.yearLabels[std::size_t(i)] = years.at(i);
    // Tooltips of the icon-only buttons; written for the desktop window, not catalog texts.
    // clang-format breaks Persian texts with non-joiners at every word.
    // clang-format off
    const PerLang<std::array<QString, 7>> tips{
        {QStringLiteral("Language"), QStringLiteral("Refresh (F5)"), QStringLiteral("Menu"),
         QStringLiteral("Previous month"), QStringLiteral("Next month"),
         QStringLiteral("No earlier month: the calendars go back no further"),
         QStringLiteral("No later month: the calendars go no further")},
        {QStringLiteral("زبان"), QStringLiteral("تازه‌سازی (F5)"), QStringLiteral("منو"),
         QStringLiteral("ماه قبل"), QStringLiteral("ماه بعد"),
         QStringLiteral("ماه قبلی نیست: تقویم‌ها از این عقب‌تر نمی‌روند"),
         QStringLiteral("ماه بعدی نیست: تقویم‌ها از این جلوتر نمی‌روند")},
        {QStringLiteral("اللغة"), QStringLiteral("تحديث (F5)"), QStringLiteral("القائمة"),
         QStringLiteral("الشهر السابق"), QStringLiteral("الشهر التالي"),
         QStringLiteral("لا شهر قبله: لا تعود التقاويم أبعد من ذلك"),
         QStringLiteral("لا شهر بعده: لا تتقدم التقاويم أبعد من ذلك")}};
    const PerLang<std::array<QString, 2>> notices{
        {QStringLiteral("The computer's clock says %1, outside the dates this calendar covers "
                        "(%2 to %3): %4 is shown instead."),
         QStringLiteral("This choice holds until the calendar is closed: the settings file cannot "
                        "be written, so it will not be remembered.")},
        {QStringLiteral("ساعت رایانه %1 را نشان می‌دهد که بیرون از بازهٔ "
                        "این تقویم (%2 تا %3) است؛ به جای آن %4 نمایش داده می‌شود."),
         QStringLiteral("این انتخاب تا بستن تقویم برقرار است: پروندهٔ تنظیمات "
                        "نوشتنی نیست، پس به خاطر سپرده نمی‌شود.")},
        {QStringLiteral("ساعة الحاسوب تشير إلى %1، وهو خارج نطاق هذا التقويم "
                        "(من %2 إلى %3)؛ يُعرض %4 بدلاً منه."),
         QStringLiteral("يسري هذا الاختيار حتى إغلاق التقويم: لا يمكن الكتابة "
                        "في ملف الإعدادات، لذا لن يُحفظ.")}};
    // clang-format on
    const std::array<QString, 2> notice = notices.lookup(lang).value_or(notices.enUS);
    labels.clockOutside = notice[0];
    labels.notRemembered = notice[1];
    const std::array<QString, 7> tip = tips.lookup(lang).value_or(tips.enUS);
    labels.languageTip = tip[0];
    labels.refreshTip = tip[1];
    labels.menuTip = tip[2];
    labels.previousTip = tip[3];
    labels.nextTip = tip[4];
    labels.noEarlierTip = tip[5];
    labels.noLaterTip = tip[6];
    return labels;
}
} // namespace

HomeLabels HomeLabels::forLanguage(QStringView lang)
{
    // The catalog is constant: each language's labels are looked up once per run.
    static const HomeLabels labels[] = {buildLabels(LangCode::enUS), buildLabels(LangCode::faIR),
                                        buildLabels(LangCode::ar)};
    if (lang == LangCode::enUS || lang == LangCode::faIR || lang == LangCode::ar)
        return labels[langIndex(lang)];
    return buildLabels(lang);
}

QString HomeTexts::clockOutside(QDate clock, QStringView lang)
{
    const QDate shown =
        std::clamp(clock, JalaliDate::firstGregorian(), JalaliDate::lastGregorian());
    // Qt's ISO form is empty for years past 9999, which a clock may well show.
    const auto iso = [lang](QDate date) {
        return digits(QStringLiteral("%1-%2-%3")
                          .arg(date.year(), 4, 10, QLatin1Char('0'))
                          .arg(date.month(), 2, 10, QLatin1Char('0'))
                          .arg(date.day(), 2, 10, QLatin1Char('0')),
                      lang);
    };
    return HomeLabels::forLanguage(lang).clockOutside.arg(
        iso(clock), iso(JalaliDate::firstGregorian()), iso(JalaliDate::lastGregorian()),
        iso(shown));
}

QString HomeTexts::tableTitle(CalendarId calendar, const MonthGrids& grids, QStringView lang)
{
    const bool en = lang == LangCode::enUS;
    switch (calendar) {
    case CalendarId::Orvel: {
        const OrvelHeader& h = grids.orvel.header;
        return digits((en ? h.monthEn : h.monthFaAr) + QStringLiteral("  ") +
                          QString::number(h.yahya) + QStringLiteral(" / ") +
                          QString::number(h.adam),
                      lang);
    }
    case CalendarId::Shamsi: {
        const ShamsiHeader& h = grids.shamsi.header;
        return digits(
            (en ? h.monthEn : h.monthFaAr) + QStringLiteral("  ") + QString::number(h.year), lang);
    }
    case CalendarId::Greg:
        break;
    default: {
        // Any other registered calendar: its month name and year, or its name alone before
        // its first day.
        const CalendarHeader h = grids.more.value(calendar).header;
        if (!h.date)
            return CalendarRegistry::standard().get(calendar).name().lookup(lang).value_or(
                QString());
        return digits(h.monthName.lookup(lang).value_or(QString()) + QStringLiteral("  ") +
                          QString::number(h.date->year),
                      lang);
    }
    }
    const QDate first = grids.greg.header.first;
    if (lang == LangCode::ar)
        return arabicMonth(first) + u' ' + yearOf(first, lang);
    // The locale's year-and-month form ("March 2024"; Farsi puts the month first too).
    return localeOf(lang).toString(first, u"MMMM") + u' ' + yearOf(first, lang);
}

namespace {
QStringList weekdaysIn(const QLocale& locale, QLocale::FormatType form)
{
    QStringList names;
    for (int day : {7, 1, 2, 3, 4, 5, 6}) // Qt counts Monday 1 .. Sunday 7
        names.append(locale.dayName(day, form));
    return names;
}
} // namespace

QStringList HomeTexts::weekdayNames(QStringView lang)
{
    return weekdaysIn(localeOf(lang),
                      lang == LangCode::faIR ? QLocale::LongFormat : QLocale::ShortFormat);
}

QList<QStringList> HomeTexts::weekdayNameForms(QStringView lang)
{
    const QLocale locale = localeOf(lang);
    QList<QStringList> forms{weekdayNames(lang)};
    // The common locale data abbreviates no Farsi or Arabic weekday (its short names are the
    // full ones); its next shorter form is the one letter Iranian and Arab wall calendars print.
    for (const QLocale::FormatType form : {QLocale::ShortFormat, QLocale::NarrowFormat}) {
        const QStringList names = weekdaysIn(locale, form);
        if (names != forms.constLast())
            forms.append(names);
    }
    return forms;
}

namespace {
QString gregYearHeader(const MonthGrids& grids, QStringView lang, const HomeLabels& labels)
{
    const QString year = yearOf(grids.greg.header.first, lang);
    if (lang == LangCode::ar)
        return u'(' + labels.yearLabels[2] + u' ' + year + u')';
    return u'(' + year + u' ' + labels.yearLabels[2] + u')';
}

QString shamsiYearHeader(const MonthGrids& grids, QStringView lang, const HomeLabels& labels)
{
    const QString year = QString::number(grids.shamsi.header.year);
    if (lang == LangCode::enUS)
        return u'(' + year + u' ' + labels.yearLabels[3] + u')';
    return digits(u'(' + labels.yearLabels[3] + u' ' + year + u')', lang);
}

QString orvelYearHeader(const MonthGrids& grids, QStringView lang, const HomeLabels& labels)
{
    const QString yahya = QString::number(grids.orvel.header.yahya);
    const QString adam = QString::number(grids.orvel.header.adam);
    if (lang == LangCode::enUS)
        return u'(' + yahya + u' ' + labels.yearLabels[1] + QStringLiteral(")(") + adam + u' ' +
               labels.yearLabels[0] + u')';
    return digits(u'(' + labels.yearLabels[1] + u' ' + adam + QStringLiteral(")(") +
                      labels.yearLabels[0] + u' ' + yahya + u')',
                  lang);
}
} // namespace

QString HomeTexts::yearEquivalent(const CellRecord& record, const MonthGrids& grids,
                                  QStringView lang)
{
    const HomeLabels labels = HomeLabels::forLanguage(lang);
    switch (record.kind.value_or(CellKind::g)) {
    case CellKind::m:
    case CellKind::mp:
        return gregYearHeader(grids, lang, labels) + shamsiYearHeader(grids, lang, labels);
    case CellKind::s:
        return gregYearHeader(grids, lang, labels) + orvelYearHeader(grids, lang, labels);
    case CellKind::g:
    case CellKind::h:
        break;
    }
    return shamsiYearHeader(grids, lang, labels) + orvelYearHeader(grids, lang, labels);
}

namespace {
struct NameAndDay
{
    QString name;
    QString day;
};

NameAndDay nameAndDay(CalendarId calendar, QDate date, const MonthGrids& grids, QStringView lang)
{
    const int index = langIndex(lang);
    const CellRecord cell = grids.grid(calendar).value(date);
    QStringList names;
    switch (calendar) {
    case CalendarId::Orvel:
        if (cell.kind == CellKind::mp)
            names = {QStringLiteral("Panja"), QStringLiteral("پنجه"), QStringLiteral("بنجه")};
        else
            names = {grids.orvel.header.monthEn, grids.orvel.header.monthFaAr,
                     grids.orvel.header.monthFaAr};
        break;
    case CalendarId::Shamsi:
        names = {grids.shamsi.header.monthEn, grids.shamsi.header.monthFaAr,
                 grids.shamsi.header.monthFaAr};
        break;
    case CalendarId::Greg:
        names = {localeOf(LangCode::enUS).toString(date, u"MMM"),
                 localeOf(LangCode::faIR).toString(date, u"MMM"), arabicMonth(date)};
        break;
    default: {
        const LangText n = grids.more.value(calendar).header.monthName;
        names = {n.enUS, n.faIR, n.ar};
        break;
    }
    }
    return {names.at(index), cell.dayText};
}
} // namespace

QString HomeTexts::getDateEqu(const CellRecord& record, const MonthGrids& grids, QStringView lang)
{
    CalendarId first = CalendarId::Orvel;
    CalendarId second = CalendarId::Shamsi;
    switch (record.kind.value_or(CellKind::g)) {
    case CellKind::s:
        second = CalendarId::Greg;
        break;
    case CellKind::m:
    case CellKind::mp:
        first = CalendarId::Greg;
        break;
    case CellKind::g:
    case CellKind::h:
        break;
    }
    const NameAndDay a = nameAndDay(first, record.date, grids, lang);
    const NameAndDay b = nameAndDay(second, record.date, grids, lang);
    if (lang == LangCode::enUS)
        return a.name + u' ' + a.day + QStringLiteral(" = ") + b.name + u' ' + b.day;
    const QString two(2, u' ');
    if (lang == LangCode::faIR)
        return digits(two + a.name + two + a.day + QStringLiteral("  =  ") + b.name + two + b.day +
                          two,
                      lang);
    return digits(
        two + a.name + u' ' + a.day + QStringLiteral("  =  ") + b.name + u' ' + b.day + two, lang);
}

QString HomeTexts::spokenList(const QStringList& parts, QStringView lang)
{
    // Farsi and Arabic separate the items of a list with the Arabic comma (U+060C).
    return parts.join(lang == LangCode::enUS ? QStringLiteral(", ") : QStringLiteral("، "));
}

QString HomeTexts::cellAccessibleName(const CellRecord& record, CalendarId calendar,
                                      const MonthGrids& grids, const QList<LangText>& items,
                                      QStringView lang)
{
    const QString weekday = localeOf(lang).dayName(record.date.dayOfWeek(), QLocale::LongFormat);
    QString date;
    if (record.isDayCell()) {
        // The catalog's names carry blanks for the titles' layout; a name read aloud has none.
        const NameAndDay own = nameAndDay(calendar, record.date, grids, lang);
        const QString name = own.name.trimmed();
        date = lang == LangCode::enUS ? name + u' ' + own.day : digits(own.day + u' ' + name, lang);
    } else {
        // A filler belongs to no month of the table: its Gregorian date with the year, without
        // a second weekday, and in Arabic with the month names the rest of the screen uses.
        const QDate d = record.date;
        const QString day = QString::number(d.day());
        const QString year = yearOf(d, LangCode::enUS);
        if (lang == LangCode::enUS)
            date = localeOf(lang).monthName(d.month()) + u' ' + day + QStringLiteral(", ") + year;
        else if (lang == LangCode::ar)
            date = digits(day + u' ' + arabicMonth(d).trimmed() + u' ' + year, lang);
        else
            date = digits(day + u' ' + localeOf(lang).monthName(d.month()) + u' ' + year, lang);
    }
    QStringList parts{weekday, date};
    for (const LangText& item : items)
        parts.append(item.lookup(lang).value_or(item.enUS).trimmed());
    return spokenList(parts, lang);
}
