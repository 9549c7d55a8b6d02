// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendars/orvel_formate.h"

#include "calendars/orvel_date.h"
#include "text/lang_text.h"

QString OrvelFormatedDateBuilder::fullOrvelDay(QDate date, QStringView code)
{
    const OrvelDateBuilder orvel(date);
    const QString day = QString::number(orvel.day);
    // Both month names go into every form, English first with the Farsi one in parentheses, and
    // the string ends in a space after the closing parenthesis.
    const QString months =
        orvel.monthEn + QStringLiteral(" ( ") + orvel.monthFaAr + QStringLiteral(" ) ");
    // Only LangCode::enUS gets the English labels. Every other code takes the Farsi-labelled form,
    // with the same field order.
    if (code == LangCode::enUS) {
        return QStringLiteral("( ") + QString::number(orvel.adamYear) + QStringLiteral(" Adam) (") +
               QString::number(orvel.yahyaYear) + QStringLiteral(" Yahyaiee), ") + day +
               QStringLiteral(", ") + months;
    }
    // The Farsi form also serves Arabic.
    return QStringLiteral("(ح آدم  ") + QString::number(orvel.adamYear) +
           QStringLiteral(") (ح یحیی  ") + QString::number(orvel.yahyaYear) +
           QStringLiteral("), ") + day + QStringLiteral(", ") + months;
}
