// The four kinds of occasion a year's lists hold, in the order of the holy-days drop-down, with
// the one-word names that orvelcal and its files use for them.
#pragma once

#include <QString>
#include <array>
#include <optional>

enum class OccasionKind
{
    Feasts,
    Firsts,
    Minor,
    Major
};

inline constexpr std::array<OccasionKind, 4> kAllOccasionKinds = {
    OccasionKind::Feasts, OccasionKind::Firsts, OccasionKind::Minor, OccasionKind::Major};

inline QString occasionKindName(OccasionKind kind)
{
    switch (kind) {
    case OccasionKind::Feasts:
        return QStringLiteral("feasts");
    case OccasionKind::Firsts:
        return QStringLiteral("firsts");
    case OccasionKind::Minor:
        return QStringLiteral("minor");
    case OccasionKind::Major:
        return QStringLiteral("major");
    }
    return {};
}

// The kind of a name as occasionKindName writes it (exact match); no value for any other text.
inline std::optional<OccasionKind> occasionKindFromName(QStringView name)
{
    for (OccasionKind kind : kAllOccasionKinds) {
        if (occasionKindName(kind) == name)
            return kind;
    }
    return std::nullopt;
}
