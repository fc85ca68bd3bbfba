// SPDX-License-Identifier: MIT
// The accessibility interfaces come from the program's start-up, once:
// making labels and forms installs nothing. Its own entry, without the
// shared one that installs them as the start-up does.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>

#include "platform/widgets/Accessible.h"
#include "platform/widgets/CustomLabel.h"
#include "platform/widgets/Form.h"

namespace {

bool Described(QObject* object) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
    return a && (dynamic_cast<TLabelAccessible*>(a) || a->role() == QAccessible::Window);
}

TEST(AccessibilityStartUp, ControlsInstallNothingTheStartUpInstallsOnce) {
    TForm form;
    TCustomLabel label(&form);
    EXPECT_FALSE(Described(&label));
    EXPECT_FALSE(Described(&form));
    InstallAccessibility();
    InstallAccessibility();
    TForm later;
    TCustomLabel laterLabel(&later);
    EXPECT_TRUE(Described(&laterLabel));
    EXPECT_TRUE(Described(&later));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
