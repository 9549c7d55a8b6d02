// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/help_page.h"

#include "screens/sub_screen_metrics.h"
#include "text/orvel_equivalent.h"

HelpPage::HelpPage(const QString& lang, QWidget* parent)
    : SubScreenPage(lang, parent), m_view(new ZoomView), m_back(new RaisedButton)
{
    // No title of its own: the help screen lives in the application's frame, so the window
    // keeps the application's title while it is on top.
    titleBar()->setTitle(OrvelEqu::helpTitle(lang).value_or(QString()));
    m_view->setAccessibleName(OrvelEqu::helpTitle(lang).value_or(QString()).simplified());

    m_shown = m_view->setSources(picturePaths(lang));
    m_back->setCaption(OrvelEqu::backBtn(lang).value_or(QString()));

    QVBoxLayout* col = column();
    col->addWidget(m_view);
    m_emptyLine = new QSpacerItem(0, 20, QSizePolicy::Minimum, QSizePolicy::Fixed);
    col->addSpacerItem(m_emptyLine);
    col->addWidget(m_back, 0, Qt::AlignHCenter);
    col->addStretch(1);
    connect(m_back, &QAbstractButton::clicked, this, &SubScreenPage::backToMainPage);

    setTabOrder(titleBar()->backButton(), m_view);
    setTabOrder(m_view, m_back);
    layOutForWidth();
}

QStringList HelpPage::picturePaths(QStringView lang)
{
    QString tag = QStringLiteral("Ar");
    if (lang == LangCode::enUS)
        tag = QStringLiteral("En");
    else if (lang == LangCode::faIR)
        tag = QStringLiteral("Fa");
    QStringList paths;
    for (const char* part : {"13", "23", "33"})
        paths.append(QStringLiteral(":/images/help") + tag + QLatin1String(part) +
                     QStringLiteral(".png"));
    return paths;
}

void HelpPage::applyWidth(double width)
{
    const HelpSize size(width);
    // Pictures across the page less 8 on each side.
    setColumnBounds(QWIDGETSIZE_MAX, 8);
    titleBar()->setSizes(size.titleBarHeight, size.backArrowSize, size.titleSize);
    m_back->setPixelSize(size.captionSize);
    m_emptyLine->changeSize(0, qRound(size.emptyLine), QSizePolicy::Minimum, QSizePolicy::Fixed);
    column()->invalidate();
}
