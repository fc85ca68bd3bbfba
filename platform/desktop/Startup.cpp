// SPDX-License-Identifier: MIT
#include "platform/desktop/Startup.h"

#include "platform/desktop/Xcb.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QtGlobal>

#include <wayland-client.h>

#include <algorithm>
#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include <unistd.h>
#include <vector>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GLIBC__)
#include <fpu_control.h>
#endif

void InitFloatingPoint() {
    std::fesetround(FE_TONEAREST);
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GLIBC__)
    fpu_control_t cw;
    _FPU_GETCW(cw);
    cw = (cw & ~(_FPU_EXTENDED | _FPU_DOUBLE | _FPU_SINGLE)) | _FPU_EXTENDED;
    cw = (cw & ~(_FPU_RC_NEAREST | _FPU_RC_DOWN | _FPU_RC_UP | _FPU_RC_ZERO)) | _FPU_RC_NEAREST;
    _FPU_SETCW(cw);
#endif
}

namespace {

// Opening the display is left to the toolkit, which does it anyway: when it
// cannot, its fatal error becomes this line.
QString X11Problem() {
    const QByteArray display = qgetenv("DISPLAY");
    return QStringLiteral("cannot open the X display '%1'; set DISPLAY to a running X display, or start Lumeno "
                          "from your desktop session")
        .arg(QString::fromLocal8Bit(display));
}

// Whether a platform plugin of the toolkit whose file name starts so is
// installed, where the toolkit looks for it.
bool PlatformPluginInstalled(const QString& prefix) {
    QStringList dirs = QString::fromLocal8Bit(qgetenv("QT_PLUGIN_PATH")).split(u':', Qt::SkipEmptyParts);
    dirs << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString& dir : dirs)
        if (!QDir(dir + QStringLiteral("/platforms")).entryList({prefix + u'*'}).isEmpty()) return true;
    return false;
}

// Connects to the compositor and reads its globals in one round trip: an
// empty answer when none answers, otherwise whether it draws title bars for
// its windows (server-side decorations).
std::optional<bool> WaylandCompositorDecorates(const QString& path) {
    wl_display* display = wl_display_connect(path.toLocal8Bit().constData());
    if (!display) return std::nullopt;
    wl_registry* registry = wl_display_get_registry(display);
    static const wl_registry_listener listener = {
        [](void* decorates, wl_registry*, uint32_t, const char* interface, uint32_t) {
            if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) *static_cast<bool*>(decorates) = true;
        },
        [](void*, wl_registry*, uint32_t) {}};
    bool decorates = false;
    wl_registry_add_listener(registry, &listener, &decorates);
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (!answered) return std::nullopt;
    return decorates;
}

// Whether the window manager of the X display offers to keep a window
// above others (_NET_SUPPORTED lists _NET_WM_STATE_ABOVE): what X11 is
// chosen for on a Wayland session. A window manager that is still starting
// (an X server started for the first client) is waited for, briefly.
bool X11KeepsAbove() {
    int screen = 0;
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> owner(xcb_connect(nullptr, &screen),
                                                                              &xcb_disconnect);
    xcb_connection_t* c = owner.get();
    if (xcb_connection_has_error(c)) return false;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screen && it.rem; ++i) xcb_screen_next(&it);
    if (!it.data) return false;
    const xcb_window_t root = it.data->root;
    const std::optional<std::vector<xcb_atom_t>> atoms = InternAtoms(c, {"_NET_SUPPORTED", "_NET_WM_STATE_ABOVE"});
    if (!atoms) return false;
    const xcb_atom_t supported = (*atoms)[0], above = (*atoms)[1];
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    // Empty while the window manager has not told what it supports.
    const auto offered = [&]() -> std::optional<bool> {
        const std::optional<std::vector<uint32_t>> listed = TXcbProperty(c, root, supported, XCB_ATOM_ATOM, 4096).Items();
        if (!listed) return std::nullopt;
        return std::find(listed->begin(), listed->end(), above) != listed->end();
    };
    std::optional<bool> answer = offered();
    QDeadlineTimer deadline(1000);
    while (!answer && !deadline.hasExpired()) {
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        if (poll(&fd, 1, int(deadline.remainingTime())) <= 0) break;
        bool changed = false;
        while (const TXcbReply<xcb_generic_event_t> event{xcb_poll_for_event(c)})
            changed = changed || (event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY;
        if (xcb_connection_has_error(c)) break;
        if (changed) answer = offered();
    }
    return answer.value_or(false);
}

// The session whose connection is under way. The toolkit calls its message
// handler as a plain function, with no room for a context of its own.
TDisplaySession* connecting = nullptr;

}  // namespace

