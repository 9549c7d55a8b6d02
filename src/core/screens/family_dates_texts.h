// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the family-dates screen that the catalog and the family texts do not hold. Farsi
// and Arabic in logical order: the screen lays them out with the toolkit's bidirectional rules.
#pragma once

#include "text/lang_text.h"

// Farsi and Arabic lines are broken by hand: the formatter counts their letters as bytes.
// clang-format off
namespace FamilyDatesTexts {
inline LangText add()
{
    return {QStringLiteral("Add"), QStringLiteral("افزودن"), QStringLiteral("إضافة")};
}
inline LangText edit()
{
    return {QStringLiteral("Edit"), QStringLiteral("ویرایش"), QStringLiteral("تعديل")};
}
inline LangText remove()
{
    return {QStringLiteral("Remove"), QStringLiteral("حذف"), QStringLiteral("حذف")};
}
inline LangText undo()
{
    return {QStringLiteral("Undo"), QStringLiteral("بازگردانی"), QStringLiteral("تراجع")};
}
inline LangText save()
{
    return {QStringLiteral("Save"), QStringLiteral("ذخیره"), QStringLiteral("حفظ")};
}
inline LangText name()
{
    return {QStringLiteral("Name"), QStringLiteral("نام"), QStringLiteral("الاسم")};
}
inline LangText kind()
{
    return {QStringLiteral("Kind"), QStringLiteral("نوع"), QStringLiteral("النوع")};
}
inline LangText givenIn()
{
    return {QStringLiteral("Date given in"), QStringLiteral("تقویم تاریخ"),
            QStringLiteral("تقويم التاريخ")};
}
inline LangText keep()
{
    return {QStringLiteral("Anniversaries follow"), QStringLiteral("سالگرد به تقویم"),
            QStringLiteral("الذكرى حسب تقويم")};
}
inline LangText list()
{
    return {QStringLiteral("Family dates by next anniversary"),
            QStringLiteral("روزهای خانوادگی به ترتیب سالگرد بعدی"),
            QStringLiteral("المناسبات العائلية حسب الذكرى التالية")};
}
inline LangText empty()
{
    return {QStringLiteral("No family dates yet. Add a birth, a remembrance or a wedding and its anniversaries are marked in the month tables."),
            QStringLiteral("هنوز روز خانوادگی‌ای نیست. تولد، سالگرد درگذشت یا ازدواجی بیفزایید تا سالگردهایش در جدول‌های ماه نشان داده شود."),
            QStringLiteral("لا توجد مناسبات عائلية بعد. أضف ميلادًا أو ذكرى وفاة أو زواجًا لتظهر ذكراه في جداول الأشهر.")};
}
inline LangText nameEmpty()
{
    return {QStringLiteral("Type a name."), QStringLiteral("نامی بنویسید."),
            QStringLiteral("اكتب اسمًا.")};
}
// %1: the longest name, in the language's digits.
inline LangText nameTooLong()
{
    return {QStringLiteral("The name is longer than %1 characters."),
            QStringLiteral("نام بیش از %1 نویسه است."), QStringLiteral("الاسم أطول من %1 حرفًا.")};
}
inline LangText nameControl()
{
    return {
        QStringLiteral("The name holds a character that cannot be stored (a tab or a line break)."),
        QStringLiteral("نام نویسه‌ای دارد که نگه‌داشتنی نیست (جهش یا سطر تازه)."),
        QStringLiteral("في الاسم حرف لا يمكن حفظه (جدولة أو سطر جديد).")};
}
// %1: the name as typed.
inline LangText removed()
{
    return {QStringLiteral("“%1” removed."), QStringLiteral("«%1» حذف شد."),
            QStringLiteral("حُذف «%1».")};
}
// %1: the store's file, %2: what is wrong with it.
inline LangText storeRefused()
{
    return {QStringLiteral("The family dates cannot be read from %1, which was left as it is: %2. The rest of the calendar works as usual."),
            QStringLiteral("روزهای خانوادگی از پرونده %1 خوانده نمی‌شود و پرونده دست‌نخورده ماند: %2. باقی تقویم مانند همیشه کار می‌کند."),
            QStringLiteral("تعذّرت قراءة المناسبات العائلية من الملف %1، وقد تُرك كما هو: %2. يعمل باقي التقويم كالمعتاد.")};
}
// %1: what went wrong, naming the file.
inline LangText notSaved()
{
    return {QStringLiteral("The change was not saved: %1"), QStringLiteral("تغییر ذخیره نشد: %1"),
            QStringLiteral("لم يُحفظ التغيير: %1")};
}
inline LangText today()
{
    return {QStringLiteral("Today"), QStringLiteral("امروز"), QStringLiteral("اليوم")};
}
inline LangText tomorrow()
{
    return {QStringLiteral("Tomorrow"), QStringLiteral("فردا"), QStringLiteral("غدًا")};
}
inline LangText noneAhead()
{
    return {QStringLiteral("No anniversary within the supported dates"),
            QStringLiteral("سالگردی در بازهٔ تاریخ‌ها نیست"),
            QStringLiteral("لا ذكرى ضمن التواريخ المدعومة")};
}
} // namespace FamilyDatesTexts
// clang-format on
