// SPDX-License-Identifier: GPL-3.0-or-later
// The reference of the resident part's idle figures (bench_resident): a bare program that shows
// one QSystemTrayIcon and waits, as a panel applet of Qt Widgets does.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QSystemTrayIcon>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QPixmap picture(22, 22);
    picture.fill(Qt::darkGreen);
    QSystemTrayIcon icon{QIcon(picture)};
    icon.setToolTip(QStringLiteral("Reference"));
    icon.show();
    return QApplication::exec();
}
