// SPDX-License-Identifier: MIT
// An event sound of the desktop's sound theme ("complete", "bell"), played
// through libcanberra, the desktop's event-sound library. The library is
// loaded when the first sound is played, not before; where it is missing,
// or no sound can be played, nothing is heard and nothing fails. Playing
// writes no file.
#pragma once

#include <QString>

struct TEventSound {
    QString EventId;      // a name of the sound theme: "complete"
    QString Description;  // what happened, for the sound server's lists
    QString AppName;      // "Lumeno"
    QString AppId;        // the desktop entry's name without .desktop
};

// Starts the sound and returns; whether it could be played is not told.
void PlayEventSound(const TEventSound& sound);
