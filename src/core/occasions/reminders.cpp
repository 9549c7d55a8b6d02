// SPDX-License-Identifier: GPL-3.0-or-later
#include "occasions/reminders.h"

#include "calendars/solar_hijri.h"
#include "text/local_number.h"
#include "text/locale_names.h"
#include "text/orvel_equivalent.h"

#include <QRegularExpression>
#include <algorithm>

QString Reminders::id(const Occasion& occasion)
{
    // Date first, then the kind's one-word name, then the trimmed English text: "20240320-feasts-"
    // followed by key(). No language-dependent text enters the id.
    return occasion.date.toString(u"yyyyMMdd") + u'-' + occasionKindName(occasion.kind) + u'-' +
           occasion.key();
}

QList<DueReminder> Reminders::due(const QDateTime& now, const QList<Occasion>& occasions,
                                  const QList<OccasionKind>& kinds, QTime at,
                                  const QSet<QString>& shown)
{
    QList<DueReminder> result;
    const QDate today = now.date();
    for (const Occasion& occasion : occasions) {
        // Kinds not chosen are skipped before any date check.
        if (!kinds.contains(occasion.kind))
            continue;
        // Compared as local wall-clock readings, date first: a reminder set for 18:00 comes at
        // 18:00 whatever the offset of that evening, and a clock change moves nothing.
        const QDate eve = occasion.date.addDays(-1);
        // The window runs from `at` on the eve to the end of the occasion's day. For an occasion
        // on 2024-03-21 with `at` 18:00: at 17:59 on the 20th it is skipped, at 18:00 it is due
        // with today false, any time on the 21st it is due with today true, and on the 22nd it is
        // skipped.
        if (today > occasion.date || today < eve || (today == eve && now.time() < at))
            continue;
        const QString key = id(occasion);
        // Ids already in `shown` are dropped, so repeated calls with a growing `shown` announce
        // each reminder once.
        if (shown.contains(key))
            continue;
        result.append({occasion, key, today == occasion.date});
    }
    return result;
}

QList<Occasion> Reminders::around(QDate today)
{
    QList<Occasion> list;
    // Tomorrow's occasions are announced tonight; on the last supported day there is none.
    const QDate last = std::min(today.addDays(1), JalaliDate::lastGregorian());
    const QMap<QDate, QList<Occasion>> days = Occasions::between(today, last);
    for (const QList<Occasion>& day : days)
        list += day;
    return list;
}

QString Reminders::dayTitle(QDate day, bool today, QStringView code)
{
    // Farsi's Gregorian month in its stand-alone form (no year follows); Arabic's as the catalog
    // names it everywhere else (the Levantine names).
    const QString month = code == LangCode::ar
                              ? LocaleNames::arabicGregorianMonth(day.month()).trimmed()
                              : LocaleNames::localeOf(code).standaloneMonthName(day.month());
    const LangText pattern =
        today ? LangText{QStringLiteral("Today, %1 %2"), QStringLiteral("امروز، %1 %2"),
                         QStringLiteral("اليوم، %1 %2")}
              : LangText{QStringLiteral("Tomorrow, %1 %2"), QStringLiteral("فردا، %1 %2"),
                         QStringLiteral("غدًا، %1 %2")};
    // The day number is first turned into the language's digits, then fills %1; the month name
    // fills %2.
    return pattern.lookup(code).value_or(QString()).arg(
        LocalNum::convertEntoFaAr(QString::number(day.day()), code), month);
}

QList<Reminders::Notice> Reminders::notices(const QList<DueReminder>& due, QStringView code,
                                            const QList<OwnReminder>& own)
{
    QMap<QDate, Notice> byDay;
    // The first add for a day fills the notice's header fields from that call's `today`; later
    // adds for the same day only append a newline and their text. The text is simplified, so each
    // reminder stays on one line.
    const auto add = [&](QDate day, bool today, const QString& id, const QString& text) {
        Notice& notice = byDay[day];
        if (notice.ids.isEmpty()) {
            notice.day = day;
            notice.today = today;
            notice.summary = dayTitle(notice.day, notice.today, code);
            notice.openLabel = LangText{QStringLiteral("Open the day"),
                                        QStringLiteral("باز کردن روز"), QStringLiteral("فتح اليوم")}
                                   .lookup(code)
                                   .value_or(QString());
            notice.appName = title(code);
        } else {
            notice.body += u'\n';
        }
        notice.body += text.simplified();
        notice.ids.append(id);
    };
    // Occasion::textIn gives the catalog's texts in logical order already: the service lays the
    // text out itself.
    for (const DueReminder& reminder : due)
        add(reminder.occasion.date, reminder.today, reminder.id, reminder.occasion.textIn(code));
    for (const OwnReminder& reminder : own)
        add(reminder.day, reminder.today, reminder.id, reminder.text);
    return byDay.values();
}

QString Reminders::announcement(const Occasion& occasion, bool today, QStringView code)
{
    return announcement(occasion.textIn(code), today, code);
}

QString Reminders::announcement(const QString& text, bool today, QStringView code)
{
    // Farsi and Arabic in logical order: the notification service lays the text out itself.
    const LangText pattern =
        today ? LangText{QStringLiteral("Today: %1"), QStringLiteral("امروز: %1"),
                         QStringLiteral("اليوم: %1")}
              : LangText{QStringLiteral("Tomorrow: %1"), QStringLiteral("فردا: %1"),
                         QStringLiteral("غدًا: %1")};
    // simplified() also collapses blank runs inside the text, not only the outer ones.
    return pattern.lookup(code).value_or(QString()).arg(text.simplified());
}

QString Reminders::title(QStringView code)
{
    return LocaleNames::applicationName(code);
}

QString Reminders::icalTrigger(QTime at)
{
    // Minutes from `at` to the next midnight, the all-day event's start; seconds are ignored. E.g.
    // 18:30 gives 1440 − 1110 = 330, that is "-PT5H30M".
    const int minutes = 24 * 60 - (at.hour() * 60 + at.minute());
    // Only 00:00 reaches a full 1440 minutes.
    if (minutes == 24 * 60)
        return QStringLiteral("-P1D");
    QString trigger = QStringLiteral("-PT");
    // A part that is zero is left out: 23:15 gives 45 minutes and "-PT45M", 18:00 gives "-PT6H".
    if (minutes / 60 > 0)
        trigger += QString::number(minutes / 60) + u'H';
    if (minutes % 60 > 0)
        trigger += QString::number(minutes % 60) + u'M';
    return trigger;
}

std::optional<QTime> Reminders::parseTime(QStringView text)
{
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,2}):([0-9]{2})$"));
    // Outer blanks are trimmed and the digits made ASCII before matching, so the pattern sees only
    // ASCII digits and a colon.
    const QRegularExpressionMatch match =
        form.match(LocalNum::typedToAscii(text.trimmed().toString()));
    if (!match.hasMatch())
        return std::nullopt;
    const int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
    // One or two hour digits pass the pattern, so "7:05" is 07:05; "24:00" and "12:60" match it
    // but fail this range check.
    if (hour > 23 || minute > 59)
        return std::nullopt;
    return QTime(hour, minute);
}
