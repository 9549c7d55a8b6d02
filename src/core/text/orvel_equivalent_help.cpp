// The inline helps of the Mulwasha screen: a title and a body for each of its three fields.
#include "text/orvel_equivalent.h"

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
    const QString farsiBody; // TODO(helper)
    const QString arabicBody; // TODO(helper)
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
    const QString farsiBody; // TODO(helper)
    const QString arabicBody; // TODO(helper)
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
    const QString farsiBody; // TODO(helper)
    const QString arabicBody; // TODO(helper)
    return PerLang<QStringList>{
        QStringList{QStringLiteral("Birth Time "), englishBody},
        QStringList{QStringLiteral(" ساعت تولد "), farsiBody},
        QStringList{QStringLiteral(" الساعة المیلاد "), arabicBody},
    }.lookup(code);
}
