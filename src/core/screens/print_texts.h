// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of printing from the month view, in the three languages: the drawer's two entries
// and the print preview's controls. Written for the desktop application, not catalog texts.
#pragma once

#include <QString>
#include <QStringView>

// Precondition of forLanguage: a known language code.
struct PrintLabels
{
    QString print;       // drawer entry and button: opens the preview, then the print dialog
    QString exportPdf;   // drawer entry and button: writes the pages to a PDF file
    QString exportTitle; // title of the file dialog
    QString preview;     // title of the preview window
    QString thisMonth;   // the shown month's page
    QString wholeYear;   // the year of the shown month's first calendar
    QString paper;       // the paper-size choice
    QString close;       // closes the preview
    QString writeError;  // a PDF file could not be written
    QString noYear;      // the shown year has months outside the supported dates

    static const PrintLabels& forLanguage(QStringView lang);
};
