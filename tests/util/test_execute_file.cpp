#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <cerrno>
#include <sys/wait.h>

#include "tests/support/UrlCatcher.h"
#include "util/Utils.h"

namespace {

// True when this process has no child left, running or ended.
bool NoChildrenLeft() {
    errno = 0;
    return waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

// Returning only once the program has ended and been collected; the
// polling itself is tested with an injected pause in the desktop layer.
TEST(ExecuteFileWait, ReturnsOnceTheProgramHasEnded) {
    EXPECT_TRUE(ExecuteFile(nullptr, "true", "", true));
    EXPECT_TRUE(NoChildrenLeft());
    EXPECT_TRUE(ExecuteFile(nullptr, "sleep", "0.3", true));
    EXPECT_TRUE(NoChildrenLeft());
}

TEST(ExecuteFileWait, ProgramThatCannotStart) {
    EXPECT_FALSE(ExecuteFile(nullptr, "lumeno-no-such-program", "", true));
    EXPECT_FALSE(ExecuteFile(nullptr, "", "", true));
    EXPECT_FALSE(ExecuteFile(nullptr, "/", "", true));  // a directory
    EXPECT_TRUE(NoChildrenLeft());
}

TEST(ExecuteFileWait, CommandLineSplitsAtBlanksAndNothingIsInterpreted) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString d = dir.path();
    // the file name may carry arguments; parameters follow after one blank
    EXPECT_TRUE(ExecuteFile(nullptr, "touch " + d + "/one", d + "/two  " + d + "/x;y " + d + "/$(id) " + d + "/'q'", true));
    const QStringList made = QDir(d).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(made, (QStringList{"$(id)", "'q'", "one", "two", "x;y"}));
    EXPECT_TRUE(NoChildrenLeft());
}

TEST(ExecuteFileWait, DoubleQuotesKeepAWordWithBlanksTogether) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString d = dir.path();
    ASSERT_TRUE(QDir(d).mkdir("dir with space"));
    const QString program = d + "/dir with space/make files";
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nfor f in \"$@\"; do : > \"$f\"; done\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_TRUE(ExecuteFile(nullptr, "\"" + program + "\"", "\"" + d + "/photo list\" " + d + "/plain", true));
    EXPECT_EQ(QDir(d).entryList(QDir::Files, QDir::Name), (QStringList{"photo list", "plain"}));
    // unquoted, the blank ends the program's name
    EXPECT_FALSE(ExecuteFile(nullptr, program, "", true));
    EXPECT_TRUE(NoChildrenLeft());
}

TEST(ExecuteFileWait, OwnerIsNotNeeded) {
    QWidget owner;
    EXPECT_TRUE(ExecuteFile(&owner, "true", "", true));
    EXPECT_TRUE(ExecuteFile(nullptr, "true", "", true));
}

class ShellMode : public ::testing::Test {
protected:
    UrlCatcher catcher;
};

TEST_F(ShellMode, AddressReachesTheOpenerWhole) {
    const QString tricky = QStringLiteral("https://example.com/a;b$(touch /tmp/lumeno-x)`id`'q'\"w\" z&y|w");
    EXPECT_TRUE(ExecuteFile(nullptr, tricky, "", false));
    EXPECT_TRUE(ExecuteFile(nullptr, "https://example.com/lumeno/", "", false));
    ASSERT_EQ(catcher.urls.size(), 2);
    // characters that an address cannot hold are percent-encoded, nothing else changes
    EXPECT_EQ(QUrl::fromPercentEncoding(catcher.urls[0].toEncoded()), tricky);
    EXPECT_EQ(catcher.urls[1].toString(), "https://example.com/lumeno/");
    EXPECT_FALSE(QFileInfo::exists("/tmp/lumeno-x"));
}

TEST_F(ShellMode, LocalFileOpensAsAFileAddress) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/photo list.txt";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(ExecuteFile(nullptr, path, "", false));
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0].toLocalFile(), path);
}

TEST_F(ShellMode, MissingLocalFileFailsWithoutTheOpener) {
    QTemporaryDir dir;
    EXPECT_FALSE(ExecuteFile(nullptr, "/nonexistent/file.txt", "", false));
    EXPECT_FALSE(ExecuteFile(nullptr, dir.path() + "/not here.txt", "", false));
    EXPECT_FALSE(ExecuteFile(nullptr, "file:///nonexistent/file.txt", "", false));
    EXPECT_TRUE(catcher.urls.isEmpty());
    // a scheme other than file is the desktop's to judge
    EXPECT_TRUE(ExecuteFile(nullptr, "https://example.com/nonexistent/file.txt", "", false));
    EXPECT_EQ(catcher.urls.size(), 1);
}

}  // namespace
