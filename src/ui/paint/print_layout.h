// SPDX-License-Identifier: GPL-3.0-or-later
// The printed pages of a month or a year, drawn with QPainter on any paged device (a PDF file,
// a printer, the print preview): a month page holds the shown calendars' tables as the month
// view draws them, the month's occasions with their icons and the legend; a year adds a cover
// and the year's occasion lists. Portrait, on any paper size; Farsi and Arabic pages read from
// the right. Texts stay texts (the PDF embeds the fonts and can be searched); icons are the
// icon font's outlines, never pictures.
#pragma once

#include "companion/print_document.h"

#include <QByteArray>
#include <QPageSize>

class QPagedPaintDevice;

namespace PrintLayout {
QPageSize pageSize(Paper paper);

// The number of pages `document` takes on portrait paper of `size`.
int pageCount(const PrintDocument& document, const QPageSize& size);
// Draws every page of `document` on `device`, the first on its current page, and ends the
// painter. The device's page layout gives the paper; its margins are ignored (the pages keep
// margins of their own). False when the device cannot be painted on.
bool paint(QPagedPaintDevice& device, const PrintDocument& document);
// The document as a PDF file on portrait paper of `size`; empty when it could not be drawn.
// Needs a QGuiApplication (fonts).
QByteArray pdf(const PrintDocument& document, const QPageSize& size);
// The PDF's title: the application's title and the printed month or year.
QString documentTitle(const PrintDocument& document);
} // namespace PrintLayout
