// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the reminders' drawer entry and dialog. The time and the kinds are labelled as in
// the save-a-year dialog (SaveYearTexts), so the two read alike.
#pragma once

#include "text/lang_text.h"

namespace ReminderTexts {
// The drawer entry, and the dialog's title.
inline LangText title()
{
    return {QStringLiteral("Reminders"), QStringLiteral("یادآوری‌ها"),
            QStringLiteral("التذكيرات")};
}
inline LangText explanation()
{
    return {QStringLiteral("A notification on the evening before each occasion of the kinds "
                           "chosen, also while the window is closed."),
            QStringLiteral(
                "شب قبل از هر مناسبت از نوع‌های انتخاب‌شده "
                "اعلانی نشان داده می‌شود، "
                "حتی وقتی پنجره بسته است."),
            QStringLiteral("إشعار في مساء اليوم السابق "
                           "لكل مناسبة من الأنواع المختارة، "
                           "حتى والنافذة مغلقة.")};
}
inline LangText turnOn()
{
    return {QStringLiteral("Turn on"), QStringLiteral("روشن کردن"), QStringLiteral("تشغيل")};
}
inline LangText badTime()
{
    return {QStringLiteral("Enter the time as HH:MM, from 00:00 to 23:59."),
            QStringLiteral("ساعت را به شکل ۱۸:۰۰ بنویسید، از ۰۰:۰۰ تا ۲۳:۵۹."),
            QStringLiteral("اكتب الوقت بالشكل ١٨:٠٠، من ٠٠:٠٠ إلى ٢٣:٥٩.")};
}
inline LangText notStored()
{
    return {QStringLiteral("The choice could not be stored (%1). Reminders stay off."),
            QStringLiteral("انتخاب ذخیره نشد (%1). یادآوری‌ها خاموش "
                           "می‌مانند."),
            QStringLiteral("تعذّر حفظ الاختيار (%1). تبقى التذكيرات متوقفة.")};
}
} // namespace ReminderTexts
