// SPDX-License-Identifier: MIT
#include "util/Utils.h"

#include <QProcess>
#include <QStringList>

#include "platform/desktop/Shell.h"

// Hands the request to ShellOpen or, when asked to wait, starts the process itself; true then
// means that it started and ended, whatever its exit status.
bool ExecuteFile(QWidget* owner, const QString& fileName, const QString& parameters, bool wait) {
    (void)owner;
    if (!wait) return ShellOpen(fileName, parameters, ExtractFileDir(fileName));

    const QString commandLine = parameters.isEmpty() ? fileName : fileName + u' ' + parameters;
    const long long pid = SpawnProcess(QProcess::splitCommand(commandLine));
    if (pid < 0) return false;
    WaitForProcess(pid, 50);
    return true;
}
