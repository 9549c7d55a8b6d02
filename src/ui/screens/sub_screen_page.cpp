// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/sub_screen_page.h"

#include "text/orvel_equivalent.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QShortcut>

SubScreenPage::SubScreenPage(const QString& lang, QWidget* parent)
    : QWidget(parent), m_lang(lang), m_titleBar(new SubScreenTitleBar(this)),
      m_scroll(new QScrollArea(this)), m_columnWidget(new QWidget),
      m_column(new QVBoxLayout(m_columnWidget)), m_band(nullptr)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    QString back = OrvelEqu::backBtn(lang).value_or(QString());
    back.remove(QStringLiteral("<<"));
    m_titleBar->setBackName(back.simplified());
    connect(m_titleBar, &SubScreenTitleBar::backClicked, this, &SubScreenPage::backToMainPage);

    auto* body = new QWidget;
    m_band = new QHBoxLayout(body);
    m_band->setContentsMargins(4, 0, 4, 0);
    m_band->addStretch(0);
    m_band->addWidget(m_columnWidget, 1);
    m_band->addStretch(0);
    m_column->setContentsMargins(0, 8, 0, 24);
    m_column->setSpacing(0);
    m_scroll->setWidget(body);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_titleBar);
    layout->addWidget(m_scroll, 1);

    auto* back2 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
    back2->setContext(Qt::WidgetWithChildrenShortcut);
    connect(back2, &QShortcut::activated, this, &SubScreenPage::backToMainPage);
    setFocusPolicy(Qt::StrongFocus);
}

void SubScreenPage::setColumnBounds(int maxWidth, int narrowMargin)
{
    m_columnWidget->setMaximumWidth(maxWidth);
    m_band->setContentsMargins(narrowMargin, 0, narrowMargin, 0);
}

void SubScreenPage::scrollIntoView(QWidget* first, QWidget* last)
{
    // New texts have only asked for a new layout; have it now, so the places are current.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    m_scroll->ensureWidgetVisible(last, 0, 8);
    m_scroll->ensureWidgetVisible(first, 0, 8);
}

void SubScreenPage::layOutForWidth()
{
    m_width = width();
    applyWidth(m_width);
}

void SubScreenPage::keyPressEvent(QKeyEvent* event)
{
    // Escape leaves a screen as it closes a dialog or the drawer: a key no part of the page
    // took. Not a shortcut: a shortcut would also fire while a dialog of the page is open but
    // not yet the active window, and leave the page under it. An open drop-down list, a dialog
    // and a field that uses Escape take theirs first.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        backToMainPage();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SubScreenPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (width() != m_width)
        layOutForWidth();
}
