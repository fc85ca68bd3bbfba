// Lumeno: exposure value and scene brightness for an ISO speed, an aperture
// and a shutter speed.
#include <QApplication>

#include <cstdio>

#include "platform/desktop/Startup.h"
#include "app/untMain.h"

int main(int argc, char** argv) {
    if (!DisplayAvailable()) {
        std::fprintf(stderr, "lumeno: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
        return 1;
    }
    InitFloatingPoint();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumeno"));
    TFont::RegisterSubstitutes();

    QApplication::setWindowIcon(MainIcon());

    QString error;
    std::unique_ptr<TfrmMain> form = CreateMainForm(MainLayoutText(), &error);
    if (!form) {
        std::fprintf(stderr, "lumeno: %s\n", qPrintable(error));
        return 1;
    }
    form->show();
    return QApplication::exec();
}
