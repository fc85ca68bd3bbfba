// SPDX-License-Identifier: MIT
// GoogleTest entry for the GUI tests: one application object, headless
// unless a platform was chosen, with the program's faces resolved and its
// accessibility interfaces installed, as the program's start-up does.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/widgets/Accessible.h"
#include "platform/widgets/Font.h"
#include "tests/support/Skips.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TFont::ResolveFaces();
    InstallAccessibility();
    ::testing::InitGoogleTest(&argc, argv);
    return StatusCountingSkips(RUN_ALL_TESTS());
}
