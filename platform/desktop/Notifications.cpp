// SPDX-License-Identifier: MIT
#include "platform/desktop/Notifications.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMetaObject>
#include <QStringList>
#include <QVariantMap>

#include "platform/desktop/EventSound.h"

namespace {

// How long a notification service may take to tell what it can do before
// the program plays the sound itself.
constexpr int kCapabilitiesTimeoutMs = 3000;

// The notification's sound, played by the program: after the window has
// shown what happened.
void PlaySoundOf(const TDesktopNotification& n) {
    const TEventSound sound{n.SoundName, n.Summary, n.AppName, n.DesktopEntry};
    QMetaObject::invokeMethod(QCoreApplication::instance(), [sound] { PlayEventSound(sound); }, Qt::QueuedConnection);
}

}  // namespace

void SendDesktopNotification(const TDesktopNotification& n) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        if (!n.SoundName.isEmpty()) PlaySoundOf(n);
        return;
    }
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
    if (n.SoundName.isEmpty()) return;
    // Only a service that says it plays sounds plays the sound named; where
    // it does not, or none answers, the program plays it.
    auto* capabilities = new QDBusPendingCallWatcher(
        bus.asyncCall(QDBusMessage::createMethodCall(
                          QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
                          QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("GetCapabilities")),
                      kCapabilitiesTimeoutMs),
        QCoreApplication::instance());
    QObject::connect(capabilities, &QDBusPendingCallWatcher::finished, capabilities, [n](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QStringList> reply = *w;
        if (!reply.isValid() || !reply.value().contains(QStringLiteral("sound"))) PlaySoundOf(n);
    });
}
