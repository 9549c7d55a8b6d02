// SPDX-License-Identifier: GPL-3.0-or-later
// The help screen: the three help pictures of the language one under the other in a zoomable
// view, and two ways back to the calendar.
#pragma once

#include "screens/sub_screen_page.h"
#include "widgets/raised_button.h"
#include "widgets/zoom_view.h"

class HelpPage : public SubScreenPage
{
    Q_OBJECT
public:
    explicit HelpPage(const QString& lang, QWidget* parent = nullptr);

    // The pictures of a language, in the order shown: ":/images/helpEn13.png" and so on.
    static QStringList picturePaths(QStringView lang);

    ZoomView* pictures() const { return m_view; }
    RaisedButton* backButton() const { return m_back; }
    // The paths whose pictures are shown (a picture missing from the build is left out).
    const QStringList& shownPaths() const { return m_shown; }

protected:
    void applyWidth(double width) override;

private:
    ZoomView* m_view;
    QSpacerItem* m_emptyLine;
    RaisedButton* m_back;
    QStringList m_shown;
};
