// SPDX-License-Identifier: GPL-3.0-or-later
// The inline helps of the Mulwasha screen: a title and a body for each of its three fields.
#include "text/orvel_equivalent.h"

// The bodies are text data, one piece of the help per source line as the pieces are listed for
// English; the formatter would break the pieces inside words.
// clang-format off

std::optional<QStringList> OrvelEqu::inLineHelpMonth(QStringView code)
{
    const QString englishBody = QStringLiteral("- The birth month in the Orvel date of the person you want to find a Melvashe for.")
        + QStringLiteral("\n\n- Convert the birthday to Orvel Date (Use the convertor in the app).")
        + QStringLiteral(" Then select Orvel's month of birth month, for example:")
        + QStringLiteral("\n\nSelect 'Taura' when the birth date is '2020/10/20'")
        + QStringLiteral("\n\nSelect 'Aria' when the birth date is '1971/1/29'.")
        + QStringLiteral("\n\n- To use the app's date convertor, enter a date. For example 1971 for year, 1 for month, 29 for day.")
        + QStringLiteral("\n\nCheck Gregoraion Year for the birth date in Gregoraion.")
        + QStringLiteral("\n\nThen select the 'Convert to Orvel Date button.");
    // Farsi and Arabic paragraphs follow the English ones piece for piece, with its list marks
    // and stops. A line that starts or ends with a mark has a right-to-left mark (\u200f) at
    // that edge: without it a mark at the edge of a right-to-left line takes the direction of the
    // paragraph, and in a left-to-right one it lands on the wrong side of the line. Dates are
    // written day first in Persian digits, read from the right.
    const QString farsiButton = convertDate(LangCode::faIR).value_or(QStringList{QString()}).at(0).trimmed();
    const QString farsiBody = QStringLiteral("\u200f- ماه تولدِ کسی که می‌خواهید ملواشه‌اش را پیدا کنید، بر پایه تقویم اورفل.\u200f")
        + QStringLiteral("\n\n\u200f- تاریخ تولد را به تاریخ اورفل تبدیل کنید (از مبدل تاریخ برنامه استفاده کنید).")
        + QStringLiteral(" سپس ماه تولد را در تقویم اورفل انتخاب کنید، برای نمونه:\u200f")
        + QStringLiteral("\n\nاگر تاریخ تولد ( ۲۰ - ۱۰ - ۲۰۲۰ ) است، ماه «تورا» را انتخاب کنید.\u200f")
        + QStringLiteral("\n\nاگر تاریخ تولد ( ۲۹ - ۰۱ - ۱۹۷۱) است، ماه «آریا» را انتخاب کنید.\u200f")
        + QStringLiteral("\n\n\u200f- برای استفاده از مبدل تاریخ برنامه، یک تاریخ وارد کنید. برای نمونه: ۱۹۷۱ برای سال، ۱ برای ماه و ۲۹ برای روز.\u200f")
        + QStringLiteral("\n\nبرای تاریخ تولد میلادی گزینه تاریخ میلادی را انتخاب کنید.\u200f")
        + QStringLiteral("\n\nسپس دکمه «") + farsiButton + QStringLiteral("» را بزنید.\u200f");
    const QString arabicButton = convertDate(LangCode::ar).value_or(QStringList{QString()}).at(0).trimmed();
    const QString arabicBody = QStringLiteral("\u200f- شهر الميلاد بحسب التقويم الاورفلي للشخص الذي تريد أن تجد له ملواشة.\u200f")
        + QStringLiteral("\n\n\u200f- حوّل تاريخ الميلاد إلى التاريخ الاورفلي (استخدم محوّل التاريخ في التطبيق).")
        + QStringLiteral(" ثم اختر شهر الميلاد في التقويم الاورفلي، على سبيل المثال:\u200f")
        + QStringLiteral("\n\nإذا كان تاريخ الميلاد ( ۲۰ - ۱۰ - ۲۰۲۰ ) فاختر شهر «تورا» من القائمة.\u200f")
        + QStringLiteral("\n\nإذا كان تاريخ الميلاد ( ۲۹ - ۰۱ - ۱۹۷۱) فاختر شهر «آریا» من القائمة.\u200f")
        + QStringLiteral("\n\n\u200f- لاستخدام محوّل التاريخ في التطبيق، أدخل تاريخاً. على سبيل المثال: ۱۹۷۱ للسنة و ۱ للشهر و ۲۹ لليوم.\u200f")
        + QStringLiteral("\n\nاختر التاريخ الميلادي إذا كان تاريخ الميلاد بالتقويم الميلادي.\u200f")
        + QStringLiteral("\n\nثم اضغط على زر «") + arabicButton + QStringLiteral("» لإتمام التحويل.\u200f");
    return PerLang<QStringList>{
        QStringList{QStringLiteral("Birth Month"), englishBody},
        QStringList{QStringLiteral(" ماه تولد "), farsiBody},
        QStringList{QStringLiteral(" شهر المیلاد "), arabicBody},
    }.lookup(code);
}

