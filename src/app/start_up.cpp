// SPDX-License-Identifier: GPL-3.0-or-later
#include "start_up.h"

#include "orvel_version.h"
#include "settings/user_set.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

namespace {
// Watches every paint until the first one of `window`: a frame is painted and flushed within
// one event (the expose or the update request), so a zero timer started then fires after the
// flush.
class FirstFrameWatch : public QObject
{
public:
    FirstFrameWatch(QWidget* window, std::function<void()> then)
        : QObject(window), m_window(window), m_then(std::move(then))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window) {
            m_seen = true;
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                const std::function<void()> then = std::move(m_then);
                deleteLater();
                then();
            });
        }
        return false;
    }

private:
    QWidget* m_window;
    std::function<void()> m_then;
    bool m_seen = false;
};
} // namespace

void StartUp::nameApplication()
{
    UserSetting::useApplicationNames();
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVEL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvel.Calendar"));
}

void StartUp::afterFirstFrame(QWidget* window, std::function<void()> then)
{
    new FirstFrameWatch(window, std::move(then));
}

bool StartUp::quitAfterFirstFrame()
{
    return !qEnvironmentVariableIsEmpty("ORVEL_QUIT_AFTER_FIRST_FRAME");
}

extern "C" __attribute__((noinline)) void orvel_first_frame()
{
    // Kept as a call of its own: an empty function could be folded away.
    asm volatile("");
}

extern "C" __attribute__((noinline)) void orvel_window_requested()
{
    asm volatile("");
}
