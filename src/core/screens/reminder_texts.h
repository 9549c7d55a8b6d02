// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the reminders' drawer entry and dialog. The time and the kinds are labelled as in
// the save-a-year dialog (SaveYearTexts), so the two read alike.
#pragma once

#include "settings/reminder_settings.h"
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
// %1: the file, %2: why (storeReason), the file on a line of its own so that a long path and a
// right-to-left sentence do not mix.
inline LangText notStored()
{
    return {QStringLiteral("The choice could not be stored in this file:\n%1\n%2. "
                           "Reminders stay off."),
            QStringLiteral("انتخاب در این پرونده ذخیره نشد:\n%1\n%2. "
                           "یادآوری\u200cها خاموش می\u200cمانند."),
            QStringLiteral("تعذّر حفظ الاختيار في هذا الملف:\n%1\n%2. "
                           "تبقى التذكيرات متوقفة.")};
}
// The window's word, once a run, when what is sent cannot be remembered (%1: the file, %2: why):
// reminders are not sent rather than sent again at every check.
inline LangText paused()
{
    return {QStringLiteral("Reminders are paused: what is sent could not be remembered in "
                           "this file, so it would be sent again and again:\n%1\n%2."),
            QStringLiteral("یادآوری\u200cها متوقف شده\u200cاند: آنچه فرستاده "
                           "می\u200cشود در این پرونده به خاطر سپرده نمی\u200cشود "
                           "و بارها دوباره فرستاده می\u200cشد:\n%1\n%2."),
            QStringLiteral("التذكيرات متوقفة: ما يُرسل لا يمكن حفظه في هذا الملف، "
                           "فكان سيُرسل مرة بعد مرة:\n%1\n%2.")};
}
// Why a settings or lock file cannot be used, for notStored() and paused().
inline LangText storeReason(StoreProblem problem)
{
    switch (problem) {
    case StoreProblem::NotAFile:
        return {QStringLiteral("It is not a regular file"),
                QStringLiteral("این یک پروندهٔ معمولی نیست"), QStringLiteral("ليس ملفًا عاديًا")};
    case StoreProblem::TooLarge:
        return {QStringLiteral("It is larger than the program reads (1 MiB)"),
                QStringLiteral("بزرگ\u200cتر از اندازه\u200cای است که برنامه "
                               "می\u200cخواند (۱ مگابایت)"),
                QStringLiteral("أكبر مما يقرؤه البرنامج (١ ميغابايت)")};
    case StoreProblem::LockRefused:
        return {QStringLiteral("The lock file cannot be used"),
                QStringLiteral("از پروندهٔ قفل نمی\u200cتوان استفاده کرد"),
                QStringLiteral("لا يمكن استخدام ملف القفل")};
    case StoreProblem::NotWritable:
    case StoreProblem::None:
        break;
    }
    return {QStringLiteral("It cannot be written (no permission, or a read-only disk)"),
            QStringLiteral("نمی\u200cتوان در آن نوشت (اجازه نیست یا دیسک "
                           "فقط\u200cخواندنی است)"),
            QStringLiteral("لا يمكن الكتابة فيه (لا إذن، أو قرص للقراءة فقط)")};
}
} // namespace ReminderTexts