std::optional<QStringList> OrvelEqu::inLineHelpMother(QStringView code)
{
    const QString englishBody = QStringLiteral("- The Melvashe for the mother of the person you want to find.")
        + QStringLiteral("\n\n- At always has the word 'Path' which divides the Melvashe into two parts.")
        + QStringLiteral(" Use the first part as such:")
        + QStringLiteral("\n\n  * Select 'Hawa Simet' when the mother's Melvashe is 'Hawa Simet_Path_Yasmanou'.")
        + QStringLiteral("\n\n  * Select 'Mahnash' when the mother's Melvashe is 'Mahnash_Path_Anhar'.");
    // The examples keep the names in Farsi letters in both languages, with "پث" between the
    // two parts, as the name lists of the Mulwasha screen write them. The Arabic body spells the
    // word ملواشة, as the Arabic title of this help does.
    const QString farsiBody = QStringLiteral("\u200f- ملواشه مادر کسی که می‌خواهید ملواشه او را پیدا کنید.\u200f")
        + QStringLiteral("\n\n\u200f- ملواشه مادر همیشه واژه «پث» را دارد که ملواشه را به دو بخش تقسیم می‌کند.")
        + QStringLiteral(" بخش نخست آن را به این شکل به کار ببرید:\u200f")
        + QStringLiteral("\n\n\u200f  * اگر ملواشه مادر «هوا سیمت پث یاسمنو» است، «هوا سیمت» را انتخاب کنید.\u200f")
        + QStringLiteral("\n\n\u200f  * اگر ملواشه مادر «مهنش پث انهر» است، «مهنش» را انتخاب کنید.\u200f");
    const QString arabicBody = QStringLiteral("\u200f- ملواشة أم الشخص الذي تريد أن تجد له ملواشة.\u200f")
        + QStringLiteral("\n\n\u200f- تحتوي ملواشة الأم دائماً على كلمة «پث» التي تقسمها إلى قسمين.")
        + QStringLiteral(" استخدم القسم الأول منها على هذا النحو:\u200f")
        + QStringLiteral("\n\n\u200f  * إذا كانت ملواشة الأم «هوا سیمت پث یاسمنو» فاختر «هوا سیمت» من القائمة.\u200f")
        + QStringLiteral("\n\n\u200f  * إذا كانت ملواشة الأم «مهنش پث انهر» فاختر «مهنش» من القائمة.\u200f");
    return PerLang<QStringList>{
        QStringList{QStringLiteral("Mother's Melvashe"), englishBody},
        QStringList{QStringLiteral(" ملواشه مادر "), farsiBody},
        QStringList{QStringLiteral("    ملواشة الام "), arabicBody},
    }.lookup(code);
}

