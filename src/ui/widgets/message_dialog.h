// SPDX-License-Identifier: GPL-3.0-or-later
// The message dialog of the sub-screens: a bold centred title, the text in a scrolling area
// aligned by language, and one OK button of the catalog in dark blue. Escape closes it too.
#pragma once

#include "widgets/raised_button.h"
#include "widgets/text_label.h"

#include <QDialog>

class MessageDialog : public QDialog
{
    Q_OBJECT
public:
    // `fontSize` is the pixel size of title, text and button.
    MessageDialog(QStringView lang, const QString& title, const QString& text, double fontSize,
                  QWidget* parent);

    // Opens the dialog window-modal over `parent` and returns at once; it deletes itself when
    // closed.
    static MessageDialog* showMyDialog(QWidget* parent, QStringView lang, const QString& title,
                                       const QString& text, double fontSize);

    QString title() const { return m_title->text(); }
    QString text() const { return m_text->text(); }
    RaisedButton* okButton() const { return m_ok; }
    TextLabel* textLabel() const { return m_text; }
    double fontSize() const { return m_fontSize; }

private:
    TextLabel* m_title;
    TextLabel* m_text;
    RaisedButton* m_ok;
    double m_fontSize;
};
