// SPDX-License-Identifier: GPL-3.0-or-later
// The feast-document dialog of a long press: modal, no title text, the day's documents in a
// scrolling area at text size 20 in black, aligned by language, and the catalog's OK button.
#pragma once

#include "widgets/text_label.h"

#include <QDialog>
#include <QPushButton>

class FeastDialog : public QDialog
{
    Q_OBJECT
public:
    FeastDialog(QStringView lang, const QString& text, QWidget* parent);

    // Opens the dialog over `context` and returns at once; it stays until the user closes it.
    static FeastDialog* showMyDialog(QWidget* context, QStringView lang, const QString& text);

    QString text() const { return m_text->text(); }
    QPushButton* okButton() const { return m_ok; }
    TextLabel* textLabel() const { return m_text; }

private:
    TextLabel* m_text;
    QPushButton* m_ok;
};
