// SPDX-License-Identifier: GPL-3.0-or-later
#include "occasions/occasion_kind.h"

#include "text/orvel_equivalent.h"

OccasionKind kindOf(const LangText& record)
{
    // The labels as the catalog builds them, once. QString's equality compares lengths first,
    // so a feast costs one integer comparison per label.
    static const LangText minor = OrvelEqu::orvelLightMbattal().record;
    static const LangText major = OrvelEqu::orvelHeavyMbattal().record;
    static const LangText first = OrvelEqu::orvelFirstMonth().record;
    if (record == minor)
        return OccasionKind::Minor;
    if (record == major)
        return OccasionKind::Major;
    if (record == first)
        return OccasionKind::Firsts;
    return OccasionKind::Feasts;
}

QString occasionKindLabel(OccasionKind kind, QStringView code)
{
    QString label =
        OrvelEqu::orvelYearEvents(code).value_or(QStringList()).value(1 + int(kind)).trimmed();
    if (code == LangCode::faIR)
        label.replace(QStringLiteral("مناسبت های"), QStringLiteral("مناسبت\u200Cهای"));
    return label;
}