std::optional<QStringList> OrvelEqu::inLineHelpTime(QStringView code)
{
    const QString englishBody = QStringLiteral("- The birth time of the person you want to find a Melvashe for.")
        + QStringLiteral("\n\n- Select 'at' when the time of birth is on the hour mark on even hours only, for example at 6:00, 8:00, 10:00, 22:00.")
        + QStringLiteral("\n\n - Otherwise, select 'after', which gives you a two-hour return.")
        + QStringLiteral(" For example:")
        + QStringLiteral("\n\n  * If the birth time is after 6:00 but before 8:00 such as 6:01, 7:00, 7:59,")
        + QStringLiteral(" then select after 6:00, the app will display before 8:00")
        + QStringLiteral("\n\n  * If the birth time is after 8:00 but before 10:00 such as 8:01, 9:30, 9:59,")
        + QStringLiteral(" then select after 8:00, the app will display before 10:00");
    // Times are in Persian digits in both languages, as on the birth-time list itself; the
    // option names are those of the at/after selector, quoted letter for letter as the list shows
    // them («بعداز ساعت», «راس ساعت»), so they keep the catalog's spelling.
    const QString farsiBody = QStringLiteral("\u200f- ساعت تولد کسی که می‌خواهید ملواشه او را پیدا کنید.\u200f")
        + QStringLiteral("\n\n\u200f- اگر تولد درست سر ساعت و تنها در ساعت‌های زوج بوده است، مانند ۶:۰۰، ۸:۰۰، ۱۰:۰۰ و ۲۲:۰۰، گزینه «راس ساعت» را انتخاب کنید.\u200f")
        + QStringLiteral("\n\n\u200f- در غیر این صورت گزینه «بعداز ساعت» را انتخاب کنید که یک بازه دوساعته به شما می‌دهد.")
        + QStringLiteral(" برای نمونه:\u200f")
        + QStringLiteral("\n\n\u200f  * اگر ساعت تولد بعد از ۶:۰۰ و قبل از ۸:۰۰ است، مانند ۶:۰۱، ۷:۰۰ یا ۷:۵۹،")
        + QStringLiteral(" گزینه «بعداز ساعت ۶:۰۰» را انتخاب کنید و برنامه «قبل از ساعت ۸:۰۰» را نشان می‌دهد.\u200f")
        + QStringLiteral("\n\n\u200f  * اگر ساعت تولد بعد از ۸:۰۰ و قبل از ۱۰:۰۰ است، مانند ۸:۰۱، ۹:۳۰ یا ۹:۵۹،")
        + QStringLiteral(" گزینه «بعداز ساعت ۸:۰۰» را انتخاب کنید و برنامه «قبل از ساعت ۱۰:۰۰» را نشان می‌دهد.\u200f");
    const QString arabicBody = QStringLiteral("\u200f- ساعة ميلاد الشخص الذي تريد أن تجد له ملواشة.\u200f")
        + QStringLiteral("\n\n\u200f- إذا كانت الولادة عند تمام الساعة في الساعات الزوجية فقط، مثل ۶:۰۰ و ۸:۰۰ و ۱۰:۰۰ و ۲۲:۰۰، فاختر «الساعة» من القائمة.\u200f")
        + QStringLiteral("\n\n\u200f- وإلا فاختر «بعد الساعة»، وهو خيار يعطيك فترة ساعتين.")
        + QStringLiteral(" على سبيل المثال:\u200f")
        + QStringLiteral("\n\n\u200f  * إذا كانت ساعة الميلاد بعد ۶:۰۰ وقبل ۸:۰۰ مثل ۶:۰۱ أو ۷:۰۰ أو ۷:۵۹،")
        + QStringLiteral(" فاختر «بعد الساعة ۶:۰۰» وسيعرض التطبيق «قبل الساعة ۸:۰۰» في النتيجة.\u200f")
        + QStringLiteral("\n\n\u200f  * إذا كانت ساعة الميلاد بعد ۸:۰۰ وقبل ۱۰:۰۰ مثل ۸:۰۱ أو ۹:۳۰ أو ۹:۵۹،")
        + QStringLiteral(" فاختر «بعد الساعة ۸:۰۰» وسيعرض التطبيق «قبل الساعة ۱۰:۰۰» في النتيجة.\u200f");
    return PerLang<QStringList>{
        QStringList{QStringLiteral("Birth Time "), englishBody},
        QStringList{QStringLiteral(" ساعت تولد "), farsiBody},
        QStringList{QStringLiteral(" الساعة المیلاد "), arabicBody},
    }.lookup(code);
}

// clang-format on
