// SPDX-License-Identifier: GPL-3.0-or-later
// Catalog texts as a reader reads them, for text that leaves the window.
//
// The window lays Farsi and Arabic texts out in left-to-right paragraphs, and the catalog stores
// a few of them in the order that shows right there: a bracket or a colon that a reader meets
// last is stored first. Outside the window (a calendar program, a terminal, a script) the same
// text sits in a right-to-left paragraph or none, and those characters land on the wrong side.
// What orvelcal prints and exports, and what the window's dialogs, lists and notifications
// show, goes through `LogicalOrder::textIn`; the window's own rows keep the catalog's texts.
#pragma once

#include "text/lang_text.h"

#include <QList>
#include <QString>

namespace LogicalOrder {
// A catalog text stored in display order (trimmed, as it appears in lines and headings) and
// the same text in logical order: the characters a reader meets, in the order they are met.
struct Reordering
{
    QString catalog;
    QString logical;
};

// Every catalog text with that trait, read from the catalog itself.
const QList<Reordering>& table();

// `text` with each catalog text of the table in it replaced by its logical form; everything
// else (padding, dates, other texts of a composed line) is kept as it is.
QString of(QString text);

// The one way a catalog text leaves for anything but the window's own left-to-right rows (a
// dialog, a notification, a list, a file, a terminal): its text in `code`, without its outer
// blanks, in logical order. Empty for a code the text does not have.
QString textIn(const LangText& text, QStringView code);
} // namespace LogicalOrder
