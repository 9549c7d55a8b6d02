// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/about_text.h"

#include "text/lang_text.h"
#include "text/local_number.h"

namespace {
const PerLang<AboutText>& texts()
{
    // The dates are the range the Solar Hijri break table covers, as orvelcal states it.
    // The licence's SPDX name stays out of the Farsi and Arabic texts: a Latin name in brackets
    // before a colon breaks a right-to-left line into an unreadable order.
    // One paragraph a line, as the catalog keeps its texts: a formatter breaking them would hide
    // their blanks. Each Farsi and Arabic paragraph ends with a right-to-left mark after its stop.
    // clang-format off
    static const PerLang<AboutText> texts{
        {QStringLiteral("About"), QStringLiteral("About Orvel Calendar"),
         QStringLiteral("Orvel Calendar, version %1.\n\n"
                        "The Orvel religious calendar beside the Solar Hijri (Shamsi) and Gregorian calendars, with the Orvel feasts, the first days of the Orvel months and the Mbattal days, for the dates from 22 March 622 to 19 March 3799.\n\n"
                        "Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later): you may share and change it. It comes with no warranty.")},
        {QStringLiteral("درباره"), QStringLiteral("درباره تقویم اورفل"),
         QStringLiteral("تقویم اورفل، نسخه %1.\u200F\n\n"
                        "تقویم دینی اورفل در کنار تقویم هجری شمسی و میلادی، با اعیاد اورفل، اول ماه‌های اورفل و روزهای أمبطل، برای تاریخ‌های ۲۲ مارس ۶۲۲ تا ۱۹ مارس ۳۷۹۹.\u200F\n\n"
                        "این برنامه نرم‌افزاری آزاد است و با مجوز عمومی گنو، نسخه ۳ یا بالاتر، منتشر می‌شود: می‌توانید آن را به دیگران بدهید و تغییرش دهید. این برنامه هیچ ضمانتی ندارد.\u200F")},
        {QStringLiteral("حول"), QStringLiteral("حول التقويم الأورفلي"),
         QStringLiteral("التقويم الأورفلي، الإصدار %1.\u200F\n\n"
                        "التقويم الديني الأورفلي بجانب التقويم الهجري الشمسي والتقويم الميلادي، مع الأعياد الأورفلية ورؤوس الشهور وأيام المبطل، للتواريخ من ٢٢ آذار ٦٢٢ إلى ١٩ آذار ٣٧٩٩.\u200F\n\n"
                        "برنامج حر بموجب رخصة جنو العمومية العامة، الإصدار ٣ أو أحدث: يحق لك نشره وتعديله. ويأتي دون أي ضمان.\u200F")},
    };
    // clang-format on
    return texts;
}
} // namespace

std::optional<AboutText> AboutText::forCode(QStringView code, const QString& version)
{
    std::optional<AboutText> text = texts().lookup(code);
    if (text)
        text->body = text->body.arg(LocalNum::convertEntoFaAr(version, code));
    return text;
}

std::optional<QString> AboutText::menuFor(QStringView code)
{
    const std::optional<AboutText> text = texts().lookup(code);
    return text ? std::optional<QString>(text->menu) : std::nullopt;
}
