// SPDX-License-Identifier: GPL-3.0-or-later
// The home screen's title bar: the menu button that opens the drawer, the application title,
// and at the end the language switch and the refresh button.
#pragma once

#include "screens/home_texts.h"
#include "widgets/text_label.h"

#include <QMenu>
#include <QToolButton>
#include <QWidget>

class TitleBar : public QWidget
{
    Q_OBJECT
public:
    explicit TitleBar(QWidget* parent = nullptr);
    void render(double width, QStringView lang);

    QToolButton* menuButton() const { return m_menu; }
    QToolButton* languageButton() const { return m_language; }
    QToolButton* refreshButton() const { return m_refresh; }
    // Side by side on and off; shown only where the window can show the tables side by side.
    QToolButton* layoutButton() const { return m_layout; }
    void showLayout(bool available, bool sideBySide);
    QMenu* languageMenu() const { return m_languages; }
    QString title() const { return m_title->text(); }

Q_SIGNALS:
    void menuClicked();
    void languageChosen(const QString& code);
    void refreshClicked();
    void layoutToggled(bool sideBySide);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QToolButton* m_menu;
    TextLabel* m_title;
    QToolButton* m_language;
    QMenu* m_languages;
    QToolButton* m_refresh;
    QToolButton* m_layout;
    // Width and language of the last render: nothing to redo for them.
    double m_renderedWidth = -1;
    QString m_renderedLang;
};
