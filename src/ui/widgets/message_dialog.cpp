// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/message_dialog.h"

#include "screens/layout_metrics.h"
#include "text/orvel_equivalent.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

MessageDialog::MessageDialog(QStringView lang, const QString& title, const QString& text,
                             double fontSize, QWidget* parent)
    : QDialog(parent), m_title(new TextLabel(this)), m_text(new TextLabel),
      m_ok(new RaisedButton(this)), m_fontSize(fontSize)
{
    setWindowTitle(title.trimmed().isEmpty() ? QStringLiteral("Orvel Calendar") : title.trimmed());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    const Qt::Alignment align = MyAlignment::textAlig(lang).value_or(Qt::AlignLeft);
    m_title->setText(title);
    m_title->setPixelSize(fontSize);
    m_title->setBold(true);
    m_title->setAlignment(Qt::AlignHCenter);
    m_title->setWordWrap(true);
    m_title->setVisible(!title.trimmed().isEmpty());

    m_text->setText(text);
    m_text->setPixelSize(fontSize);
    m_text->setAlignment(align);
    m_text->setWordWrap(true);
    m_text->setAccessibleName(title.simplified().isEmpty() ? text.simplified()
                                                           : title.simplified());
    m_text->setAccessibleDescription(text);
    // A little room on both sides: some Arabic letters reach beyond their advance.
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(4, 0, 4, 0);
    pageLayout->addWidget(m_text);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    page->setAutoFillBackground(false);

    m_ok->setCaption(OrvelEqu::alertOk(lang).value_or(QStringLiteral("OK")));
    m_ok->setPixelSize(fontSize);
    m_ok->setFlat(true, QColor::fromRgba(0xFF1565C0)); // blue 800
    connect(m_ok, &QAbstractButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 12);
    layout->setSpacing(16);
    layout->addWidget(m_title);
    layout->addWidget(scroll, 1);
    layout->addWidget(m_ok, 0, Qt::AlignRight);

    // As wide as the window allows, up to a comfortable reading width for the font; as tall as
    // the text, up to most of the window, beyond which the text scrolls.
    const QWidget* host = parent ? parent->window() : nullptr;
    const QSize room =
        host ? host->size()
             : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableSize()
                                                 : QSize(800, 600));
    const int width = qBound(200, qMin(room.width() - 40, int(fontSize * 24)), 900);
    const QMargins margins = layout->contentsMargins();
    const int textWidth = width - margins.left() - margins.right() - 8;
    // Measured at the width a scroll bar would leave: a text that only just fits at the full
    // width (a few pixels of rounding, a taller Arabic line) otherwise brings the scroll bar
    // up, which narrows the text, which then no longer fits.
    const int narrowed = textWidth - scroll->verticalScrollBar()->sizeHint().width();
    int height = margins.top() + margins.bottom() + m_text->heightForWidth(narrowed) +
                 layout->spacing() + m_ok->sizeHint().height() + 4;
    if (!m_title->isHidden())
        height += m_title->heightForWidth(textWidth + 8) + layout->spacing();
    height = qMin(height, qMax(160, int(room.height() * 0.85)));
    resize(width, height);
    m_ok->setFocus();
}

MessageDialog* MessageDialog::showMyDialog(QWidget* parent, QStringView lang, const QString& title,
                                           const QString& text, double fontSize)
{
    auto* dialog = new MessageDialog(lang, title, text, fontSize, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}
