// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/feast_dialog.h"

#include "screens/home_texts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Fixed: the documents are read at this size whatever the window's width.
constexpr int kTextSize = 20;
} // namespace

FeastDialog::FeastDialog(QStringView lang, const QString& text, QWidget* parent)
    : QDialog(parent), m_text(new TextLabel), m_ok(new QPushButton(this))
{
    setModal(true);
    setWindowTitle(QString());
    // When accept closes the dialog, it is deleted, so the pointer that showMyDialog returns must
    // not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* column = new QVBoxLayout(this);

    m_text->setText(text);
    m_text->setPixelSize(kTextSize);
    m_text->setColor(Qt::black);
    m_text->setWordWrap(true);
    m_text->setAlignment(MyAlignment::textAlig(lang).value_or(Qt::AlignLeft));
    auto* scroll = new QScrollArea(this);
    // The page is created without a parent, and setWidget then makes the scroll area its owner.
    auto* page = new QWidget;
    auto* margins = new QVBoxLayout(page);
    margins->setContentsMargins(8, 8, 16, 8);
    margins->addWidget(m_text);
    // The stretch keeps a short text at the top of a page that is taller than the text.
    margins->addStretch(1);
    scroll->setWidget(page);
    // The page follows the viewport's width, and with no horizontal scroll bar, the label wraps at
    // that width and scrolls only vertically.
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
    // As the default button, OK is pressed by Enter.
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    column->addLayout(buttons);

    // As large as the documents need, within the window it opens over.
    const QSize room = parent ? parent->window()->size() : QSize(800, 600);
    // The dialog is 40 smaller than the window in each direction and at most 760 × 640. A 1024 ×
    // 768 window gives 760 × 640, a 600 × 500 window gives 560 × 460, and with no parent the size
    // is 760 × 560.
    resize(qMin(room.width() - 40, 760), qMin(room.height() - 40, 640));
}

FeastDialog* FeastDialog::showMyDialog(QWidget* context, QStringView lang, const QString& text)
{
    auto* dialog = new FeastDialog(lang, text, context);
    // open() returns at once, without waiting as exec() does, so the caller learns the outcome
    // only through the dialog's signals.
    dialog->open();
    return dialog;
}
