// SPDX-License-Identifier: GPL-3.0-or-later
// The title bar of the screens the drawer opens: the palette's header colour, a white back
// arrow at the left, and the screen's title centred.
#pragma once

#include "widgets/glyph_button.h"
#include "widgets/text_label.h"

#include <QWidget>

class SubScreenTitleBar : public QWidget
{
    Q_OBJECT
public:
    explicit SubScreenTitleBar(QWidget* parent = nullptr);
    void setTitle(const QString& title);
    // The back arrow's accessible name, in the screen's language.
    void setBackName(const QString& name);
    void setSizes(double height, double arrowSize, double titleSize);

    GlyphButton* backButton() const { return m_back; }
    QString title() const { return m_title->text(); }

Q_SIGNALS:
    void backClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    GlyphButton* m_back;
    TextLabel* m_title;
};
