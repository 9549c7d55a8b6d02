// SPDX-License-Identifier: GPL-3.0-or-later
// Numbered call-outs on shots of the application, and the pictures made of them: the shots side
// by side, each target ringed and numbered, and the numbered captions in the picture's language.
#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace Callouts {
// One numbered remark: the places it points at (logical pixels of its shot) and its caption.
struct Callout
{
    QList<QRectF> targets;
    QString caption;
};

// A shot with the call-outs that point into it.
struct Panel
{
    QImage shot;
    QList<Callout> callouts;
};

// The picture: a heading, the panels in rows of `columns`, and the captions numbered in the
// order of the panels. Farsi and Arabic captions are right-aligned with their numbers at the
// right; numbers use the language's digits. A panel's blank bottom (a short screen shot on a
// tall window) is cut off. Each number goes where it hides the least of the shot; one that
// still hides some of it (a word, an icon) is reported in `warnings`.
QImage compose(const QString& heading, const QList<Panel>& panels, int columns, QStringView lang,
               QStringList* warnings = nullptr);
} // namespace Callouts
