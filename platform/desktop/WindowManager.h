// SPDX-License-Identifier: MIT
// What the window manager tells of a top-level window, and what it is asked,
// around the window's first mapping. Only an X11 desktop tells anything;
// elsewhere the answers are empty.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

class QString;
class QWindow;

// The frame a window manager puts around a window, in pixels on each side.
struct TFrameExtents {
    int Left = 0, Right = 0, Top = 0, Bottom = 0;
    bool operator==(const TFrameExtents&) const = default;
};

// How a window about to be mapped is framed, as far as can be known before.
struct TFrameForecast {
    TFrameExtents Frame;
    // The window manager said so itself (or there is none, and nothing
    // frames the window); otherwise Frame is a guess. What a window manager
    // says before mapping is still its estimate.
    bool Told = false;
};

// A window as the window manager has framed it: the frame, and where the
// client's top-left corner is on the screen.
struct TFramedWindow {
    TFrameExtents Frame;
    int ClientX = 0, ClientY = 0;
};

// What the window manager is asked about a window that exists on the
// display but is not mapped yet, through the toolkit's own connection.
struct TMappingRequest {
    // Ask for the frame the window will have (_NET_REQUEST_FRAME_EXTENTS),
    // of every window manager, whether it lists the request or not.
    bool AskFrame = false;
    // Once the window is managed, ask again for _NET_WM_STATE_ABOVE when
    // the window manager has dropped it.
    bool KeepAbove = false;
    // The longest wait for the answer, counted from the request. A window
    // manager that answers, or passes over the request, ends the wait at
    // once; the bound is reached only where it is slow to handle anything,
    // as on a machine busy with other work, and keeps a hung one from
    // holding the window back for long.
    std::chrono::milliseconds Bound{1000};
    // Called once, as soon as the window manager has framed the mapped
    // window, with what it made of it: the frame told before mapping may
    // differ, and a guessed one often does.
    std::function<void(const TFramedWindow&)> Framed;
};

// Called right before the window is first mapped. Waits only until the
// window manager has answered or has passed over the request (whichever
// comes first), never beyond the bound. When it does not answer, the frame
// of a window it already frames is the guess, or no frame. Nothing when
// the desktop is not X11 or the frame was not asked for.
std::optional<TFrameForecast> PrepareMapping(QWindow* window, const TMappingRequest& request);

// The name that task bars and iconified windows show for the window, in the
// older of the two properties that carry it (WM_ICON_NAME); the toolkit
// sets the newer one (_NET_WM_ICON_NAME) from the window's icon text.
void SetLegacyIconName(QWindow* window, const QString& name);
