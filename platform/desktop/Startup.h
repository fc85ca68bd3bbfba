// SPDX-License-Identifier: MIT
// What the platform sets up and checks before anything else runs.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

// Rounding to nearest and, on x87, 64-bit precision control: the exposure
// arithmetic relies on both.
void InitFloatingPoint();

// The program's way to its display, owned for the program's lifetime and
// made before the application object. It chooses the window system, checks
// that the display can be reached before the toolkit tries and aborts, and
// until Connected() turns a fatal error of the toolkit while it connects
// into one line and status 1.
//
// The window system: the toolkit's -platform option, else QT_QPA_PLATFORM,
// else, on a Wayland session that also offers X11 (DISPLAY set), X11 where
// its window manager offers to keep a window above others (GNOME's and
// KDE's do), since only there can a window place itself and stay on top;
// elsewhere (sway, weston) Wayland itself. The choice is handed to the
// toolkit in QT_QPA_PLATFORM, set here alone, and the user's own value is
// put back once the toolkit has connected, so that programs started later
// choose for themselves. The toolkit's -display option names the X display
// as DISPLAY does, for the checks here and for programs started later.
class TDisplaySession {
public:
    // platform and display: the toolkit's -platform and -display options,
    // empty where not given.
    TDisplaySession(const QString& platform, const QString& display);
    ~TDisplaySession();
    TDisplaySession(const TDisplaySession&) = delete;
    TDisplaySession& operator=(const TDisplaySession&) = delete;

    // Empty when the display can be opened, otherwise one line that names
    // the display and what to do.
    const QString& Problem() const { return FProblem; }

    // Called once the application object exists: the toolkit's messages take
    // their usual course again, and QT_QPA_PLATFORM is the user's again.
    // The destructor does the same where it was not called.
    void Connected();

    // Once connected: whether a window draws its own title bar, as it must
    // on Wayland where the compositor leaves title bars to the windows
    // (server-side decorations are what KDE and sway offer, weston not).
    bool WindowsDrawTitleBars() const;

private:
    QString Choose(QByteArray platform);
    QString WaylandProblem();
    static void FatalToOneLine(QtMsgType type, const QMessageLogContext& context, const QString& message);

    // QT_QPA_PLATFORM as the user set it, if at all.
    std::optional<QByteArray> FUserPlatform;
    // What the toolkit is given, and the window system it names first.
    QByteArray FToolkitPlatform, FPlatform;
    QString FProblem;
    // Known once a Wayland compositor has been asked.
    std::optional<QString> FWaylandProblem;
    bool FCompositorDecorates = false;
    QtMessageHandler FPreviousHandler = nullptr;
};
