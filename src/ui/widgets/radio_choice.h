// SPDX-License-Identifier: GPL-3.0-or-later
// A radio button with its caption drawn by TextLabel (the catalog's captions hold line breaks
// and Farsi or Arabic text). Clicking the caption picks the radio; Enter picks it too. The
// circle is drawn here at a size that follows the caption's (a style's circle stays at its 14
// pixels beside a caption of 30).
#pragma once

#include "widgets/text_label.h"

#include <QRadioButton>
#include <QWidget>

class RadioCircle;

class RadioChoice : public QWidget
{
    Q_OBJECT
public:
    explicit RadioChoice(QWidget* parent = nullptr);
    // The caption, also the radio's accessible name (its lines joined by a blank).
    void setCaption(const QString& caption);
    // The caption's size; the circle follows it.
    void setPixelSize(double size);
    QRadioButton* button() const;
    QString caption() const { return m_caption->text(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    RadioCircle* m_button;
    TextLabel* m_caption;
};
