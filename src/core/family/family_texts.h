// SPDX-License-Identifier: GPL-3.0-or-later
// What a family date says in the three languages: its kind, and the anniversary with its count
// as a natural ordinal ("41st birthday", «چهل‌ویکمین سالروز تولد»,
// «الذكرى الحادية والأربعون للميلاد»).
#pragma once

#include "family/family_date.h"

#include <QString>

// Precondition for every function: LangCode::isKnown(code).
namespace FamilyTexts {
// "Birth", "تولد", "ميلاد" and the like.
QString kindName(FamilyKind kind, QStringView code);
// The anniversary numbered `count` (count >= 1) of a date of `kind`.
QString anniversary(int count, FamilyKind kind, QStringView code);
// "NAME: 41st birthday": a family line among a day's items. The name as typed.
QString line(const QString& name, int count, FamilyKind kind, QStringView code);

// "Family dates", «روزهای خانوادگی», «المناسبات العائلية»: the kind as the reminders' choice
// names it.
QString title(QStringView code);

// The legend's name of the family mark: "Family date", «روز خانوادگی», «مناسبة عائلية».
QString legend(QStringView code);

// The ordinal words alone: "41st"; "چهل‌ویکمین"; "الحادية والأربعون"
// (feminine, as it qualifies الذكرى). Arabic ordinals from 1000 on are written "الـ" with the
// number.
QString ordinal(int count, QStringView code);
} // namespace FamilyTexts
