// SPDX-License-Identifier: GPL-3.0-or-later
#include "single_instance.h"

#include "launch_request.h"
#include "session_bus.h"

#include <QCommandLineParser>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QUrl>

namespace {
// A hand-over is a local call to a program that is idle or busy painting: a few seconds, not
// QtDBus's 25 s default.
constexpr int kHandOverTimeoutMs = 5000;

// The platform data a launcher passes on with a D-Bus activation (freedesktop.org desktop
// entries, section "D-Bus Activation"): the start-up notification's id, so that the desktop may
// let the running program's window take the focus.
QVariantMap platformData()
{
    QVariantMap data;
    if (const QByteArray id = qgetenv("DESKTOP_STARTUP_ID"); !id.isEmpty())
        data.insert(QStringLiteral("desktop-startup-id"), QString::fromUtf8(id));
    if (const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN"); !token.isEmpty())
        data.insert(QStringLiteral("activation-token"), QString::fromUtf8(token));
    return data;
}
} // namespace

void ApplicationService::Activate(const QVariantMap&)
{
    Q_EMIT windowRequested(std::nullopt);
}

void ApplicationService::Open(const QStringList& uris, const QVariantMap&)
{
    // A URI's path taken as a Gregorian day (a bare "2024-07-16" too); the last good one wins.
    // The window opens even when none is a day, as a launch with a file it cannot show would.
    std::optional<QDate> day;
    for (const QString& uri : uris) {
        const QString path = QUrl(uri).path();
        const auto parsed = LaunchRequest::parseDay(path.isEmpty() ? uri : path, false);
        if (const QDate* date = std::get_if<QDate>(&parsed))
            day = *date;
    }
    Q_EMIT windowRequested(day);
}

void ApplicationService::ActivateAction(const QString& name, const QVariantList& parameter,
                                        const QVariantMap&)
{
    if (name != kShowDay) {
        sendErrorReply(QDBusError::NotSupported, QStringLiteral("no action '%1'").arg(name));
        return;
    }
    // One string in the av; a variant still wrapped is unwrapped.
    QVariant value = parameter.size() == 1 ? parameter.first() : QVariant();
    if (value.canConvert<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    const QString text = value.typeId() == QMetaType::QString ? value.toString() : QString();
    const auto parsed = LaunchRequest::parseDay(text, false);
    if (const QString* message = std::get_if<QString>(&parsed)) {
        sendErrorReply(QDBusError::InvalidArgs, *message);
        return;
    }
    Q_EMIT windowRequested(std::get<QDate>(parsed));
}

SingleInstance::Claim SingleInstance::claim(ApplicationService* service)
{
    // A wedged bus would hold QtDBus's connection, and the start-up with it, for minutes.
    if (!SessionBus::answers())
        return Claim::NoBus;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return Claim::NoBus;
    // The object first: a call queued for the name (a launcher's activation) is answered as soon
    // as the name is ours.
    if (!bus.registerObject(ApplicationService::kPath, service, QDBusConnection::ExportAllSlots))
        return Claim::NoBus;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus.interface()->registerService(ApplicationService::kName,
                                         QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid()) {
        bus.unregisterObject(ApplicationService::kPath);
        return Claim::NoBus;
    }
    if (reply.value() == QDBusConnectionInterface::ServiceRegistered)
        return Claim::Owned;
    bus.unregisterObject(ApplicationService::kPath);
    return Claim::Taken;
}

void SingleInstance::release()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return;
    bus.unregisterObject(ApplicationService::kPath);
    bus.interface()->unregisterService(ApplicationService::kName);
}

namespace {
bool callOwner(const QDBusConnection& bus, std::optional<QDate> day, QString* why)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        ApplicationService::kName, ApplicationService::kPath, ApplicationService::kInterface,
        day ? QStringLiteral("ActivateAction") : QStringLiteral("Activate"));
    if (day)
        call << ApplicationService::kShowDay
             << QVariantList{QVariant::fromValue(QDBusVariant(day->toString(Qt::ISODate)))};
    call << platformData();
    // The owner may have ended since the name was asked for: never start a new one by activation
    // behind the user's back (the caller then opens its own window).
    call.setAutoStartService(false);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kHandOverTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    if (why)
        *why = reply.errorMessage();
    return false;
}
} // namespace

bool SingleInstance::handOver(std::optional<QDate> day, QString* why)
{
    return callOwner(QDBusConnection::sessionBus(), day, why);
}

std::optional<int> SingleInstance::handOverEarly(const QStringList& args)
{
    // Only our own options: anything else (Qt's -platform, a typo) is left to the usual path,
    // which knows them or says what is wrong.
    QCommandLineParser parser;
    const QCommandLineOption shamsi(QStringLiteral("shamsi"), QString(),
                                    QStringLiteral("YYYY-MM-DD"));
    parser.addOption(shamsi);
    if (!parser.parse(args))
        return std::nullopt;
    const auto request = LaunchRequest::parse(
        parser.positionalArguments(),
        parser.isSet(shamsi) ? std::optional(parser.value(shamsi)) : std::nullopt, false);
    const auto* launch = std::get_if<LaunchRequest>(&request);
    if (!launch)
        return std::nullopt;
    if (!SessionBus::answers())
        return std::nullopt;
    const QString connection = QStringLiteral("orvel-hand-over");
    std::optional<int> status;
    {
        const QDBusConnection bus =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection);
        if (bus.isConnected() && bus.interface() &&
            bus.interface()->isServiceRegistered(ApplicationService::kName).value() &&
            callOwner(bus, launch->day, nullptr))
            status = 0;
    }
    QDBusConnection::disconnectFromBus(connection);
    return status;
}
