// SPDX-License-Identifier: MIT
// What the program asks of the desktop and the operating system: the
// directory part of a file name, opening a document or address with its
// associated program, and starting a program and waiting for its end.
// Nothing here passes through a shell.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Everything before the last backslash or colon; a colon is kept, and so is
// a backslash that starts the name or follows another backslash or a colon.
QString ExtractFileDir(const QString& fileName);

// Opens a document, file or address with the desktop's associated program;
// with parameters, starts fileName as a program with them. directory is
// where relative names are looked for and where a started program runs
// (used when it exists). Returns false for a local file that does not
// exist and when the desktop refuses.
bool ShellOpen(const QString& fileName, const QString& parameters, const QString& directory);

// Starts a program (found through PATH) with the given arguments, argv[0]
// being the program name, and returns its process id, or -1 when it cannot
// be started.
long long SpawnProcess(const QStringList& argv);

// Suspends the calling thread for the given number of milliseconds.
using TSleep = std::function<void(int ms)>;
void SleepMs(int ms);

// Polls a started process until it has ended, sleeping pollMs between two
// polls (the first poll comes at once), then collects it so that no zombie
// is left. Returns the number of polls.
int WaitForProcess(long long pid, int pollMs, const TSleep& sleep = SleepMs);
