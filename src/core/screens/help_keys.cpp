// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/help_keys.h"

// Builds a new list on each call, so callers may change their copy freely; the help screen shows
// the entries in this order. Each description holds English, Farsi and Arabic texts in that order,
// as the strings show. The F5 and Home entries both lead back to today. The Page Up / Page Down
// entry's text names both its month and year roles, so a key's text must change wherever its
// binding does.
QList<HelpKey> HelpKeys::all()
{
    // clang-format off
    return {
        {QStringLiteral("Ctrl+G"), {QStringLiteral("Go to a date"), QStringLiteral("رفتن به تاریخ"), QStringLiteral("الانتقال إلى تاريخ")}},
        {QStringLiteral("Ctrl+F"), {QStringLiteral("Find a feast"), QStringLiteral("جستجوی عید"), QStringLiteral("البحث عن عيد")}},
        {QStringLiteral("Ctrl+P"), {QStringLiteral("Print the month or the year"), QStringLiteral("چاپ ماه یا سال"), QStringLiteral("طباعة الشهر أو السنة")}},
        {QStringLiteral("Ctrl+Y"), {QStringLiteral("Year at a glance"), QStringLiteral("سال در یک نگاه"), QStringLiteral("السنة في لمحة")}},
        {QStringLiteral("F1"), {QStringLiteral("Help"), QStringLiteral("راهنما"), QStringLiteral("مساعدة")}},
        {QStringLiteral("F5"), {QStringLiteral("Refresh: back to today"), QStringLiteral("تازه‌سازی: بازگشت به امروز"), QStringLiteral("تحديث: العودة إلى اليوم")}},
        {QStringLiteral("Ctrl+Q"), {QStringLiteral("Quit"), QStringLiteral("خروج"), QStringLiteral("إنهاء")}},
        {QStringLiteral("← → ↑ ↓"), {QStringLiteral("Move the selected day by a day or a week"), QStringLiteral("جابه‌جایی روز انتخاب‌شده یک روز یا یک هفته"), QStringLiteral("نقل اليوم المحدد يومًا أو أسبوعًا")}},
        {QStringLiteral("Page Up / Page Down"), {QStringLiteral("Previous or next month (year, in the year at a glance)"), QStringLiteral("ماه پیش یا بعد (در سال در یک نگاه: سال)"), QStringLiteral("الشهر السابق أو التالي (السنة في السنة في لمحة)")}},
        {QStringLiteral("Home"), {QStringLiteral("Back to today"), QStringLiteral("بازگشت به امروز"), QStringLiteral("العودة إلى اليوم")}},
        {QStringLiteral("Shift+F10"), {QStringLiteral("The documents of the day's feasts"), QStringLiteral("متن‌های عیدهای روز"), QStringLiteral("نصوص أعياد اليوم")}},
        {QStringLiteral("Esc"), {QStringLiteral("Close a dialog or the drawer; leave a screen"), QStringLiteral("بستن پنجره یا منو؛ ترک صفحه"), QStringLiteral("إغلاق الحوار أو القائمة؛ مغادرة الشاشة")}},
    };
    // clang-format on
}

// Built fresh on each call, like all(). It keeps the same English, Farsi, Arabic order of texts so
// that one language code picks matching strings from the heading and the entries.
LangText HelpKeys::heading()
{
    return {QStringLiteral("Keys"), QStringLiteral("کلیدها"), QStringLiteral("المفاتيح")};
}
