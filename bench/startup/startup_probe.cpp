// SPDX-License-Identifier: MIT
// The program's own start-up path, ended once every label of the window has
// painted once.
#include <memory>

#include "app/Program.h"
#include "app/untMain.h"
#include "bench/startup/Painted.h"

int main(int argc, char** argv) {
    std::unique_ptr<QuitWhenPainted> quit;
    return RunProgram(argc, argv, [&quit](TfrmMain& form) {
        quit = std::make_unique<QuitWhenPainted>(QList<QObject*>{form.CuLabel1, form.CuLabel2, form.CuLabel3,
                                                                 form.lblEV, form.lblCom, form.lblUrl});
    });
}
