// SPDX-License-Identifier: MIT
// The program's command line, read before the toolkit starts, so that
// --help and --version answer with no display at all.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Looks up a text marked with QT_TRANSLATE_NOOP in the user's language: the
// command line is answered before the application object, and with it the
// installed translators, exists. An empty one leaves the texts in English.
using TTranslate = std::function<QString(const char* context, const char* source)>;

struct TCommandLine {
    enum TAction { caRun, caHelp, caVersion, caError };
    TAction Action = caRun;
    // caError: what is wrong, a text of the context "TCommandLine" with the
    // option or argument it names for %1.
    const char* ErrorText = nullptr;
    QString ErrorSubject;
    // caError: what is wrong, in one line.
    QString Error(const TTranslate& lookUp = {}) const;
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

// What --version and --help tell of the program besides its options.
struct TProgramAbout {
    QString Name;        // "Lumeno"
    QString Version;     // "1.00"
    QString Copyright;   // "2026 The Lumeno developers"
    QString BugReports;  // an address to report bugs to
    QString HomePage;    // the program's web page
};

// --version as GNU programs print it: the name and version on the first
// line, then the copyright, the licence (MIT) and the warranty there is not.
QString VersionText(const TProgramAbout& about);

// The last lines of --help: where to report bugs, and the home page.
QString HelpFooter(const TProgramAbout& about, const TTranslate& lookUp = {});
