// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/print_preview.h"

#include "paint/print_layout.h"
#include "screens/layout_metrics.h"
#include "screens/print_texts.h"
#include "widgets/message_dialog.h"
#include "widgets/toolkit_dialogs.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLocale>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {
// Kept in a function-local static shared by every PrintPreview, so setFileChooser replaces it for
// all later exports. The default asks the toolkit's save dialog with a PDF filter.
PrintPreview::FileChooser& fileChooser()
{
    static PrintPreview::FileChooser chooser = [](QWidget* parent, const QString& title,
                                                  const QString& proposed) {
        return ToolkitDialogs::saveFileName(parent, title, proposed, QStringLiteral("PDF (*.pdf)"));
    };
    return chooser;
}

// US Letter where the system measures in inches (the United States and a few others), A4
// elsewhere; the paper box changes it.
Paper defaultPaper()
{
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter
                                                                              : Paper::A4;
}
} // namespace

// Both documents are built once, up front: the month of `date`, and the year containing `date` in
// the first calendar. m_year may be empty. m_calendars is read by the document initialisers and
// must be set before them.
PrintPreview::PrintPreview(QDate date, const QList<CalendarId>& calendars, const QString& lang,
                           QWidget* parent, const CalendarRegistry& registry)
    : QDialog(parent), m_date(date),
      // The month view shows at least one calendar; the Gregorian one stands in for none.
      m_calendars(calendars.isEmpty() ? QList<CalendarId>{CalendarId::Greg} : calendars),
      m_lang(lang), m_month(PrintDocument::ofMonth(date, m_calendars, lang, registry)),
      m_year(PrintDocument::ofYear(PrintYears::yearOf(m_calendars.first(), date, registry),
                                   m_calendars, lang, registry)),
      m_printer(QPrinter::HighResolution), m_scope(new QComboBox), m_paper(new QComboBox),
      m_print(new QPushButton), m_export(new QPushButton),
      m_preview(new QPrintPreviewWidget(&m_printer, this))
{
    const PrintLabels labels = PrintLabels::forLanguage(lang);
    setWindowTitle(labels.preview);
    // A dialog of its own, laid out by the toolkit: mirrored for the right-to-left languages,
    // as the pages it shows read from the right.
    setLayoutDirection(MyAlignment::readsRightToLeft(lang) ? Qt::RightToLeft : Qt::LeftToRight);
    // Full page: the painter's origin is the paper's corner rather than the printer's margins, so
    // the layout places everything itself.
    m_printer.setFullPage(true);
    m_printer.setPageOrientation(QPageLayout::Portrait);

    m_scope->addItem(labels.thisMonth);
    m_scope->addItem(labels.wholeYear);
    if (!m_year) {
        // A year of the first or last centuries of the supported dates: its month only.
        if (auto* model = qobject_cast<QStandardItemModel*>(m_scope->model())) {
            // Item 1 is the whole-year entry just added. Disabling it in the model keeps it listed
            // but not selectable.
            model->item(1)->setEnabled(false);
            model->item(1)->setToolTip(labels.noYear);
        }
    }
    // The order A4, then US Letter, is what setPaper and paper map to indices 0 and 1.
    m_paper->addItem(QStringLiteral("A4"));
    m_paper->addItem(QStringLiteral("US Letter"));
    m_paper->setAccessibleName(labels.paper);
    // The page itself, which a screen reader otherwise meets as an unnamed picture.
    m_preview->setAccessibleName(labels.preview);
    m_paper->setToolTip(labels.paper);
    m_print->setText(labels.print);
    m_export->setText(labels.exportPdf);
    auto* close = new QPushButton(labels.close);

    auto* controls = new QHBoxLayout;
    controls->addWidget(m_scope);
    controls->addWidget(m_paper);
    controls->addStretch(1);
    controls->addWidget(m_print);
    controls->addWidget(m_export);
    controls->addWidget(close);
    auto* column = new QVBoxLayout(this);
    column->addLayout(controls);
    column->addWidget(m_preview, 1);

    // Called each time the preview updates. It paints whichever document the scope box selects,
    // and nothing when that document is empty.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        if (const std::optional<PrintDocument>& pages = document())
            PrintLayout::paint(*printer, *pages);
    });
    // A scope change needs no new page size, only the new title and a repaint.
    connect(m_scope, &QComboBox::currentIndexChanged, this, [this] { rebuild(); });
    connect(m_paper, &QComboBox::currentIndexChanged, this, [this] {
        // The size is set before rebuild so that the repaint lays the pages out on the new paper.
        m_printer.setPageSize(PrintLayout::pageSize(paper()));
        rebuild();
    });
    connect(m_print, &QPushButton::clicked, this, &PrintPreview::print);
    connect(m_export, &QPushButton::clicked, this, &PrintPreview::exportPdf);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // On a US Letter system setPaper changes the index, so the handler above already sets the
    // size. A4 is index 0, already current, and raises no signal, so the size is set explicitly
    // next.
    setPaper(defaultPaper());
    m_printer.setPageSize(PrintLayout::pageSize(paper()));
    m_preview->fitToWidth();
    resize(900, 1000);
}

