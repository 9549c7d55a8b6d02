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
    return {QStringLiteral("Find a feast"), QStringLiteral("جستجوی عید"),
            QStringLiteral("البحث عن عيد")};
}
inline LangText calendar()
{
    return {QStringLiteral("Calendar"), QStringLiteral("تقویم"), QStringLiteral("التقويم")};
}
inline LangText orvel()
{
    return {QStringLiteral("Orvel"), QStringLiteral("اورفل"), QStringLiteral("الاورفل")};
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
inline LangText noMatch()
{
    return {QStringLiteral("No occasion has that in its name."),
            QStringLiteral("هیچ مناسبتی چنین نامی ندارد."),
            QStringLiteral("لا توجد مناسبة بهذا الاسم.")};
}
} // namespace DateDialogTexts
