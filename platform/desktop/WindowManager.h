// SPDX-License-Identifier: MIT
// What the window manager tells of a top-level window before it is shown.
// Only an X11 desktop tells anything; elsewhere the answers are empty.
#pragma once

#include <optional>

class QString;
class QWindow;

// The frame a window manager puts around a window, in pixels on each side.
struct TFrameExtents {
    int Left = 0, Right = 0, Top = 0, Bottom = 0;
    bool operator==(const TFrameExtents&) const = default;
};

// For a window that exists on the display but is not yet mapped: the frame
// the window manager will put around it, asked for through the freedesktop
// window-manager hints (_NET_REQUEST_FRAME_EXTENTS). No frame when the
// display has no window manager; nothing when the window manager does not
// answer within timeoutMs, or when the desktop is not X11.
std::optional<TFrameExtents> RequestFrameExtents(QWindow* window, int timeoutMs);

// The name that task bars and iconified windows show for the window, in the
// older of the two properties that carry it (WM_ICON_NAME); the toolkit
// sets the newer one (_NET_WM_ICON_NAME) from the window's icon text.
void SetLegacyIconName(QWindow* window, const QString& name);
