// SPDX-License-Identifier: MIT
#include "platform/desktop/Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

// Takes the directory part of a file name, opens documents or programs through the desktop, and
// runs child processes that can be waited for. SpawnProcess returns the id that WaitForProcess
// polls and collects; what ShellOpen starts is detached and leaves no id to wait on.
extern char** environ;

QString ExtractFileDir(const QString& fileName) {
    const int last = std::max(int(fileName.lastIndexOf(u'\\')), int(fileName.lastIndexOf(u':')));
    if (last < 0) return QString();
    if (fileName[last] == u':') return fileName.left(last + 1);
    // "C:\a\b.txt" gives "C:\a", but "C:\b.txt" keeps its backslash and gives "C:\", since "C:"
    // alone would not mean the root.
    const bool keep = last == 0 || fileName[last - 1] == u'\\' || fileName[last - 1] == u':';
    return fileName.left(keep ? last + 1 : last);
}

bool ShellOpen(const QString& fileName, const QString& parameters, const QString& directory) {
    const QString workDir = QDir(directory).exists() && !directory.isEmpty() ? directory : QString();
    if (!parameters.isEmpty()) {
        // Parameters are split at spaces and quotes are not interpreted, so one argument cannot
        // contain a space.
        return QProcess::startDetached(fileName, parameters.split(u' ', Qt::SkipEmptyParts), workDir);
    }
    const QUrl url = QUrl::fromUserInput(fileName, workDir.isEmpty() ? QDir::currentPath() : workDir,
                                         QUrl::AssumeLocalFile);
    if (!url.isValid()) return false;
    // A file that is not there cannot be opened; an address with a scheme
    // is the desktop's to judge.
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) return false;
    return QDesktopServices::openUrl(url);
}

long long SpawnProcess(const QStringList& argv) {
    if (argv.isEmpty()) return -1;
    // Owns the characters that args points into, so it must be filled before the pointers are
    // taken and must outlive the spawn call.
    std::vector<QByteArray> bytes;
    for (const QString& a : argv) bytes.push_back(a.toLocal8Bit());
    std::vector<char*> args;
    for (QByteArray& b : bytes) args.push_back(b.data());
    args.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
    return pid;
}

void SleepMs(int ms) { usleep(useconds_t(ms) * 1000); }

int WaitForProcess(long long pid, int pollMs, const TSleep& sleep) {
    int polls = 0;
    int status = 0;
    while (true) {
        ++polls;
        const pid_t r = waitpid(pid_t(pid), &status, WNOHANG);
        // Zero means the child is still running. An interrupted call is retried without sleeping
        // but still counts as a poll.
        if (r != 0) {
            if (r == -1 && errno == EINTR) continue;
            return polls;  // ended and collected, or nothing left to wait for
        }
        sleep(pollMs);
    }
}
