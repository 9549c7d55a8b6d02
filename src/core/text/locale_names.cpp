// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/locale_names.h"

#include "text/lang_text.h"
#include "text/orvel_equivalent.h"

// Maps the three language codes to Qt locales, with United States English for any other code. The
// Gregorian month name for Arabic is looked up by its English name, which is kept when the lookup
// gives no value. The application name is empty for an unknown code.
QLocale LocaleNames::localeOf(QStringView code)
{
    if (code == LangCode::faIR)
        return QLocale(QLocale::Persian, QLocale::Iran);
    if (code == LangCode::ar)
        return QLocale(QLocale::Arabic);
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

QString LocaleNames::arabicGregorianMonth(int month)
{
    // The catalog is keyed by the English month name.
    const QString english = localeOf(LangCode::enUS).monthName(month);
    return OrvelEqu::changeMonthFormate(english).value_or(english);
}

QString LocaleNames::applicationName(QStringView code)
{
    static const LangText name{QStringLiteral("Orvel Calendar"), QStringLiteral("تقویم اورفل"),
                               QStringLiteral("التقويم الأورفلي")};
    return name.lookup(code).value_or(QString());
}
