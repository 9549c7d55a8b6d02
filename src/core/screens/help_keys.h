// SPDX-License-Identifier: GPL-3.0-or-later
// The keys the help screen lists, each with what it does, in the three languages. The keys
// themselves are written as desktops print them on menus, in Latin letters in every language.
#pragma once

#include "text/lang_text.h"

#include <QList>

struct HelpKey
{
    QString keys;
    LangText does;
};

namespace HelpKeys {
QList<HelpKey> all();
// The heading above them.
LangText heading();
} // namespace HelpKeys
