// SPDX-License-Identifier: GPL-3.0-or-later
// The one function of orvelcal's PDF module (orvelcal-pdf.so, beside orvelcal or in its library
// directory). The module holds everything that needs QtGui (fonts, QPainter, QPdfWriter);
// orvelcal loads it only for its pdf command, so that every other command starts without QtGui
// (linking it in doubled the start-up of `orvelcal table` and its memory).
#pragma once

#include "companion/print_document.h"

#include <QByteArray>
#include <QString>

// Draws `document` on `paper` into `pdf`; on failure returns false with the reason in `error`.
// Starts (and ends) a QGuiApplication on Qt's offscreen platform for the fonts: the caller must
// not have an application object of its own.
using WritePdfFunction = bool (*)(const PrintDocument& document, Paper paper, QByteArray* pdf,
                                  QString* error);

inline constexpr char kWritePdfSymbol[] = "orvelcal_write_pdf";
inline constexpr char kPdfModuleFile[] = "orvelcal-pdf.so";
