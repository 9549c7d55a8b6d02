// SPDX-License-Identifier: GPL-3.0-or-later
// A form field of digits: a caption above, the line with its hint, and the validator's error
// text under it. The field holds ASCII digits only: Persian and Arabic-Indic digits, which a
// Farsi or Arabic keyboard types, are entered as the ASCII digits of the same value. Anything
// else is refused as it is typed or pasted, and so is text beyond the field's length: a paste of
// letters or of thousands of characters leaves the field as it was.
#pragma once

#include "widgets/text_label.h"

#include <QLineEdit>
#include <QWidget>
#include <optional>

class DigitField : public QWidget
{
    Q_OBJECT
public:
    DigitField(int maxDigits, QWidget* parent = nullptr);

    // Caption and hint; the caption is also the field's accessible name.
    void setLabel(const QString& label);
    void setPixelSize(double size);
    void setTextAlignment(Qt::Alignment alignment);
    // A date icon in front of the line (the holy-days year field has one).
    void setIconVisible(bool visible, double size = 24);
    // The validator's text under the field, or none; a new error is announced as an alert.
    void setError(const std::optional<QString>& error);

    QString text() const { return m_edit->text(); }
    QString error() const { return m_error->isVisibleTo(this) ? m_error->text() : QString(); }
    QLineEdit* edit() const { return m_edit; }
    TextLabel* errorLabel() const { return m_error; }

private:
    TextLabel* m_label;
    QWidget* m_icon;
    QLineEdit* m_edit;
    TextLabel* m_error;
};
