// SPDX-License-Identifier: GPL-3.0-or-later
// The help screen: the three help pictures of the language one under the other in a zoomable
// view, the keys of the window with what each does, and two ways back to the calendar.
#pragma once

#include "screens/sub_screen_page.h"
#include "widgets/raised_button.h"
#include "widgets/text_label.h"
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
    // The keys' list: its heading, then a key and what it does on each row.
    QWidget* keys() const { return m_keys; }
    QList<TextLabel*> keyLabels() const { return m_keyLabels; }

protected:
    void applyWidth(double width) override;

private:
    ZoomView* m_view;
    QSpacerItem* m_emptyLine;
    RaisedButton* m_back;
    QWidget* m_keys;
    TextLabel* m_keysHeading;
    QList<TextLabel*> m_keyLabels; // key, what it does; row by row
    QStringList m_shown;
};
