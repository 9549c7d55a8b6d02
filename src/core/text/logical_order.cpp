// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/logical_order.h"

#include "text/orvel_equivalent.h"

using namespace Qt::StringLiterals;

namespace {
QString feast(QStringView key, QString LangText::*lang)
{
    const std::optional<LangText> text = OrvelEqu::feastText(key);
    Q_ASSERT_X(text, "LogicalOrder", "the table names a feast the catalog does not have");
    return text ? ((*text).*lang).trimmed() : QString();
}

QString chooseOne(QStringView code)
{
    // The line above the two names of a birth that has two (`orvelcal mulwasha`).
    return OrvelEqu::boyGirl(code).value_or(QStringList()).value(4).trimmed();
}
} // namespace

// Each logical form is what a reader of the language reads in the window: the catalog text laid
// out in a left-to-right paragraph (Unicode bidirectional algorithm, UAX #9, with the bracket
// pairs of rule N0) and read from right to left. For the brackets, the texts that the catalog
// opens with "(" and never closes end with ")"; "(عید کوچک ) دهوا حنینا" pairs its brackets around
// the first words, which a right-to-left reader meets after "دهوا حنینا", as the English "The
// Dehva Honina feast (The small feast)" has them. The Ashorieh text is the same in Farsi and
// Arabic.
const QList<LogicalOrder::Reordering>& LogicalOrder::table()
{
    static const QList<Reordering> entries = {
        {feast(u"yahya", &LangText::faIR), u"دهوا اد دیما (میلاد حضرت یحیی)"_s},
        {feast(u"yahya", &LangText::ar), u"دهوا اد دیما (میلاد نبی یحیی)"_s},
        {feast(u"eidSmall", &LangText::faIR), u"دهوا حنینا (عید کوچک)"_s},
        {feast(u"eidSmall", &LangText::ar), u"دهوا حنینا (العید الصغیر)"_s},
        {feast(u"ashoreh", &LangText::faIR), u"عاشوریه (ابوالهریس)"_s},
        {chooseOne(LangCode::faIR), u"یکی را انتخاب کن:"_s},
        {chooseOne(LangCode::ar), u"اختر واحدة:"_s},
    };
    return entries;
}

QString LogicalOrder::of(QString text)
{
    for (const Reordering& entry : table()) {
        if (text.contains(entry.catalog))
            text.replace(entry.catalog, entry.logical);
    }
    return text;
}

QString LogicalOrder::textIn(const LangText& text, QStringView code)
{
    return of(text.lookup(code).value_or(QString()).trimmed());
}
