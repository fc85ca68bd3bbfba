// SPDX-License-Identifier: MIT
// Paints the program's main window, as the program makes it, into a PNG:
// with the desktop's palette, or with a dark desktop theme's (--dark).
#include <QApplication>
#include <QImage>
#include <QTest>

#include <cstdio>
#include <cstring>

#include "app/untMain.h"
#include "tools/DarkPalettes.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TFont::ResolveFaces();
    const bool dark = argc == 3 && std::strcmp(argv[2], "--dark") == 0;
    if (argc != 2 && !dark) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [--dark]\n", argv[0]);
        return 2;
    }
    if (dark) QApplication::setPalette(BreezeDarkPalette());

    QString error;
    std::unique_ptr<TfrmMain> form = CreateMainForm(MainLayoutText(), &error);
    if (!form) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) return 1;
    if (!form->grab().toImage().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
