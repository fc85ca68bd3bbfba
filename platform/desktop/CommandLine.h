// SPDX-License-Identifier: MIT
// The program's command line, read before the toolkit starts, so that
// --help and --version answer with no display at all.
#pragma once

#include <QString>
#include <QStringList>

struct TCommandLine {
    enum TAction { caRun, caHelp, caVersion, caError };
    TAction Action = caRun;
    // caError: what is wrong, in one line.
    QString Error;
    // The toolkit's own options that choose the display, when given.
    QString Platform;
    QString Display;
};

// Reads the arguments (the program's name first): -h or --help, -v or
// --version, and the toolkit's own options (-platform NAME, -display
// DISPLAY, -style NAME and the rest), which are left for the toolkit to
// act on. Anything else is an error; the program takes no file or other
// argument.
TCommandLine ReadCommandLine(const QStringList& arguments);

// argv as texts in the encoding of the user's locale.
QStringList ArgumentsOf(int argc, char** argv);
