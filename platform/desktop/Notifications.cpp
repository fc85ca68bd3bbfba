// SPDX-License-Identifier: MIT
#include "platform/desktop/Notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QStringList>
#include <QVariantMap>

void SendDesktopNotification(const TDesktopNotification& n) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    QVariantMap hints;
    if (!n.SoundName.isEmpty()) hints.insert(QStringLiteral("sound-name"), n.SoundName);
    if (!n.DesktopEntry.isEmpty()) hints.insert(QStringLiteral("desktop-entry"), n.DesktopEntry);
    // Application name, id of a notification to replace (none), the icon
    // by its theme name (the desktop entry's name, which the program's icon
    // is installed under), summary, body, actions (none), hints, and how
    // long it shows (as the server likes).
    call << n.AppName << 0u << n.DesktopEntry << n.Summary << n.Body << QStringList() << hints << -1;
    // Not waited for: the reply, or the error where no service runs, comes
    // back to nobody.
    bus.asyncCall(call);
}
