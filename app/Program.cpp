#include "app/Program.h"

#include <QApplication>

#include <cstdio>

#include "app/untMain.h"
#include "platform/desktop/Startup.h"

int RunProgram(int argc, char** argv, const std::function<void(TfrmMain&)>& afterShow) {
    InitFloatingPoint();
    const QString displayProblem = BeginDisplayConnection();
    if (!displayProblem.isEmpty()) {
        std::fprintf(stderr, "lumeno: %s\n", qPrintable(displayProblem));
        return 1;
    }
    QApplication app(argc, argv);
    EndDisplayConnection();
    QApplication::setApplicationName(QStringLiteral("Lumeno"));
    // Names the installed desktop entry: task bars and docks find the
    // program's name and icon there.
    QGuiApplication::setDesktopFileName(QStringLiteral(LUMENO_APP_ID));
    if (!TFont::ResolveFaces())
        std::fprintf(stderr, "lumeno: no font with Japanese characters is installed; install fonts-ipafont-gothic\n");
    QApplication::setWindowIcon(MainIcon());

    QString error;
    std::unique_ptr<TfrmMain> form = CreateMainForm(MainLayoutText(), &error);
    if (!form) {
        std::fprintf(stderr, "lumeno: %s\n", qPrintable(error));
        return 1;
    }
    form->setWindowIconText(QApplication::applicationName());
    form->show();
    if (afterShow) afterShow(*form);
    return QApplication::exec();
}
