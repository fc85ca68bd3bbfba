// SPDX-License-Identifier: MIT
// A desktop notification, through the freedesktop notification service on
// the session bus. Sent and forgotten: where no session bus or no service
// answers, nothing is shown and nothing fails. Its sound is heard all the
// same: where the service does not say that it plays sounds, or none
// answers, the program plays it itself (platform/desktop/EventSound.h).
#pragma once

#include <QString>

struct TDesktopNotification {
    QString AppName;       // "Lumeno"
    QString DesktopEntry;  // the desktop entry's name without .desktop
    QString Summary;
    QString Body;
    QString SoundName;     // a name of the freedesktop sound theme: "complete"
};

void SendDesktopNotification(const TDesktopNotification& n);
