// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the panel indicator (its menu) and of its drawer switch. The days' headings are
// the reminders' own ("Today, 15 July", Reminders::dayTitle), so a notification and the menu
// name a day alike.
#pragma once

#include "text/lang_text.h"

namespace IndicatorTexts {
// The drawer's switch.
inline LangText title()
{
    return {QStringLiteral("Panel indicator"), QStringLiteral("نشانگر پنل"),
            QStringLiteral("مؤشر اللوحة")};
}
// Said when the switch is turned on where nothing on the desktop shows indicators.
inline LangText noHost()
{
    return {QStringLiteral("This desktop has no panel area that shows indicators (a system "
                           "tray or a status notifier host), so today's date cannot be shown "
                           "in the panel. The indicator stays off."),
            QStringLiteral("این میزکار جایی در پنل برای نشانگرها ندارد (سینی سیستم یا میزبان "
                           "اعلان وضعیت)، پس تاریخ امروز در پنل نشان داده نمی\u200cشود. "
                           "نشانگر خاموش می\u200cماند."),
            QStringLiteral("لا يوجد في سطح المكتب هذا مكان في اللوحة يعرض المؤشرات (علبة "
                           "النظام أو مضيف مؤشرات الحالة)، فلا يمكن عرض تاريخ اليوم في "
                           "اللوحة. يبقى المؤشر متوقفًا.")};
}
// The menu's entries.
inline LangText open()
{
    return {QStringLiteral("Open Orvel Calendar"), QStringLiteral("باز کردن تقویم اورول"),
            QStringLiteral("فتح التقويم الأورفلي")};
}
inline LangText noOccasion()
{
    return {QStringLiteral("No occasion"), QStringLiteral("بدون مناسبت"),
            QStringLiteral("لا مناسبة")};
}
// %1: the feast, %2: its date.
inline LangText nextFeast()
{
    return {QStringLiteral("Next feast: %1, %2"), QStringLiteral("جشن بعدی: %1، %2"),
            QStringLiteral("العيد القادم: %1، %2")};
}
inline LangText nextFamily()
{
    return {QStringLiteral("Next family date: %1, %2"), QStringLiteral("روز خانوادگی بعدی: %1، %2"),
            QStringLiteral("المناسبة العائلية القادمة: %1، %2")};
}
inline LangText quit()
{
    return {QStringLiteral("Quit"), QStringLiteral("خروج"), QStringLiteral("خروج")};
}
} // namespace IndicatorTexts
