// SPDX-License-Identifier: MIT
// Keeps the machine from suspending, by the user's hand or when it has been
// idle, while something runs that a sleep would spoil: through the desktop
// portal's Inhibit where the session has one that offers it, else through
// logind on the system bus. Asked and released without waiting for an
// answer: where neither service answers, nothing is held and nothing is
// said.
#pragma once

#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>

class TSleepInhibitor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~TSleepInhibitor() override;

    // Asks for the inhibition in the name of who (the program), for a reason
    // the desktop may show; one held or asked for before is released first.
    void Inhibit(const QString& who, const QString& reason);
    // Releases what is held, and what is granted from now on for a request
    // made before.
    void Release();

private:
    void AskLogind(quint64 request, const QString& who, const QString& reason);

    // Counts the requests: an answer to one that is no longer the latest is
    // released as soon as it comes.
    quint64 FRequest = 0;
    // The portal's request object, which holds the inhibition until it is
    // closed.
    QString FPortalHandle;
    // logind's inhibition lasts as long as this descriptor is open.
    QDBusUnixFileDescriptor FLogindLock;
};
