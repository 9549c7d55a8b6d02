// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/layout_texts.h"

#include "text/lang_text.h"

using namespace Qt::Literals::StringLiterals;

QString LayoutTexts::name(HomeLayout layout, QStringView lang)
{
    const LangText stacked{u"One under another"_s, u"زیر هم"_s, u"بعضها تحت بعض"_s};
    const LangText side{u"Side by side"_s, u"کنار هم"_s, u"جنبًا إلى جنب"_s};
    // Any layout other than SideBySide gets the stacked name; when lookup finds no text for the
    // language, the name is an empty string.
    return (layout == HomeLayout::SideBySide ? side : stacked).lookup(lang).value_or(QString());
}

// With a language lookup does not know, each item is just the two blanks, since name then returns
// an empty string.
QStringList LayoutTexts::items(QStringView lang)
{
    // Indented like the lunar adjustment's items, which share the screen's drop-down look.
    return {u"  "_s + name(HomeLayout::Stacked, lang),
            u"  "_s + name(HomeLayout::SideBySide, lang)};
}

QString LayoutTexts::label(QStringView lang)
{
    const LangText text{u"Month tables:"_s, u"جدول‌های ماه:"_s, u"جداول الأشهر:"_s};
    return text.lookup(lang).value_or(QString());
}

QString LayoutTexts::toggleName(QStringView lang)
{
    const LangText text{u"Month tables side by side"_s, u"جدول‌های ماه کنار هم"_s,
                        u"جداول الأشهر جنبًا إلى جنب"_s};
    // Like label, this gives an empty string when lookup finds no text for the language.
    return text.lookup(lang).value_or(QString());
}
