// SPDX-License-Identifier: MIT
// What the platform sets up and checks before anything else runs.
#pragma once

#include <QString>

// Rounding to nearest and, on x87, 64-bit precision control: the exposure
// arithmetic relies on both.
void InitFloatingPoint();

// Called before the application object is made: chooses the window system
// and checks that it can be reached, before the toolkit tries and aborts.
// On a Wayland session that also offers X11 (DISPLAY set), X11 is chosen
// where its window manager offers to keep a window above others (GNOME's
// and KDE's do): only there can a window place itself and stay on top.
// Elsewhere (sway, weston) Wayland itself is chosen. QT_QPA_PLATFORM, when
// set, decides. Returns an empty text when the display can be
// opened, otherwise one line that names the display and what to do. Until
// EndDisplayConnection(), a fatal error of the toolkit while it connects
// ends the program with one line and status 1 instead of an abort.
QString BeginDisplayConnection();

// Called once the application object exists: the toolkit's errors take
// their usual course again, and programs started from here on choose their
// window system themselves.
void EndDisplayConnection();

// On Wayland, once BeginDisplayConnection() has reached the compositor:
// whether it draws the title bars of windows itself (server-side
// decorations, as KDE and sway do), or leaves them to the window.
bool CompositorDrawsTitleBars();