void PrintPreview::setScope(Scope scope)
{
    // A year request falls back to the month when there is no year document. For example,
    // Scope::Year with m_year empty selects index 0.
    m_scope->setCurrentIndex(scope == Scope::Year && m_year ? 1 : 0);
}

PrintPreview::Scope PrintPreview::scope() const
{
    return m_scope->currentIndex() == 1 ? Scope::Year : Scope::Month;
}

void PrintPreview::setPaper(Paper paper)
{
    m_paper->setCurrentIndex(paper == Paper::Letter ? 1 : 0);
}

Paper PrintPreview::paper() const
{
    return m_paper->currentIndex() == 1 ? Paper::Letter : Paper::A4;
}

const std::optional<PrintDocument>& PrintPreview::document() const
{
    // Either optional may be empty; every caller here checks before using the pages.
    return scope() == Scope::Year ? m_year : m_month;
}

int PrintPreview::pageCount() const
{
    const std::optional<PrintDocument>& pages = document();
    // Zero for an empty document; otherwise the pages of the current paper size.
    return pages ? PrintLayout::pageCount(*pages, PrintLayout::pageSize(paper())) : 0;
}

void PrintPreview::rebuild()
{
    // The printer's document name is set before updatePreview, which repaints through
    // paintRequested.
    m_printer.setDocName(document() ? PrintLayout::documentTitle(*document()) : QString());
    m_preview->updatePreview();
}

void PrintPreview::print()
{
    if (!document())
        return;
    QPrintDialog dialog(&m_printer, this);
    dialog.setLayoutDirection(layoutDirection());
    if (dialog.exec() == QDialog::Accepted)
        PrintLayout::paint(m_printer, *document());
    // Refreshed whether printing was accepted or cancelled, since the print dialog works on
    // m_printer's own settings.
    m_preview->updatePreview();
}

QString PrintPreview::proposedFileName() const
{
    // "orvel-calendar-greg-2024.pdf", or with the month "orvel-calendar-greg-2024-07.pdf"; the
    // Gregorian year and month of the first page's first day, so names sort by date.
    QString name = QStringLiteral("orvel-calendar-") + calendarKey(m_calendars.first());
    // When the document is empty or has no months, m_date names the file instead.
    const QDate first =
        document() && !document()->months.isEmpty() ? document()->months.first().date : m_date;
    name += first.toString(scope() == Scope::Year ? u"-yyyy" : u"-yyyy-MM");
    // Falls back to the home folder when the platform reports no documents folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

void PrintPreview::exportPdf()
{
    if (!document())
        return;
    const PrintLabels labels = PrintLabels::forLanguage(m_lang);
    // The chooser returns the chosen path, which is empty when the user cancels.
    QString path = fileChooser()(this, labels.exportTitle, proposedFileName());
    if (path.isEmpty())
        return;
    // Adds ".pdf" only when the name lacks it and no file of exactly that name exists. So "cal"
    // becomes "cal.pdf", but an existing file "cal" that was chosen is overwritten as it is.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) && !QFile::exists(path))
        path += QStringLiteral(".pdf");
    exportTo(path);
}

bool PrintPreview::exportTo(const QString& path)
{
    const PrintLabels labels = PrintLabels::forLanguage(m_lang);
    // An empty document gives an empty byte array, which counts as a failed write below.
    const QByteArray pdf =
        document() ? PrintLayout::pdf(*document(), PrintLayout::pageSize(paper())) : QByteArray();
    // Replaced only once the whole file is written: a failed export leaves the old one.
    QSaveFile file(path);
    // Each step runs only if the earlier ones succeeded. After a short write, commit is skipped
    // and QSaveFile discards its temporary file, leaving the target untouched.
    const bool written = !pdf.isEmpty() && file.open(QIODevice::WriteOnly) &&
                         file.write(pdf) == pdf.size() && file.commit();
    // The message shows the path in the platform's separators, followed by the file's own error
    // text.
    if (!written)
        MessageDialog::showMyDialog(this, m_lang, labels.writeError,
                                    QDir::toNativeSeparators(path) + u'\n' + file.errorString(),
                                    16);
    return written;
}

void PrintPreview::setFileChooser(FileChooser chooser)
{
    // Replaces the shared static, so the new chooser holds for every dialog until it is set again.
    fileChooser() = std::move(chooser);
}
