// What the platform sets up before anything else runs.
#pragma once

// Rounding to nearest and, on x87, 64-bit precision control: the exposure
// arithmetic relies on both.
void InitFloatingPoint();

// Whether a desktop to show windows on is at hand: a platform plugin chosen
// by QT_QPA_PLATFORM, or an X11 or Wayland display.
bool DisplayAvailable();
