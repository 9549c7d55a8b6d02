// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/about_dialog.h"

#include "orvel_version.h"
#include "screens/layout_metrics.h"
#include "text/about_text.h"
#include "widgets/message_dialog.h"

bool AboutDialog::show(QWidget* parent, const QString& lang, double width)
{
    const std::optional<AboutText> about = AboutText::forCode(lang, QStringLiteral(ORVEL_VERSION));
    if (!about)
        return false;
    // Wide windows get text size 22 and others 16; the dialog opens only once an About text was
    // found, so false means nothing was shown.
    MessageDialog::showMyDialog(parent, lang, about->title, about->body, isWide(width) ? 22 : 16);
    return true;
}
