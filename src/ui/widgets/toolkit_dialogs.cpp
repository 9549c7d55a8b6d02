// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/toolkit_dialogs.h"

#include "text/lang_text.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
QString& followed()
{
    static QString lang;
    return lang;
}
} // namespace

void ToolkitDialogs::followLanguage(const QString& lang)
{
    if (followed() == lang)
        return;
    followed() = lang;
    // One translator for the whole run, emptied and loaded again: "qt_fa.qm" gathers the
    // catalogs of Qt's modules (qtbase_fa.qm holds the dialogs' texts).
    static QTranslator* translator = new QTranslator(QCoreApplication::instance());
    QCoreApplication::removeTranslator(translator);
    if (lang != LangCode::faIR && lang != LangCode::ar)
        return;
    // Qt's catalog of a right-to-left language translates QT_LAYOUT_DIRECTION to "RTL", and an
    // application whose direction was never set takes it on the language change the install
    // sends: every widget would then be mirrored, undoing the rows that reverse their items
    // themselves (Help's keys among them). The window is laid out left to right in
    // every language; the choosers take their parent's direction explicitly.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    if (translator->load(QLocale(lang), QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

QString ToolkitDialogs::followedLanguage()
{
    return followed();
}

QString ToolkitDialogs::saveFileName(QWidget* parent, const QString& title, const QString& proposed,
                                     const QString& filter)
{
    QFileDialog dialog(parent, title, proposed, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (parent)
        dialog.setLayoutDirection(parent->layoutDirection());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}
