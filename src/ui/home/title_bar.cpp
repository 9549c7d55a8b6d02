// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/title_bar.h"

#include "paint/material_icons.h"
#include "screens/layout_texts.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>

TitleBar::TitleBar(QWidget* parent)
    : QWidget(parent), m_menu(new QToolButton(this)), m_title(new TextLabel(this)),
      m_language(new QToolButton(this)), m_languages(new QMenu(this)),
      m_refresh(new QToolButton(this)), m_layout(new QToolButton(this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(4);
    row->addWidget(m_menu);
    row->addWidget(m_title, 1);
    row->addWidget(m_layout);
    row->addWidget(m_language);
    row->addWidget(m_refresh);
    m_title->setShrinkToFit(true);
    m_title->setAlignment(Qt::AlignLeft);
    m_layout->setCheckable(true);
    m_layout->hide();
    for (QToolButton* button : {m_menu, m_layout, m_language, m_refresh}) {
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::StrongFocus);
    }
    // The switch shows its icon only, without a menu arrow: the list opens on a click.
    connect(m_language, &QToolButton::clicked, this, [this] {
        m_languages->popup(m_language->mapToGlobal(QPoint(0, m_language->height())));
    });
    for (const LangCode::Named& item : LangCode::named) {
        QAction* action = m_languages->addAction(item.name);
        const QString code = item.code;
        connect(action, &QAction::triggered, this, [this, code] { Q_EMIT languageChosen(code); });
    }
    connect(m_menu, &QToolButton::clicked, this, &TitleBar::menuClicked);
    connect(m_refresh, &QToolButton::clicked, this, &TitleBar::refreshClicked);
    connect(m_layout, &QToolButton::clicked, this, &TitleBar::layoutToggled);
    m_title->setText(QString());
}

namespace {
// White on the bar. A hovered (raised) button draws a light panel under its icon, where the
// white glyph all but vanished (2:1 and less): there the glyph is black, as the menu's always is
// (QIcon::Active is the mode a raised tool button uses under the mouse).
QIcon barIcon(char16_t glyph, int side)
{
    QIcon icon = MaterialIcons::icon(glyph, Qt::white, side);
    const QIcon hovered = MaterialIcons::icon(glyph, Qt::black, side);
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    icon.addPixmap(hovered.pixmap(QSize(side, side), dpr), QIcon::Active);
    return icon;
}
} // namespace

void TitleBar::render(double width, QStringView lang)
{
    if (width == m_renderedWidth && lang == m_renderedLang)
        return;
    m_renderedWidth = width;
    m_renderedLang = lang.toString();
    const MainSize size(width);
    const HomeLabels labels = HomeLabels::forLanguage(lang);
    setFixedHeight(qRound(size.appBarHeight));
    const int menuSide = qRound(size.iconSize);
    m_menu->setIcon(MaterialIcons::icon(MaterialGlyph::menu, Qt::black, menuSide));
    m_menu->setIconSize(QSize(menuSide, menuSide));
    // The two actions are 30 large, shrunk with the bar when it is only 40 high.
    const int action = qMin(30, qRound(size.appBarHeight) - 8);
    m_language->setIcon(barIcon(MaterialGlyph::language, action));
    m_refresh->setIcon(barIcon(MaterialGlyph::refresh, action));
    m_layout->setIcon(barIcon(MaterialGlyph::viewColumn, action));
    m_layout->setIconSize(QSize(action, action));
    m_layout->setToolTip(LayoutTexts::toggleName(lang));
    m_layout->setAccessibleName(LayoutTexts::toggleName(lang));
    m_language->setIconSize(QSize(action, action));
    m_refresh->setIconSize(QSize(action, action));
    m_menu->setToolTip(labels.menuTip);
    m_language->setToolTip(labels.languageTip);
    m_refresh->setToolTip(labels.refreshTip);
    m_menu->setAccessibleName(labels.menuTip);
    m_language->setAccessibleName(labels.languageTip);
    m_refresh->setAccessibleName(labels.refreshTip);
    m_title->setPixelSize(MyFontSize::s4020(width));
    m_title->setText(labels.title.trimmed());
    QFont itemFont = m_languages->font();
    itemFont.setPixelSize(qRound(MyFontSize::s2216(width)));
    m_languages->setFont(itemFont);
}

void TitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(MyColor::header));
}

void TitleBar::showLayout(bool available, bool sideBySide)
{
    m_layout->setChecked(sideBySide);
    // Below the width where the tables can be read side by side the toggle would change
    // nothing to be seen: it is not offered there.
    if (m_layout->isHidden() == available)
        m_layout->setVisible(available);
}
