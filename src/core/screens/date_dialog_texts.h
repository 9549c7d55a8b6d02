// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the go-to-date and find-a-feast dialogs and of their drawer entries. Farsi and
// Arabic in logical order: these dialogs lay text out with the toolkit's own bidirectional rules.
#pragma once

#include "text/lang_text.h"

namespace DateDialogTexts {
inline LangText goToDate()
{
    return {QStringLiteral("Go to a date"), QStringLiteral("رفتن به تاریخ"),
            QStringLiteral("الانتقال إلى تاريخ")};
}
inline LangText findFeast()
{
    // An occasion: it finds the first days of the months and the Mbattal days too.
    return {QStringLiteral("Find an occasion"), QStringLiteral("جستجوی مناسبت"),
            QStringLiteral("البحث عن مناسبة")};
}
inline LangText calendar()
{
    return {QStringLiteral("Calendar"), QStringLiteral("تقویم"), QStringLiteral("التقويم")};
}
inline LangText day()
{
    return {QStringLiteral("Day"), QStringLiteral("روز"), QStringLiteral("اليوم")};
}
inline LangText month()
{
    return {QStringLiteral("Month"), QStringLiteral("ماه"), QStringLiteral("الشهر")};
}
inline LangText yahyaYear()
{
    return {QStringLiteral("Year (Yahya era)"), QStringLiteral("سال (یحیی)"),
            QStringLiteral("السنة (يحيى)")};
}
inline LangText year()
{
    return {QStringLiteral("Year"), QStringLiteral("سال"), QStringLiteral("السنة")};
}
inline LangText go()
{
    return {QStringLiteral("Go"), QStringLiteral("برو"), QStringLiteral("انتقال")};
}
inline LangText cancel()
{
    return {QStringLiteral("Cancel"), QStringLiteral("انصراف"), QStringLiteral("إلغاء")};
}
inline LangText nameHint()
{
    return {QStringLiteral("Part of a name, in any language"),
            QStringLiteral("بخشی از نام، به هر زبان"), QStringLiteral("جزء من الاسم، بأي لغة")};
}
// Screen-reader names of the find dialog's field's clear button and of its list.
inline LangText clear()
{
    return {QStringLiteral("Clear"), QStringLiteral("پاک کردن"), QStringLiteral("مسح")};
}
inline LangText matches()
{
    return {QStringLiteral("Occasions found"),
            QStringLiteral("مناسبت‌های پیداشده"),
            QStringLiteral("المناسبات التي وُجدت")};
}
inline LangText noMatch()
{
    return {QStringLiteral("No occasion has that in its name."),
            QStringLiteral("هیچ مناسبتی چنین نامی ندارد."),
            QStringLiteral("لا توجد مناسبة بهذا الاسم.")};
}
// The find dialog's heading before anything is typed, over the next occasions from the
// selected day.
inline LangText coming()
{
    return {QStringLiteral("Coming occasions"), QStringLiteral("مناسبت‌های پیش رو"),
            QStringLiteral("المناسبات القادمة")};
}
// Under a match that has no date left: the supported dates end on 19 March 3799.
// clang-format breaks Persian texts with non-joiners at every word.
// clang-format off
inline LangText noDateLeft()
{
    return {QStringLiteral("No date left: the calendars end on 19 March 3799."),
            QStringLiteral("تاریخی نمانده است: تقویم‌ها در ۱۹ مارس ۳۷۹۹ به پایان می‌رسند."),
            QStringLiteral("لم يبق تاريخ: تنتهي التقاويم في ١٩ مارس ٣٧٩٩.")};
}
// clang-format on
} // namespace DateDialogTexts

// The save-a-year dialog.
namespace SaveYearTexts {
inline LangText title()
{
    return {QStringLiteral("Save a year's calendar"), QStringLiteral("ذخیره تقویم یک سال"),
            QStringLiteral("حفظ تقويم سنة")};
}
inline LangText year()
{
    return {QStringLiteral("Year"), QStringLiteral("سال"), QStringLiteral("السنة")};
}
inline LangText kinds()
{
    return {QStringLiteral("Occasions"), QStringLiteral("مناسبت‌ها"),
            QStringLiteral("المناسبات")};
}
inline LangText language()
{
    return {QStringLiteral("Language"), QStringLiteral("زبان"), QStringLiteral("اللغة")};
}
inline LangText remind()
{
    return {QStringLiteral("Remind the evening before at"),
            QStringLiteral("یادآوری در شب قبل، ساعت"),
            QStringLiteral("التذكير مساء اليوم السابق، الساعة")};
}
// The time field's placeholder: %1 is an example time in the language's digits.
inline LangText optionalTime()
{
    return {QStringLiteral("Optional, e.g. %1"), QStringLiteral("اختیاری، مثلاً %1"),
            QStringLiteral("اختياري، مثلًا %1")};
}
inline LangText file()
{
    return {QStringLiteral("File"), QStringLiteral("پرونده"), QStringLiteral("الملف")};
}
inline LangText choose()
{
    // The right-to-left mark keeps the ellipsis at the reading end in a left-to-right paragraph
    // too, as the print labels do.
    return {QStringLiteral("Choose…"), QStringLiteral("انتخاب…\u200F"),
            QStringLiteral("اختيار…\u200F")};
}
inline LangText save()
{
    return {QStringLiteral("Save"), QStringLiteral("ذخیره"), QStringLiteral("حفظ")};
}
inline LangText badYear()
{
    return {QStringLiteral("Enter a year from %1 to %2."),
            QStringLiteral("سالی از %1 تا %2 بنویسید."), QStringLiteral("اكتب سنة من %1 إلى %2.")};
}
inline LangText noKind()
{
    return {QStringLiteral("Choose at least one kind of occasion."),
            QStringLiteral("دست‌کم یک نوع مناسبت را انتخاب کنید."),
            QStringLiteral("اختر نوعًا واحدًا من المناسبات على الأقل.")};
}
inline LangText badTime()
{
    return {QStringLiteral("Enter the time as HH:MM, from 00:00 to 23:59, or leave it empty."),
            QStringLiteral("ساعت را به شکل ۱۸:۰۰ بنویسید، یا خالی بگذارید."),
            QStringLiteral("اكتب الوقت بالشكل ١٨:٠٠، أو اتركه فارغًا.")};
}
inline LangText noFile()
{
    return {QStringLiteral("Choose the file to save to."),
            QStringLiteral("پرونده‌ای برای ذخیره انتخاب کنید."),
            QStringLiteral("اختر الملف الذي يُحفظ فيه.")};
}
inline LangText cannotWrite()
{
    return {QStringLiteral("The file could not be written (%1). Nothing was changed."),
            QStringLiteral("پرونده نوشته نشد (%1). چیزی تغییر نکرد."),
            QStringLiteral("تعذّرت كتابة الملف (%1). لم يتغير شيء.")};
}
inline LangText close()
{
    return {QStringLiteral("Close"), QStringLiteral("بستن"), QStringLiteral("إغلاق")};
}
inline LangText saved()
{
    return {QStringLiteral("Saved."), QStringLiteral("ذخیره شد."), QStringLiteral("تم الحفظ.")};
}
} // namespace SaveYearTexts
