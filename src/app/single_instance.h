// SPDX-License-Identifier: GPL-3.0-or-later
// One application a user: the process that owns the session-bus name org.orvel.Calendar serves
// org.freedesktop.Application at /org/orvel/Calendar (freedesktop.org desktop entries, section
// "D-Bus Activation"), which desktops call when they start the application from
// its desktop entry (DBusActivatable=true) and a second launch calls to hand over what it asks.
//
//   Activate(a{sv} platform_data)                     the window, brought to the front
//   Open(as uris, a{sv} platform_data)                the window on the day a URI names
//   ActivateAction(s name, av parameter, a{sv} data)  "show-day" with one string YYYY-MM-DD
//                                                     (Gregorian): the window on that day
//
// Without a session bus there is no single instance: the program runs on its own.
#pragma once

#include <QDBusContext>
#include <QDate>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

class ApplicationService : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    using QObject::QObject;

    static inline const QString kName = QStringLiteral("org.orvel.Calendar");
    static inline const QString kPath = QStringLiteral("/org/orvel/Calendar");
    static inline const QString kInterface = QStringLiteral("org.freedesktop.Application");
    static inline const QString kShowDay = QStringLiteral("show-day");

public Q_SLOTS:
    void Activate(const QVariantMap& platformData);
    void Open(const QStringList& uris, const QVariantMap& platformData);
    void ActivateAction(const QString& name, const QVariantList& parameter,
                        const QVariantMap& platformData);

Q_SIGNALS:
    // The window is asked for, on `day` when there is one.
    void windowRequested(std::optional<QDate> day);
};

namespace SingleInstance {
enum class Claim
{
    Owned, // this process owns the name and serves `service`
    Taken, // another process owns it
    NoBus, // no session bus: this process runs on its own
};
// Exports `service` and asks for the name on the session bus.
Claim claim(ApplicationService* service);
// Gives the name and the object up again (the owner's end; a test's next owner).
void release();
// Hands the launch's request to the name's owner (Activate, or ActivateAction show-day for a
// day) without starting one by activation; false when it did not answer in time.
bool handOver(std::optional<QDate> day, QString* why);
// The hand-over of a window launch before the application object exists: a launch that only
// hands its day to the running application needs no window system, and opening one would cost
// more than the window it asks for (bench_resident). `args` are the program's; the exit status
// when the running application took the launch, else none (no bus, no owner, a --background or
// --help launch, an argument for Qt or the parser to judge), and main goes on as usual.
std::optional<int> handOverEarly(const QStringList& args);
} // namespace SingleInstance
