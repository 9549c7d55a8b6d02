#include "companion/occasion_json.h"

QJsonObject OccasionJson::of(const Occasion& occasion, QStringView code)
{
    return {{QStringLiteral("date"), occasion.date.toString(Qt::ISODate)},
            {QStringLiteral("kind"), occasionKindName(occasion.kind)},
            {QStringLiteral("text"), occasion.text.lookup(code).value_or(QString()).trimmed()},
            {QStringLiteral("key"), occasion.key()}};
}
