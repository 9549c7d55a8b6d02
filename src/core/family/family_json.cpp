// SPDX-License-Identifier: GPL-3.0-or-later
#include "family/family_json.h"

#include "family/family_store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

QJsonObject FamilyJson::of(const FamilyDate& date)
{
    // "original" repeats the day in the calendar it was given in, so readDate can check it against
    // "date". toCalendar needs date.date inside FamilyCalendar's range.
    const CalendarDate original = FamilyCalendar::toCalendar(date.given, date.date);
    return {{QStringLiteral("id"), date.id},
            {QStringLiteral("name"), date.name},
            {QStringLiteral("kind"), familyKindName(date.kind)},
            {QStringLiteral("date"), date.date.toString(Qt::ISODate)},
            {QStringLiteral("given"), calendarKey(date.given)},
            {QStringLiteral("keep"), calendarKey(date.keep)},
            {QStringLiteral("original"),
             QJsonObject{{QStringLiteral("calendar"), calendarKey(date.given)},
                         {QStringLiteral("year"), original.year},
                         {QStringLiteral("month"), original.month},
                         {QStringLiteral("day"), original.day}}}};
}

QByteArray FamilyJson::write(const QList<FamilyDate>& dates)
{
    QJsonArray list;
    for (const FamilyDate& date : dates)
        list.append(of(date));
    const QJsonObject root{{QStringLiteral("format"), kFormat},
                           {QStringLiteral("version"), kVersion},
                           {QStringLiteral("dates"), list}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

namespace {
// Gives the date or a phrase that read() prefixes with "date N", so a problem reads as "date 3 has
// no name".
std::variant<FamilyDate, QString> readDate(const QJsonValue& value)
{
    if (!value.isObject())
        return QStringLiteral("is not an object");
    const QJsonObject object = value.toObject();
    const QJsonValue name = object.value(QStringLiteral("name"));
    if (!name.isString())
        return QStringLiteral("has no name");
    // A missing or non-string "kind" reads as an empty string, which familyKindFromName rejects
    // because it matches only the exact names.
    const auto kind = familyKindFromName(object.value(QStringLiteral("kind")).toString());
    if (!kind)
        return QStringLiteral("has no kind birth, death, wedding or other");
    const auto given = familyCalendarFromKey(object.value(QStringLiteral("given")).toString());
    const auto keep = familyCalendarFromKey(object.value(QStringLiteral("keep")).toString());
    if (!given || !keep)
        return QStringLiteral("has no calendars orvel, shamsi or greg in \"given\" and \"keep\"");
    const QString text = object.value(QStringLiteral("date")).toString();
    const QDate day = QDate::fromString(text, Qt::ISODate);
    // Exactly YYYY-MM-DD: Qt also reads forms with a time or a sign.
    if (text.size() != 10 || !day.isValid())
        return QStringLiteral("has no date YYYY-MM-DD");
    // The id is always 0: the file's "id" is not read, so an imported date is new to the store.
    FamilyDate date{0, name.toString(), *kind, day, *given, *keep};
    // The store's own checks run before "original" is compared, so their problem is the one
    // reported.
    if (const auto problem = FamilyDates::check(date))
        return *problem;
    // The day as given, when present, must be the same day: a file edited by hand that changed
    // one and not the other would otherwise bring the wrong day in silently.
    const QJsonValue original = object.value(QStringLiteral("original"));
    // A missing "original" is accepted. One that is not an object reads as an empty object whose
    // missing fields give -1 and an empty calendar, so it is rejected.
    if (!original.isUndefined()) {
        const QJsonObject o = original.toObject();
        const CalendarDate expected = FamilyCalendar::toCalendar(*given, day);
        const CalendarDate written{o.value(QStringLiteral("year")).toInt(-1),
                                   o.value(QStringLiteral("month")).toInt(-1),
                                   o.value(QStringLiteral("day")).toInt(-1)};
        if (o.value(QStringLiteral("calendar")).toString() != calendarKey(*given) ||
            written != expected)
            return QStringLiteral("gives an \"original\" day that is not its \"date\"");
    }
    return date;
}
} // namespace

std::variant<QList<FamilyDate>, QString> FamilyJson::read(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("not JSON (%1 at byte %2)")
            .arg(error.errorString())
            .arg(error.offset);
    const QJsonObject root = document.object();
    // document.object() on an array document gives an empty object, so its empty "format" also
    // fails this check.
    if (!document.isObject() || root.value(QStringLiteral("format")).toString() != kFormat)
        return QStringLiteral("not a file of family dates (its \"format\" is not \"%1\")")
            .arg(kFormat);
    const QJsonValue version = root.value(QStringLiteral("version"));
    // The version must be a whole number of at least 1. A string "1" fails isDouble, and 1.5 fails
    // because it differs from its integer reading.
    if (!version.isDouble() || version.toDouble() != double(version.toInt()) || version.toInt() < 1)
        return QStringLiteral("no \"version\" number");
    // Older or equal versions are read. A newer one is refused as a whole rather than partly read.
    if (version.toInt() > kVersion)
        return QStringLiteral("written by a newer version (format version %1; this one reads %2)")
            .arg(version.toInt())
            .arg(kVersion);
    const QJsonValue list = root.value(QStringLiteral("dates"));
    if (!list.isArray())
        return QStringLiteral("no \"dates\" list");
    QList<FamilyDate> dates;
    const QJsonArray array = list.toArray();
    // The first bad entry stops the read and no partial list is returned. Its message counts from
    // 1, so the entry at i = 2 is "date 3".
    for (qsizetype i = 0; i < array.size(); ++i) {
        auto date = readDate(array.at(i));
        if (const QString* problem = std::get_if<QString>(&date))
            return QStringLiteral("date %1 %2").arg(i + 1).arg(*problem);
        dates.append(std::get<FamilyDate>(date));
    }
    return dates;
}
