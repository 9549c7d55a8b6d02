// SPDX-License-Identifier: GPL-3.0-or-later
#include "shots.h"

#include "settings/user_set.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPainter>
#include <QTemporaryDir>

void Shots::useScratchSettings()
{
    // Static, so the scratch directory outlives every Session and is removed only at program exit.
    static QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    QCoreApplication::setOrganizationName(QStringLiteral("OrvelPictures"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvel Calendar Pictures"));
}

Shots::Session::Session(const QString& lang, int width, int height, QDate today)
{
    // The home screen reads the stored language when it starts.
    UserSetting::setLanguage(lang);
    // The window keeps a reference to this state, and the clock is pinned so later reads of the
    // date return `today`, not the real one.
    state = std::make_unique<AppState>(QDateTime(today, QTime(10, 0)));
    state->clock = [today] { return today; };
    UserSetting::getCalendar(state->calenderKind);
    UserSetting::getDefaultLanguage(state->lang);
    window = std::make_unique<OrvelCalendarWindow>(*state);
    window->resize(width, height);
    window->show();
    settle();
}

Shots::Session::~Session()
{
    // Dialogs close first, then the window goes before the state it refers to.
    closeDialogs(*window);
    window.reset();
    state.reset();
}

void Shots::settle()
{
    // Each round can post more work, and deleteLater deletions are not run by processEvents alone,
    // so they are sent explicitly.
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QImage Shots::grab(OrvelCalendarWindow& window)
{
    settle();
    // ARGB32 lets the painter blend the translucent dimming and frame.
    QImage shot = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&shot);
    for (QDialog* dialog : window.findChildren<QDialog*>()) {
        if (!dialog->isVisible())
            continue;
        // Dimming runs once per visible dialog, so two open dialogs darken the window twice.
        painter.fillRect(QRectF(QPointF(), shot.deviceIndependentSize()), QColor(0, 0, 0, 0x8A));
        const QImage box = dialog->grab().toImage();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPoint at = dialogPlace(window.size(), dialog->size());
        painter.setPen(QColor(0, 0, 0, 80));
        // The frame sits one pixel outside the dialog's top and left edges.
        painter.drawRect(QRectF(at, box.deviceIndependentSize()).adjusted(-1, -1, 0, 0));
        painter.drawImage(at, box);
    }
    return shot;
}

void Shots::closeDialogs(OrvelCalendarWindow& window)
{
    for (QDialog* dialog : window.findChildren<QDialog*>())
        dialog->close();
    settle();
}

void Shots::pick(QComboBox* drop, int index)
{
    drop->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, so handlers connected to that signal need it
    // emitted here.
    Q_EMIT drop->activated(index);
    settle();
}

QPoint Shots::dialogPlace(QSize shot, QSize size)
{
    // A shot of 400×800 and a dialog of 300×200 give (50, 200); only the top is clamped at 0.
    return {(shot.width() - size.width()) / 2, qMax(0, (shot.height() - size.height()) / 3)};
}

QRectF Shots::rectIn(const QWidget* widget, const QWidget* window)
{
    return QRectF(widget->mapTo(window, QPoint(0, 0)), widget->size());
}