TDisplaySession::TDisplaySession(const QString& platform, const QString& display) {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) FUserPlatform = qgetenv("QT_QPA_PLATFORM");
    if (!display.isEmpty()) qputenv("DISPLAY", display.toLocal8Bit());
    FProblem = Choose(platform.toLocal8Bit());
    if (!FProblem.isEmpty()) return;
    if (FUserPlatform != FToolkitPlatform) qputenv("QT_QPA_PLATFORM", FToolkitPlatform);
    FPreviousHandler = qInstallMessageHandler(&TDisplaySession::FatalToOneLine);
    connecting = this;
}

TDisplaySession::~TDisplaySession() { Connected(); }

void TDisplaySession::Connected() {
    if (connecting != this) return;
    qInstallMessageHandler(FPreviousHandler);
    connecting = nullptr;
    if (FUserPlatform) qputenv("QT_QPA_PLATFORM", *FUserPlatform);
    else qunsetenv("QT_QPA_PLATFORM");
}

bool TDisplaySession::WindowsDrawTitleBars() const {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && !FCompositorDecorates;
}

QString TDisplaySession::Choose(QByteArray platform) {
    if (platform.isEmpty()) platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty()) {
        const bool x11 = !qgetenv("DISPLAY").isEmpty(), wayland = !qgetenv("WAYLAND_DISPLAY").isEmpty();
        if (!x11 && !wayland)
            return QStringLiteral("no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
        // A Wayland session that also offers X11: X11 where its window
        // manager keeps a window above others, which Wayland cannot ask
        // for; elsewhere Wayland itself, sharp at any scale.
        platform = x11 && (!wayland || !WaylandProblem().isEmpty() || X11KeepsAbove()) ? "xcb" : "wayland";
    }
    FToolkitPlatform = platform;
    FPlatform = platform.split(':').front();
    if (FPlatform == "xcb") {
        if (qgetenv("DISPLAY").isEmpty())
            return QStringLiteral("X11 was chosen but DISPLAY is not set; set it to a running X display");
        return {};
    }
    if (FPlatform.startsWith("wayland")) return WaylandProblem();
    if (!PlatformPluginInstalled(QStringLiteral("libq") + QString::fromLocal8Bit(FPlatform)))
        return QStringLiteral("the window system '%1' that QT_QPA_PLATFORM names is not installed; unset "
                              "QT_QPA_PLATFORM or name another")
            .arg(QString::fromLocal8Bit(FPlatform));
    return {};  // offscreen, vnc and the like reach no display of their own
}

// Asked once: the answer stands for the whole start-up.
QString TDisplaySession::WaylandProblem() {
    if (FWaylandProblem) return *FWaylandProblem;
    QString display = QString::fromLocal8Bit(qgetenv("WAYLAND_DISPLAY"));
    if (display.isEmpty()) display = QStringLiteral("wayland-0");
    const QString runtimeDir = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    const QString path = display.startsWith(u'/') ? display : runtimeDir + u'/' + display;
    std::optional<bool> decorates;
    if (!PlatformPluginInstalled(QStringLiteral("libqwayland")))
        FWaylandProblem = QStringLiteral("cannot open the Wayland display '%1': Qt's Wayland support is not "
                                         "installed; install qt6-wayland, or set DISPLAY to an X display")
                              .arg(display);
    else if (!display.startsWith(u'/') && runtimeDir.isEmpty())
        FWaylandProblem = QStringLiteral("cannot open the Wayland display '%1': XDG_RUNTIME_DIR is not set; start "
                                         "Lumeno from your desktop session")
                              .arg(display);
    else if (!(decorates = WaylandCompositorDecorates(path)))
        FWaylandProblem = QStringLiteral("cannot open the Wayland display '%1': no compositor answers at %2; start "
                                         "Lumeno from your desktop session")
                              .arg(display, path);
    else
        FWaylandProblem = QString();
    FCompositorDecorates = decorates.value_or(false);
    return *FWaylandProblem;
}

void TDisplaySession::FatalToOneLine(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The toolkit's own explanation of a failed connection runs to several
    // lines and ends in an abort; one line and status 1 say it all.
    if (type == QtFatalMsg) {
        const QString line = connecting && connecting->FPlatform == "xcb"
                                 ? X11Problem()
                                 : QStringLiteral("cannot connect to the display (%1)").arg(message.section(u'\n', 0, 0));
        std::fprintf(stderr, "lumeno: %s\n", qPrintable(line));
        std::fflush(stderr);
        _exit(1);
    }
    if (context.category && QByteArray(context.category).startsWith("qt.qpa")) return;
    if (connecting && connecting->FPreviousHandler) connecting->FPreviousHandler(type, context, message);
}
