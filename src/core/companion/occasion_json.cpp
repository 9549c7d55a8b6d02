// SPDX-License-Identifier: GPL-3.0-or-later
#include "companion/occasion_json.h"

QJsonObject OccasionJson::of(const Occasion& occasion, QStringView code)
{
    return {{QStringLiteral("date"), occasion.date.toString(Qt::ISODate)},
            {QStringLiteral("kind"), occasionKindName(occasion.kind)},
            {QStringLiteral("text"), occasion.textIn(code)},
            {QStringLiteral("key"), occasion.key()}};
}
