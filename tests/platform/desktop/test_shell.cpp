// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/desktop/Shell.h"

namespace {

TEST(ExtractFileDir, DirectoryPartByBackslashesAndColons) {
    const struct {
        const char* name;
        const char* dir;
    } cases[] = {
        {"C:\\Tools\\run.exe", "C:\\Tools"},
        {"C:\\run.exe", "C:\\"},
        {"run.exe", ""},
        {"\\run.exe", "\\"},
        {"\\\\server\\share", "\\\\server"},
        {"\\\\x", "\\\\"},
        {"C:run.exe", "C:"},
        {"https://example.com/lumeno/", "https:"},
        {"http://example.com:8080/a/b", "http://example.com:"},
        {"/usr/share/doc/index.html", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ExtractFileDir(QString::fromUtf8(c.name)), QString::fromUtf8(c.dir)) << c.name;
}

// Returns once the process has ended, leaving it to be collected; false
// when it has not ended within a bound that only a fault reaches.
bool AwaitEndWithoutCollecting(long long pid) {
    return QTest::qWaitFor(
        [pid] {
            siginfo_t info{};
            return waitid(P_PID, id_t(pid), &info, WEXITED | WNOWAIT | WNOHANG) == 0 && info.si_pid == pid_t(pid);
        },
        60000);
}

// Ends and collects a started process when the test leaves its scope,
// however it leaves it, unless it was collected in the test.
class ChildGuard {
public:
    explicit ChildGuard(long long pid) : FPid(pid_t(pid)) {}
    ~ChildGuard() {
        if (FPid <= 0 || waitpid(FPid, nullptr, WNOHANG) != 0) return;  // collected, or gone
        kill(FPid, SIGKILL);
        waitpid(FPid, nullptr, 0);
    }
    ChildGuard(const ChildGuard&) = delete;
    ChildGuard& operator=(const ChildGuard&) = delete;

private:
    pid_t FPid;
};

TEST(WaitForProcess, EndedAtTheFirstPollSleepsNever) {
    const long long pid = SpawnProcess({"true"});
    ASSERT_GT(pid, 0);
    const ChildGuard guard(pid);
    ASSERT_TRUE(AwaitEndWithoutCollecting(pid));
    std::vector<int> sleeps;
    EXPECT_EQ(WaitForProcess(pid, 50, [&](int ms) { sleeps.push_back(ms); }), 1);
    EXPECT_TRUE(sleeps.empty());
    EXPECT_EQ(waitpid(pid_t(pid), nullptr, WNOHANG), -1);  // collected: no zombie left
}

TEST(WaitForProcess, PollsFiftyMillisecondsApartUntilTheEnd) {
    // The program reads a pipe until the test closes it: it cannot end
    // before, and ends by itself should the test end first.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray fifo = QFile::encodeName(dir.filePath("pipe"));
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    const long long pid = SpawnProcess({"cat", QFile::decodeName(fifo)});
    ASSERT_GT(pid, 0);
    const ChildGuard guard(pid);
    // The pipe opens for writing once the program has opened it for reading.
    int writer = -1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (writer = open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) >= 0; },
                                60000))
        << "the program never read the pipe";
    std::vector<int> sleeps;
    bool ended = false;
    // The program ends during the twentieth pause.
    const int polls = WaitForProcess(pid, 50, [&](int ms) {
        sleeps.push_back(ms);
        if (sleeps.size() == 20) {
            close(std::exchange(writer, -1));
            ended = AwaitEndWithoutCollecting(pid);
        }
        // A fault: the program would not end, or the polls would not stop.
        if (sleeps.size() > 20 && !ended) kill(pid_t(pid), SIGKILL);
        if (sleeps.size() > 100) throw std::runtime_error("still polling long after the program ended");
    });
    if (writer >= 0) close(writer);
    EXPECT_TRUE(ended);
    EXPECT_EQ(polls, 21);
    EXPECT_EQ(sleeps, std::vector<int>(20, 50));
    EXPECT_EQ(waitpid(pid_t(pid), nullptr, WNOHANG), -1);
}

TEST(WaitForProcess, NothingToWaitForEndsAtOnce) {
    int sleeps = 0;
    EXPECT_EQ(WaitForProcess(999999999, 50, [&](int) { ++sleeps; }), 1);
    EXPECT_EQ(sleeps, 0);
}

TEST(SpawnProcess, ProgramThatCannotStartGivesMinusOne) {
    EXPECT_EQ(SpawnProcess({"lumeno-no-such-program"}), -1);
    EXPECT_EQ(SpawnProcess({}), -1);
}

}  // namespace
