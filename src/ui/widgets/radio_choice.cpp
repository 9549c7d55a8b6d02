// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/radio_choice.h"

#include <QBoxLayout>
#include <QKeyEvent>

RadioChoice::RadioChoice(QWidget* parent)
    : QWidget(parent), m_button(new QRadioButton(this)), m_caption(new TextLabel(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_button);
    layout->addWidget(m_caption);
    m_button->installEventFilter(this);
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    setCursor(Qt::PointingHandCursor);
}

void RadioChoice::setCaption(const QString& caption)
{
    m_caption->setText(caption);
    m_button->setAccessibleName(caption.simplified());
}

void RadioChoice::setPixelSize(double size)
{
    m_caption->setPixelSize(size);
}

bool RadioChoice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_button && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_button->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RadioChoice::mousePressEvent(QMouseEvent*)
{
    m_button->click();
    m_button->setFocus(Qt::MouseFocusReason);
}
