// SPDX-License-Identifier: MIT
#include "app/Program.h"

#include <QApplication>
#include <QTranslator>

#include <cstdio>

#include "app/Translations.h"
#include "app/untMain.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/Startup.h"
#include "platform/widgets/Accessible.h"

namespace {

TProgramAbout About() {
    // The values are matched to the fields by position, so their order must follow TProgramAbout.
    // Each LUMENO_ macro has to expand to a string literal, since QStringLiteral takes nothing
    // else.
    return {QStringLiteral("Lumeno"), QStringLiteral(LUMENO_VERSION_TEXT), QStringLiteral(LUMENO_COPYRIGHT),
            QStringLiteral(LUMENO_BUG_REPORTS), QStringLiteral(LUMENO_HOME_PAGE)};
}

// The texts of --help and of a wrong command line in the user's language,
// from the glossary of the locale the environment names, as the window's
// messages are; loaded only when one of them is written.
TTranslate EarlyTranslate() {
    // Shared rather than unique ownership lets the returned lambda be copied, and keeps the
    // glossary alive after this function returns.
    std::shared_ptr<const QTranslator> glossary = LoadGlossary();
    return [glossary](const char* context, const char* source) {
        // The translator is asked directly because no application object exists yet to install it
        // in. A null glossary or a text it lacks gives an empty string, and the English source is
        // used instead.
        const QString text = glossary ? glossary->translate(context, source) : QString();
        return text.isEmpty() ? QString::fromUtf8(source) : text;
    };
}

QString Usage(const TTranslate& lookUp) {
    // The context here must stay the same as in the QT_TRANSLATE_NOOP marks below, which only tag
    // the literals for extraction; otherwise the lookups find nothing.
    const auto text = [&lookUp](const char* source) { return lookUp("Program", source); };
    return text(QT_TRANSLATE_NOOP("Program", "Usage: lumeno [OPTION]...")) + u'\n' +
           text(QT_TRANSLATE_NOOP("Program",
                                  "Shows the exposure value, referred to ISO 100, of an ISO speed, an aperture\n"
                                  "and a shutter speed chosen from three lists in a small window, with a short\n"
                                  "Japanese description of a scene of that brightness.")) +
           QStringLiteral("\n\n  -h, --help        ") + text(QT_TRANSLATE_NOOP("Program", "show this help and exit")) +
           QStringLiteral("\n  -v, --version     ") + text(QT_TRANSLATE_NOOP("Program", "show the version and exit")) +
           QStringLiteral("\n\n") +
           text(QT_TRANSLATE_NOOP("Program",
                                  "Qt's own options work too, among them -platform NAME (the window system,\n"
                                  "as QT_QPA_PLATFORM) and -display DISPLAY (the X display, as DISPLAY).")) +
           QStringLiteral("\n\n") +
           text(QT_TRANSLATE_NOOP("Program",
                                  "Exit status: 0 when the window was closed, 1 when it could not be opened,\n"
                                  "2 for a wrong command line. See lumeno(1).")) +
           QStringLiteral("\n\n");
}

}  // namespace

int RunProgram(int argc, char** argv) {
    InitFloatingPoint();
    const TCommandLine line = ReadCommandLine(ArgumentsOf(argc, argv));
    // Help, version and a wrong command line all return from here, before any display is opened,
    // so they work without a window system.
    switch (line.Action) {
        case TCommandLine::caHelp: {
            const TTranslate lookUp = EarlyTranslate();
            // Written with fputs, not as a printf format, so a percent sign in a translation is
            // harmless.
            std::fputs(qPrintable(Usage(lookUp) + HelpFooter(About(), lookUp)), stdout);
            return 0;
        }
        case TCommandLine::caVersion: std::fputs(qPrintable(VersionText(About())), stdout); return 0;
        case TCommandLine::caError: {
            const TTranslate lookUp = EarlyTranslate();
            // A translation has to keep %1, where the error text goes.
            const QString see = lookUp("Program", QT_TRANSLATE_NOOP("Program", "%1; see 'lumeno --help'"));
            std::fprintf(stderr, "lumeno: %s\n", qPrintable(see.arg(line.Error(lookUp))));
            return 2;
        }
        case TCommandLine::caRun: break;
    }
    // Declared before the application and the form, so it is destroyed after both when the
    // function returns.
    TDisplaySession session(line.Platform, line.Display);
    if (!session.Problem().isEmpty()) {
        std::fprintf(stderr, "lumeno: %s\n", qPrintable(session.Problem()));
        return 1;
    }
    QApplication app(argc, argv);
    session.Connected();
    QApplication::setApplicationName(QStringLiteral("Lumeno"));
    // Names the installed desktop entry: task bars and docks find the
    // program's name and icon there.
    QGuiApplication::setDesktopFileName(QStringLiteral(LUMENO_APP_ID));
    // Needs the application object, which becomes the translators' parent, and must precede
    // CreateMainForm, which looks up tooltips and accessible names as it builds the window.
    InstallTranslations();
    // A missing font is only reported and the program carries on. The message goes through the
    // glossary installed just above.
    if (!TFont::ResolveFaces())
        std::fprintf(stderr, "lumeno: %s\n",
                     qPrintable(QCoreApplication::translate(
                         "Program", "no font with Japanese characters is installed; install fonts-ipafont-gothic")));
    QApplication::setWindowIcon(MainIcon());
    InstallAccessibility();

    QString error;
    // Null means the layout could not be read, with the reason in error; that ends the run with
    // status 1.
    std::unique_ptr<TfrmMain> form = CreateMainForm(MainLayoutText(), &error);
    if (!form) {
        std::fprintf(stderr, "lumeno: %s\n", qPrintable(error));
        return 1;
    }
    form->setWindowIconText(QApplication::applicationName());
    // Where the compositor leaves title bars to the window, the toolkit's
    // own would cut the title and offer to maximise a fixed-size window.
    if (session.WindowsDrawTitleBars()) form->DrawOwnCaption();
    form->show();
    return QApplication::exec();
}
