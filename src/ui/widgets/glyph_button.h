// SPDX-License-Identifier: GPL-3.0-or-later
// A flat button that shows one Material Icons glyph: the back arrows of the title bars and the
// help icons of the Mulwasha rows. Enter activates it like a click.
#pragma once

#include <QAbstractButton>
#include <QColor>

class GlyphButton : public QAbstractButton
{
    Q_OBJECT
public:
    GlyphButton(char16_t glyph, QColor color, QWidget* parent = nullptr);
    void setGlyphSize(double size);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    char16_t m_glyph;
    QColor m_color;
    double m_size = 25;
};
