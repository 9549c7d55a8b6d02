// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/help_page.h"

#include "screens/help_keys.h"
#include "screens/sub_screen_metrics.h"
#include "text/orvel_equivalent.h"

#include <QGridLayout>

// Loads the language's pictures into the zoom view and builds the keys grid, then stacks view,
// keys, a spacer and the back button in the column.
HelpPage::HelpPage(const QString& lang, QWidget* parent)
    : SubScreenPage(lang, parent), m_view(new ZoomView), m_back(new RaisedButton),
      m_keys(new QWidget), m_keysHeading(new TextLabel)
{
    // No title of its own: the help screen lives in the application's frame, so the window
    // keeps the application's title while it is on top.
    titleBar()->setTitle(OrvelEqu::helpTitle(lang).value_or(QString()));
    // simplified collapses the title's whitespace and line breaks, so the accessible name reads as
    // one line.
    m_view->setAccessibleName(OrvelEqu::helpTitle(lang).value_or(QString()).simplified());

    // setSources returns the paths it could show; they are kept for shownPaths.
    m_shown = m_view->setSources(picturePaths(lang));
    m_back->setCaption(OrvelEqu::backBtn(lang).value_or(QString()));

    // The keys: in Farsi and Arabic the key at the right, its meaning to its left, both
    // right-aligned (rows reverse their items; the layout is never mirrored).
    const bool rtl = MyAlignment::readsRightToLeft(lang);
    const Qt::Alignment align = MyAlignment::textAlig(lang).value_or(Qt::AlignLeft);
    auto* grid = new QGridLayout(m_keys);
    grid->setContentsMargins(0, 16, 0, 0);
    grid->setHorizontalSpacing(24);
    m_keysHeading->setText(HelpKeys::heading().lookup(lang).value_or(QString()));
    m_keysHeading->setBold(true);
    m_keysHeading->setAlignment(align);
    grid->addWidget(m_keysHeading, 0, 0, 1, 2);
    int row = 1;
    for (const HelpKey& key : HelpKeys::all()) {
        auto* keys = new TextLabel;
        keys->setText(key.keys);
        keys->setBold(true);
        keys->setAlignment(align);
        auto* does = new TextLabel;
        does->setText(key.does.lookup(lang).value_or(QString()));
        does->setWordWrap(true);
        does->setAlignment(align);
        // In right-to-left languages the key goes in column 1 and its meaning in column 0, so the
        // key is at the right.
        grid->addWidget(keys, row, rtl ? 1 : 0);
        grid->addWidget(does, row, rtl ? 0 : 1);
        m_keyLabels << keys << does;
        ++row;
    }
    // The meaning's column takes the spare width, whichever side it is on.
    grid->setColumnStretch(rtl ? 0 : 1, 1);

    QVBoxLayout* col = column();
    col->addWidget(m_view);
    col->addWidget(m_keys);
    // Fixed height: 20 here, until applyWidth sets size.emptyLine.
    m_emptyLine = new QSpacerItem(0, 20, QSizePolicy::Minimum, QSizePolicy::Fixed);
    col->addSpacerItem(m_emptyLine);
    col->addWidget(m_back, 0, Qt::AlignHCenter);
    col->addStretch(1);
    connect(m_back, &QAbstractButton::clicked, this, &SubScreenPage::backToMainPage);

    setTabOrder(titleBar()->backButton(), m_view);
    setTabOrder(m_view, m_back);
    layOutForWidth();
}

// enUS takes the tag "En", faIR takes "Fa", and every other language takes "Ar". Each tag gives
// three paths: for enUS, ":/images/helpEn13.png", then 23 and 33.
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
    // Key rows use s2216 of the width, and the heading 1.2 times that.
    const double keySize = MyFontSize::s2216(width);
    m_keysHeading->setPixelSize(keySize * 1.2);
    for (TextLabel* label : std::as_const(m_keyLabels))
        label->setPixelSize(keySize);
    m_emptyLine->changeSize(0, qRound(size.emptyLine), QSizePolicy::Minimum, QSizePolicy::Fixed);
    column()->invalidate();
}
