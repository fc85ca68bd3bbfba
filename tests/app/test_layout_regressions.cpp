// Every input that ever made the layout reader fail, kept as a case: each
// file in layout-regressions/ must come to a window or to one error that
// names a line of it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "tests/app/LayoutCheck.h"

namespace {

TEST(LayoutRegressions, EveryKeptInputIsReadSafely) {
    const QDir dir(QStringLiteral(LUMENO_LAYOUT_REGRESSIONS));
    const QStringList cases = dir.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(cases.isEmpty()) << "no cases in " << dir.path().toStdString();
    for (const QString& name : cases) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(ReadAnyLayout(QString::fromUtf8(file.readAll())), "") << name.toStdString();
    }
}

}  // namespace
