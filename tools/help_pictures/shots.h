// SPDX-License-Identifier: GPL-3.0-or-later
// Offscreen shots of the application: a window of a given size in a language, pages pushed on
// it, and grabs of the window with its open dialogs laid over it as the user sees them.
#pragma once

#include "orvel_calendar_window.h"

#include <QComboBox>
#include <QDate>
#include <QImage>
#include <QString>
#include <memory>

namespace Shots {
// Points the settings store at a fresh directory of its own, so shots never touch the user's.
void useScratchSettings();

// The application's state and window in `lang`, `width` × `height` logical pixels, shown.
struct Session
{
    // `today` is the start-up date the home screen opens at.
    Session(const QString& lang, int width, int height, QDate today = QDate::currentDate());
    ~Session();
    std::unique_ptr<AppState> state;
    std::unique_ptr<OrvelCalendarWindow> window;
};

// Lets queued work (layouts, timers of zero length) run.
void settle();
// The window as drawn, with every visible dialog of it centred on top over a dimmed window.
QImage grab(OrvelCalendarWindow& window);
// Where grab() puts a dialog of `size` on a shot of `shot` (logical pixels).
QPoint dialogPlace(QSize shot, QSize size);
// A widget's rectangle in its window's coordinates.
QRectF rectIn(const QWidget* widget, const QWidget* window);
// Closes the visible dialogs of the window.
void closeDialogs(OrvelCalendarWindow& window);
// Reports a pick on a drop-down as a user's pick would.
void pick(QComboBox* drop, int index);
} // namespace Shots
