// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/feast_dialog.h"

#include "screens/home_texts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Fixed: the documents are read at this size whatever the window's width.
constexpr int kTextSize = 20;
// The largest the dialog grows; room around the text inside its scrolling area.
constexpr QSize kMaxSize(760, 640);
constexpr QMargins kPageMargins(8, 8, 16, 8);
} // namespace

FeastDialog::FeastDialog(QStringView lang, const QString& text, QWidget* parent)
    : QDialog(parent), m_text(new TextLabel), m_ok(new QPushButton(this))
{
    setModal(true);
    setWindowTitle(QString());
    setAttribute(Qt::WA_DeleteOnClose);
    auto* column = new QVBoxLayout(this);

    m_text->setText(text);
    m_text->setPixelSize(kTextSize);
    m_text->setColor(Qt::black);
    m_text->setWordWrap(true);
    // The documents indent their headings and paragraphs by blanks; a wrapped line keeps that
    // indent instead of running back to the margin.
    m_text->setHangingIndent(true);
    m_text->setAlignment(MyAlignment::textAlig(lang).value_or(Qt::AlignLeft));
    auto* scroll = new QScrollArea(this);
    auto* page = new QWidget;
    auto* margins = new QVBoxLayout(page);
    margins->setContentsMargins(kPageMargins);
    margins->addWidget(m_text);
    margins->addStretch(1);
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    QPalette p = scroll->palette();
    p.setColor(QPalette::Window, Qt::white);
    scroll->setPalette(p);
    m_text->setAutoFillBackground(false);
    column->addWidget(scroll, 1);

    m_ok->setText(HomeLabels::forLanguage(lang).ok);
    QFont f = m_ok->font();
    f.setPixelSize(kTextSize);
    m_ok->setFont(f);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    column->addLayout(buttons);

    // As wide as the window allows up to a reading width, and as tall as the documents need up
    // to a size that leaves the window around it in view; a longer text scrolls.
    const QSize room = parent ? parent->window()->size() : QSize(800, 600);
    const int width = qMax(200, qMin(room.width() - 40, kMaxSize.width()));
    const int maxHeight = qMax(160, qMin(room.height() - 40, kMaxSize.height()));
    const QMargins outer = column->contentsMargins();
    const int textWidth =
        width - outer.left() - outer.right() - kPageMargins.left() - kPageMargins.right();
    const int height = outer.top() + outer.bottom() + kPageMargins.top() + kPageMargins.bottom() +
                       m_text->heightForWidth(textWidth) + column->spacing() +
                       m_ok->sizeHint().height();
    resize(width, qMin(height, maxHeight));
}

FeastDialog* FeastDialog::showMyDialog(QWidget* context, QStringView lang, const QString& text)
{
    auto* dialog = new FeastDialog(lang, text, context);
    dialog->open();
    return dialog;
}
