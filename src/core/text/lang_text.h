// SPDX-License-Identifier: GPL-3.0-or-later
// The trilingual value type of the catalog: one value for each of the three interface languages.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

namespace LangCode {
// The only three language codes the application produces; compared exactly.
inline const QString enUS = QStringLiteral("en_US");
inline const QString faIR = QStringLiteral("fa_IR");
inline const QString ar = QStringLiteral("ar");

inline bool isKnown(QStringView code)
{
    return code == enUS || code == faIR || code == ar;
}

// Each language as it names itself, so anyone can find their own: the title bar's language
// switch and the save-a-year dialog's file language list them in this order.
struct Named
{
    QString name;
    QString code;
};
inline const Named named[] = {{QStringLiteral("English"), enUS},
                              {QStringLiteral("فارسی"), faIR},
                              {QStringLiteral("العربية"), ar}};
} // namespace LangCode

// A value per language. A lookup of any code other than the three gives no value: the
// catalog never falls back to English.
template <typename T> struct PerLang
{
    T enUS;
    T faIR;
    T ar;

    std::optional<T> lookup(QStringView code) const
    {
        if (code == LangCode::enUS)
            return enUS;
        if (code == LangCode::faIR)
            return faIR;
        if (code == LangCode::ar)
            return ar;
        return std::nullopt;
    }

    friend bool operator==(const PerLang&, const PerLang&) = default;
};

// A three-language text: the basic value of the catalog.
using LangText = PerLang<QString>;

// A list holding exactly one three-language text; the special-day labels have this form.
struct OneRecordList
{
    LangText record;
    friend bool operator==(const OneRecordList&, const OneRecordList&) = default;
};

// An item of a day: a three-language text, or a one-record list whose record is the item.
using DayItem = std::variant<LangText, OneRecordList>;

// The text of an item: the item itself, or the first record of a list.
inline const LangText& recordOf(const DayItem& item)
{
    if (const auto* list = std::get_if<OneRecordList>(&item))
        return list->record;
    return std::get<LangText>(item);
}
