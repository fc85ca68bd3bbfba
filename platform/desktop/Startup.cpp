// SPDX-License-Identifier: MIT
#include "platform/desktop/Startup.h"

#include <QByteArray>
#include <QDir>
#include <QLibraryInfo>
#include <QtGlobal>

#include <algorithm>
#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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

bool WaylandSocketAnswers(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = path.toLocal8Bit();
    if (bytes.size() >= qsizetype(sizeof address.sun_path)) return false;
    std::copy(bytes.begin(), bytes.end(), address.sun_path);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool ok = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

QString WaylandProblem() {
    QString display = QString::fromLocal8Bit(qgetenv("WAYLAND_DISPLAY"));
    if (display.isEmpty()) display = QStringLiteral("wayland-0");
    if (!PlatformPluginInstalled(QStringLiteral("libqwayland")))
        return QStringLiteral("cannot open the Wayland display '%1': Qt's Wayland support is not installed; "
                              "install qt6-wayland, or set DISPLAY to an X display")
            .arg(display);
    const QString runtimeDir = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (!display.startsWith(u'/') && runtimeDir.isEmpty())
        return QStringLiteral("cannot open the Wayland display '%1': XDG_RUNTIME_DIR is not set; start Lumeno "
                              "from your desktop session")
            .arg(display);
    const QString path = display.startsWith(u'/') ? display : runtimeDir + u'/' + display;
    if (!WaylandSocketAnswers(path))
        return QStringLiteral("cannot open the Wayland display '%1': no compositor answers at %2; start Lumeno "
                              "from your desktop session")
            .arg(display, path);
    return {};
}

QtMessageHandler previousHandler = nullptr;

QByteArray chosenPlatform;

void FatalToOneLine(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The toolkit's own explanation of a failed connection runs to several
    // lines and ends in an abort; one line and status 1 say it all.
    if (type == QtFatalMsg) {
        const QString line = chosenPlatform == "xcb"
                                 ? X11Problem()
                                 : QStringLiteral("cannot connect to the display (%1)").arg(message.section(u'\n', 0, 0));
        std::fprintf(stderr, "lumeno: %s\n", qPrintable(line));
        std::fflush(stderr);
        _exit(1);
    }
    if (context.category && QByteArray(context.category).startsWith("qt.qpa")) return;
    if (previousHandler) previousHandler(type, context, message);
}

bool choseX11 = false;

QString ChooseAndCheck() {
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty()) {
        if (!qgetenv("DISPLAY").isEmpty()) {
            qputenv("QT_QPA_PLATFORM", "xcb");
            choseX11 = true;
            platform = "xcb";
        } else if (!qgetenv("WAYLAND_DISPLAY").isEmpty()) {
            platform = "wayland";
        } else {
            return QStringLiteral("no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
        }
    }
    const QByteArray name = platform.split(':').front();
    chosenPlatform = name;
    if (name == "xcb") {
        if (qgetenv("DISPLAY").isEmpty())
            return QStringLiteral("X11 was chosen but DISPLAY is not set; set it to a running X display");
        return {};
    }
    if (name.startsWith("wayland")) return WaylandProblem();
    if (!PlatformPluginInstalled(QStringLiteral("libq") + QString::fromLocal8Bit(name)))
        return QStringLiteral("the window system '%1' that QT_QPA_PLATFORM names is not installed; unset "
                              "QT_QPA_PLATFORM or name another")
            .arg(QString::fromLocal8Bit(name));
    return {};  // offscreen, vnc and the like reach no display of their own
}

}  // namespace

QString BeginDisplayConnection() {
    const QString problem = ChooseAndCheck();
    if (problem.isEmpty()) previousHandler = qInstallMessageHandler(FatalToOneLine);
    return problem;
}

void EndDisplayConnection() {
    qInstallMessageHandler(previousHandler);
    if (choseX11) qunsetenv("QT_QPA_PLATFORM");
    choseX11 = false;
}
