// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/print_texts.h"

#include "text/lang_text.h"

namespace {
// Farsi and Arabic labels that end in an ellipsis carry a right-to-left mark after it, so that
// it shows at the left end of the line in a left-to-right paragraph (the drawer's) as in a
// right-to-left one. They avoid Latin words, which a left-to-right paragraph would put at the
// wrong end of the line.
constexpr char16_t rlm = 0x200F;

PrintLabels english()
{
    return {QStringLiteral("Print…"),
            QStringLiteral("Export PDF…"),
            QStringLiteral("Export PDF"),
            QStringLiteral("Print preview"),
            QStringLiteral("This month"),
            QStringLiteral("The whole year"),
            QStringLiteral("Paper"),
            QStringLiteral("Close"),
            QStringLiteral("The file could not be written"),
            QStringLiteral("This year reaches beyond the dates the calendar supports")};
}

PrintLabels farsi()
{
    return {
        QStringLiteral("چاپ…") + rlm,
        QStringLiteral("ذخیره به‌صورت پی‌دی‌اف…") + rlm,
        QStringLiteral("ذخیره به‌صورت پی‌دی‌اف"),
        QStringLiteral("پیش‌نمایش چاپ"),
        QStringLiteral("همین ماه"),
        QStringLiteral("کل سال"),
        QStringLiteral("کاغذ"),
        QStringLiteral("بستن"),
        QStringLiteral("پرونده نوشته نشد"),
        QStringLiteral(
            "این سال از تاریخ‌هایی که تقویم می‌شناسد بیرون "
            "می‌رود")};
}

PrintLabels arabic()
{
    return {QStringLiteral("طباعة…") + rlm,
            QStringLiteral("تصدير بصيغة بي دي إف…") + rlm,
            QStringLiteral("تصدير بصيغة بي دي إف"),
            QStringLiteral("معاينة الطباعة"),
            QStringLiteral("هذا الشهر"),
            QStringLiteral("السنة كاملة"),
            QStringLiteral("حجم الورق"),
            QStringLiteral("إغلاق"),
            QStringLiteral("تعذرت كتابة الملف"),
            QStringLiteral("تتجاوز هذه السنة التواريخ التي يعرفها التقويم")};
}
} // namespace

const PrintLabels& PrintLabels::forLanguage(QStringView lang)
{
    // Made once: the month view asks at every render.
    static const PrintLabels labels[] = {english(), farsi(), arabic()};
    if (lang == LangCode::faIR)
        return labels[1];
    if (lang == LangCode::ar)
        return labels[2];
    return labels[0];
}
