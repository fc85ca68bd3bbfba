// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

#include <csignal>
#include <sys/wait.h>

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

// Blocks until the process has ended, leaving it to be collected.
void AwaitEndWithoutCollecting(long long pid) {
    siginfo_t info{};
    ASSERT_EQ(waitid(P_PID, id_t(pid), &info, WEXITED | WNOWAIT), 0);
}

TEST(WaitForProcess, EndedAtTheFirstPollSleepsNever) {
    const long long pid = SpawnProcess({"true"});
    ASSERT_GT(pid, 0);
    AwaitEndWithoutCollecting(pid);
    std::vector<int> sleeps;
    EXPECT_EQ(WaitForProcess(pid, 50, [&](int ms) { sleeps.push_back(ms); }), 1);
    EXPECT_TRUE(sleeps.empty());
    EXPECT_EQ(waitpid(pid_t(pid), nullptr, WNOHANG), -1);  // collected: no zombie left
}

TEST(WaitForProcess, PollsFiftyMillisecondsApartUntilTheEnd) {
    const long long pid = SpawnProcess({"sleep", "600"});
    ASSERT_GT(pid, 0);
    std::vector<int> sleeps;
    // The program ends during the twentieth pause.
    const int polls = WaitForProcess(pid, 50, [&](int ms) {
        sleeps.push_back(ms);
        if (sleeps.size() == 20) {
            kill(pid_t(pid), SIGTERM);
            AwaitEndWithoutCollecting(pid);
        }
    });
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
