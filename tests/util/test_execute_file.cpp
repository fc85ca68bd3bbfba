// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <QTest>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/Opener.h"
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
// The program reads a pipe that the test holds open: it cannot end before
// the test closes it.
TEST(ExecuteFileWait, ReturnsOnceTheProgramHasEnded) {
    EXPECT_TRUE(ExecuteFile(nullptr, "true", "", true));
    EXPECT_TRUE(NoChildrenLeft());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray fifo = QFile::encodeName(dir.filePath("pipe"));
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    std::future<bool> result =
        std::async(std::launch::async, [&] { return ExecuteFile(nullptr, "cat", QFile::decodeName(fifo), true); });
    // The pipe opens for writing once cat has opened it for reading.
    int writer = -1;
    const bool opened = QTest::qWaitFor([&] {
        writer = open(fifo.constData(), O_WRONLY | O_NONBLOCK);
        return writer >= 0 || result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }, 20000);
    ASSERT_TRUE(opened && writer >= 0) << "the program never read the pipe";
    EXPECT_EQ(result.wait_for(std::chrono::seconds(0)), std::future_status::timeout) << "returned while it runs";
    close(writer);  // cat reads the end of its input and ends
    EXPECT_TRUE(result.get());
    EXPECT_TRUE(NoChildrenLeft()) << "returned before the program had ended and been collected";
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


class ShellMode : public ::testing::Test {
protected:
    UrlCatcher catcher;
};

// The address goes to the desktop's opener as one argument and reaches it
// whole: no shell sees it on the way.
TEST(ShellModeOpener, AddressReachesTheOpenerWhole) {
    StandInOpener opener;
    const QString marker = opener.Scratch() + "/shell-ran";
    const QString tricky = "https://example.com/a;b$(touch " + marker + ")`touch " + marker + "`'q'\"w\" z&y|w";
    EXPECT_TRUE(ExecuteFile(nullptr, tricky, "", false));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opener.Runs().isEmpty(); }, 60000)) << "the opener never ran";
    ASSERT_EQ(opener.Runs().size(), 1);
    const QStringList run = opener.Runs().first();  // the window system, the count, the arguments
    ASSERT_EQ(run.size(), 3) << run.join(u'|').toStdString();
    EXPECT_EQ(run[1], "1");
    // characters that an address cannot hold are percent-encoded, nothing else changes
    EXPECT_EQ(QUrl::fromPercentEncoding(run[2].toUtf8()), tricky);
    EXPECT_FALSE(QFileInfo::exists(marker));
}

// With parameters the file name is a program, started with them and left
// to run; the directory part of its name is where it runs.
TEST_F(ShellMode, ParametersGoToTheProgram) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(ExecuteFile(nullptr, "mkdir", "-p " + dir.filePath("a") + ' ' + dir.filePath("b"), false));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(dir.filePath("b")); }, 20000));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("a")));
    EXPECT_TRUE(catcher.urls.isEmpty());
    EXPECT_FALSE(ExecuteFile(nullptr, "lumeno-no-such-program", "x", false));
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
