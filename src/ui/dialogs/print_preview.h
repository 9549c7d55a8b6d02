// SPDX-License-Identifier: GPL-3.0-or-later
// Printing from the month view: a preview of the printed pages of the shown month or its whole
// year (the first shown calendar's), on A4 or US Letter, with the pages of the shown calendars
// in the screen's language. Its Print button opens Qt's print dialog; Export PDF asks for a file
// and writes the same pages there. The preview is Qt's QPrintPreviewWidget (what
// QPrintPreviewDialog is made of) with controls of our own, in the three languages.
#pragma once

#include "calendars/calendar_registry.h"
#include "companion/print_document.h"

#include <QDialog>
#include <QPrinter>
#include <functional>
#include <optional>

class QComboBox;
class QPrintPreviewWidget;
class QPushButton;

class PrintPreview : public QDialog
{
    Q_OBJECT
public:
    // `date` is the selected date, `calendars` the shown ones in order.
    // `registry` gives the calendars their adjustment (the lunar one's).
    PrintPreview(QDate date, const QList<CalendarId>& calendars, const QString& lang,
                 QWidget* parent = nullptr,
                 const CalendarRegistry& registry = CalendarRegistry::standard());

    enum class Scope
    {
        Month,
        Year
    };
    void setScope(Scope scope);
    Scope scope() const;
    void setPaper(Paper paper);
    Paper paper() const;
    // The pages of the chosen scope; no value for a year that cannot be printed.
    const std::optional<PrintDocument>& document() const;
    int pageCount() const;

    // Opens Qt's print dialog and prints there when it is accepted.
    void print();
    // Asks for a file name (through the chooser below) and writes the PDF there.
    void exportPdf();
    // Writes the PDF to `path`, replacing a file only once it is whole; false after a message.
    bool exportTo(const QString& path);

    // The file dialog of exportPdf(), replaceable by the tests: given its title and the proposed
    // path, the chosen path, or an empty text when the user cancelled.
    using FileChooser =
        std::function<QString(QWidget* parent, const QString& title, const QString& proposed)>;
    static void setFileChooser(FileChooser chooser);

    QComboBox* scopeBox() const { return m_scope; }
    QComboBox* paperBox() const { return m_paper; }
    QPushButton* printButton() const { return m_print; }
    QPushButton* exportButton() const { return m_export; }
    QPrintPreviewWidget* previewWidget() const { return m_preview; }

private:
    void rebuild();
    QString proposedFileName() const;

    QDate m_date;
    QList<CalendarId> m_calendars;
    QString m_lang;
    std::optional<PrintDocument> m_month;
    std::optional<PrintDocument> m_year;
    QPrinter m_printer;
    QComboBox* m_scope;
    QComboBox* m_paper;
    QPushButton* m_print;
    QPushButton* m_export;
    QPrintPreviewWidget* m_preview;
};
