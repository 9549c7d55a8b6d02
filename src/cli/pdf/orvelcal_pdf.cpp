// SPDX-License-Identifier: GPL-3.0-or-later
// orvelcal's PDF module: the printed pages drawn into a PDF file. The only part of orvelcal that
// needs QtGui; orvelcal loads it for its pdf command alone (companion/pdf_module.h).
#include "companion/pdf_module.h"
#include "paint/print_layout.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <cstdio>

namespace {
// Qt's own remarks while it starts a platform and finds fonts (no runtime directory, a font
// configuration notice) mean nothing to orvelcal's users; its errors still reach them.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "orvelcal: %s\n", qPrintable(message));
}

// Qt ends the process when it cannot load the platform it is asked for: look first, so that a
// missing plugin is a message and not an abort.
bool offscreenPlatformFound()
{
    if (!qEnvironmentVariableIsEmpty("QT_PLUGIN_PATH") ||
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH"))
        return true; // Qt looks there too; trust the caller
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    return QFileInfo::exists(plugins + QStringLiteral("/platforms/libqoffscreen.so"));
}
} // namespace

extern "C" Q_DECL_EXPORT bool orvelcal_write_pdf(const PrintDocument& document, Paper paper,
                                                 QByteArray* pdf, QString* error)
{
    if (!offscreenPlatformFound()) {
        *error = QStringLiteral("Qt's offscreen platform plugin is missing (Debian package "
                                "qt6-qpa-plugins)");
        return false;
    }
    // Fonts need a QGuiApplication, which needs a platform. The offscreen one draws nothing on
    // a screen and needs no display; given as an argument it wins over QT_QPA_PLATFORM, which
    // could name a platform that cannot start here (xcb without a display ends the process).
    static char name[] = "orvelcal";
    static char option[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* argv[] = {name, option, offscreen, nullptr};
    int argc = 3;
    const QtMessageHandler previous = qInstallMessageHandler(quietHandler);
    {
        QGuiApplication application(argc, argv);
        *pdf = PrintLayout::pdf(document, PrintLayout::pageSize(paper));
    }
    qInstallMessageHandler(previous);
    if (pdf->isEmpty()) {
        *error = QStringLiteral("the pages could not be drawn");
        return false;
    }
    return true;
}
