// SPDX-License-Identifier: GPL-3.0-or-later
// The About dialog's texts in the three languages: the drawer entry that opens it, its title and
// its body (name and version, the calendars it shows, the licence). These are texts of this
// application, kept apart from the inherited catalog, which they leave unchanged.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

struct AboutText
{
    QString menu;  // the drawer entry
    QString title; // the dialog's title
    QString body;  // paragraphs separated by empty lines

    // The texts for one of the three language codes, `version` written into the body with the
    // language's digits; no value for any other code.
    static std::optional<AboutText> forCode(QStringView code, const QString& version);
    // The drawer entry alone, for the drawer's labels.
    static std::optional<QString> menuFor(QStringView code);
};
