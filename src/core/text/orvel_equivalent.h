// SPDX-License-Identifier: GPL-3.0-or-later
// The catalog of every interface text in English, Farsi and Arabic.
//
// Texts are kept exactly as written, with their leading, trailing and doubled blanks and their
// line breaks: the blanks pad drop-down items and menus, and the English feast texts double as
// the identity of an event (documents are looked up by them, trimmed). Farsi and Arabic texts
// keep their punctuation in display order because the layout is never mirrored.
#pragma once

#include "text/lang_text.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

// Date-entry rules of the date forms: "g" for a Gregorian date, "s" for a Solar one.
struct AlertConvertMsg
{
    QString g;
    QString s;
    friend bool operator==(const AlertConvertMsg&, const AlertConvertMsg&) = default;
};

// A feast is one three-language text, or a list of them for feasts of several days.
using FeastValue = std::variant<LangText, QList<LangText>>;

struct FeastEntry
{
    QString key;
    FeastValue value;
};

// Ticker names for groups of days and the ticker's lead-in.
struct ScrollingText
{
    LangText panja;
    LangText dehvaRaba;
    LangText shushian;
    LangText next;
};

// The at/after choice of the birth time and the word put before the end of a two-hour period.
struct BirthTimeSelector
{
    QStringList atAfter; // 0: exactly at the hour, 1: after it
    QString before;
    friend bool operator==(const BirthTimeSelector&, const BirthTimeSelector&) = default;
};

class OrvelEqu
{
public:
    // Titles, captions and short messages.
    static LangText calendarTitle();
    static std::optional<QString> helpTitle(QStringView code);
    static std::optional<QString> backBtn(QStringView code);
    static std::optional<QString> alertOk(QStringView code);
    static std::optional<QString> alertTtitle(QStringView code);
    static std::optional<AlertConvertMsg> alertConvertMsg(QStringView code);
    static std::optional<QString> selectOccasion(QStringView code);
    static std::optional<QString> mulwashaTitle(QStringView code);
    static std::optional<QString> mulwashaMale(QStringView code);
    static std::optional<QString> mulwashaFemale(QStringView code);
    static std::optional<QString> findBut(QStringView code);
    static std::optional<QString> birthLabel(QStringView code);
    static std::optional<QString> motherLabel(QStringView code);
    static std::optional<QString> timeLabel(QStringView code);
    static std::optional<QString> mulwashalError(QStringView code);
    static std::optional<QString> donotUseMelvash(QStringView code);

    // Positional lists: callers index them directly.
    static std::optional<QStringList> dateLabel(QStringView code);
    static std::optional<QStringList> chooseYear(QStringView code);
    static std::optional<QStringList> yearLabel(QStringView code);
    static std::optional<QStringList> convertDate(QStringView code);
    static std::optional<QStringList> convertDateLabel(QStringView code);
    static std::optional<QStringList> selectCalendar(QStringView code);
    static std::optional<QStringList> calendarDisplay(QStringView code);
    static std::optional<QStringList> orvelYearEvents(QStringView code);
    static std::optional<QStringList> orvelYearEventsLable(QStringView code);
    static std::optional<QStringList> boyGirl(QStringView code);
    // Drawer items by index: 0 English, 1 Farsi, 2 Arabic. Precondition: 0 <= index <= 2.
    static QStringList menuDrop(int index);

    // Calendar month names.
    static std::optional<QString> changeMonthFormate(QStringView englishMonthName);
    // Precondition: 1 <= month <= 12.
    static QString jalaliMonth(int month);
    static QStringList orvelMonthNameEn();
    static QStringList orvelMonthNameFa();

    // Feasts and special days.
    static QList<FeastEntry> orvelFeast();
    // The text of a feast by key, at `position` for feasts of several days.
    static std::optional<LangText> feastText(QStringView key, int position = 0);
    static OneRecordList orvelLightMbattal();
    static OneRecordList orvelHeavyMbattal();
    static OneRecordList orvelFirstMonth();
    static OneRecordList orvelFeastName();
    static ScrollingText scrollingText();

    // Inline helps of the Mulwasha screen: 0 title, 1 body.
    static std::optional<QStringList> inLineHelpMonth(QStringView code);
    static std::optional<QStringList> inLineHelpMother(QStringView code);
    static std::optional<QStringList> inLineHelpTime(QStringView code);

    // Centre-left for English, centre-right for Farsi and Arabic.
    static std::optional<Qt::Alignment> myAlignment(QStringView code);

    // Mulwasha vocabulary. Positions are part of the Mulwasha rule: never reorder.
    static QStringList maleMulwashaEn();
    static QStringList maleMulwashaFa();
    static QStringList femaleMulwashaEn();
    static QStringList femaleMulwashaFa();
    static QStringList birthMonthNameEn();
    static QStringList birthMonthNameFa();
    static QStringList birthMonthNameAr();
    static QStringList birthTimeEn();
    static QStringList birthTimeFa();
    static BirthTimeSelector birthTimeSelectorEn();
    static BirthTimeSelector birthTimeSelectorFa();
    static BirthTimeSelector birthTimeSelectorAr();
    // 0 English, 1 Farsi, 2 Arabic: a placeholder, the twelve signs, then the caption.
    // Precondition: 0 <= index <= 2.
    static QStringList Talea(int index);
};
