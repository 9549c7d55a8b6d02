// SPDX-License-Identifier: GPL-3.0-or-later
// The nine help pictures: 13 the home screen, 23 a day's items and the feast dialog of a long
// press, 33 the drawer and the other screens; each in English, Farsi and Arabic.
#pragma once

#include <QString>

namespace HelpPictures {
// Writes DIR/help{En,Fa,Ar}{13,23,33}.png; false when any could not be written.
bool drawAll(const QString& dir);
} // namespace HelpPictures
