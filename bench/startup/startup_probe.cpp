// SPDX-License-Identifier: MIT
// The program's own start-up path, ended once every label of the window has
// painted once. The program knows nothing of the probe: a start-up routine
// of the toolkit's, run as the application object is made, watches for the
// main window to show, and then for its labels to paint.
#include <QCoreApplication>
#include <QEvent>

#include <memory>

#include "app/Program.h"
#include "app/untMain.h"
#include "bench/startup/Painted.h"

namespace {

class TWaitForTheWindow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && frmMain && watched == frmMain) {
            qApp->removeEventFilter(this);
            FQuit = std::make_unique<QuitWhenPainted>(QList<QObject*>{
                frmMain->CuLabel1, frmMain->CuLabel2, frmMain->CuLabel3, frmMain->lblEV, frmMain->lblCom,
                frmMain->lblUrl});
        }
        return false;
    }

private:
    std::unique_ptr<QuitWhenPainted> FQuit;
};

void WatchTheStart() { qApp->installEventFilter(new TWaitForTheWindow(qApp)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchTheStart)

int main(int argc, char** argv) { return RunProgram(argc, argv); }
