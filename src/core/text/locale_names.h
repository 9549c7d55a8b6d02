// SPDX-License-Identifier: GPL-3.0-or-later
// The locale each interface language formats dates with, and the Arabic Gregorian month names,
// which the catalog holds (the Levantine names) instead of the locale's.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

namespace LocaleNames {
// Persian (Iran) for "fa_IR", Arabic for "ar", English (United States) for any other code.
QLocale localeOf(QStringView code);
// The catalog's Arabic name of Gregorian month `month`, as stored (blanks included).
// Precondition: 1 <= month <= 12.
QString arabicGregorianMonth(int month);
// The application's name in our own texts (notifications, printed pages, the desktop entries):
// "Orvel Calendar", «تقویم اورفل», «التقويم الأورفلي». The title bar keeps the catalog's.
QString applicationName(QStringView code);
} // namespace LocaleNames
