// SPDX-License-Identifier: MIT
#include "platform/desktop/SleepInhibitor.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
// The portal's flags: suspending, and going idle (which may suspend).
constexpr uint kInhibitSuspend = 4, kInhibitIdle = 8;

// Closes the portal's request object, which ends its inhibition.
void ClosePortalRequest(const QString& handle) {
    QDBusConnection::sessionBus().asyncCall(QDBusMessage::createMethodCall(
        kPortalService, handle, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Close")));
}

}  // namespace

TSleepInhibitor::~TSleepInhibitor() { Release(); }

void TSleepInhibitor::Inhibit(const QString& who, const QString& reason) {
    Release();
    const quint64 request = FRequest;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        AskLogind(request, who, reason);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, QStringLiteral("/org/freedesktop/portal/desktop"),
                                                       QStringLiteral("org.freedesktop.portal.Inhibit"),
                                                       QStringLiteral("Inhibit"));
    // No parent window: the inhibition is the program's, not a window's.
    call << QString() << (kInhibitSuspend | kInhibitIdle) << QVariantMap{{QStringLiteral("reason"), reason}};
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, request, who, reason](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isError()) {
            // No portal, a portal without Inhibit, or one that refuses.
            if (request == FRequest) AskLogind(request, who, reason);
            return;
        }
        if (request == FRequest) FPortalHandle = reply.value().path();
        else ClosePortalRequest(reply.value().path());
    });
}

void TSleepInhibitor::AskLogind(quint64 request, const QString& who, const QString& reason) {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << QStringLiteral("idle:sleep") << who << reason << QStringLiteral("block");
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, request](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
        // An answer to a request released meanwhile is closed as it goes.
        if (reply.isValid() && request == FRequest) FLogindLock = reply.value();
    });
}

void TSleepInhibitor::Release() {
    ++FRequest;
    if (!FPortalHandle.isEmpty()) ClosePortalRequest(FPortalHandle);
    FPortalHandle.clear();
    FLogindLock = QDBusUnixFileDescriptor();
}

// The meta-object code of the header's classes, compiled with this file
// rather than in a unit of its own.
#include "moc_SleepInhibitor.cpp"
