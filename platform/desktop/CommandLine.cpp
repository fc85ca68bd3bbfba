// SPDX-License-Identifier: MIT
#include "platform/desktop/CommandLine.h"

#include <QCommandLineParser>

namespace {

// Turns an argument list into a TCommandLine with one action, and builds the texts for errors, the
// version and the end of the help. ReadCommandLine needs no application object; it stores an error
// as an untranslated source text and its subject, which Error joins later through the caller's
// lookup. The toolkit's options come from one table, read both when the parser is set up and when
// an error is worded.
const char kContext[] = "TCommandLine";

QString Translated(const TTranslate& lookUp, const char* source) {
    return lookUp ? lookUp(kContext, source) : QString::fromUtf8(source);
}

// The options every program of the toolkit takes, with one dash (or two),
// as its application object reads them, and those of its X11 support.
struct ToolkitOption {
    const char* name;
    bool takesValue;
};
// An option missing here is reported as unknown. The flag decides whether the parser takes a value
// for it, as in "-style NAME", so a wrong flag would turn that value into a stray argument.
constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", true},    {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},     {"qwindowtitle", true}, {"session", true},
    {"display", true},     {"geometry", true},           {"name", true},          {"style", true},
    {"stylesheet", true},  {"qmljsdebugger", true},      {"dialogs", true},       {"fontengine", true},
    {"reverse", false},    {"widgetcount", false},       {"nograb", false},       {"dograb", false},
};

// An option as the user wrote it: its dashes, without a value after '='.
QString AsWritten(const QStringList& arguments, const QString& name) {
    // The parser names an unknown option without its dashes, so the arguments after the program's
    // name are searched for the user's spelling: for "foo", "--foo=1" gives "--foo".
    for (const QString& a : arguments.mid(1)) {
        const QString option = a.section(u'=', 0, 0);
        QString bare = option;
        while (bare.startsWith(u'-')) bare.remove(0, 1);
        if (option.startsWith(u'-') && bare == name) return option;
    }
    return u'-' + name;
}

bool TakesValue(const QString& name) {
    for (const ToolkitOption& o : kToolkitOptions)
        if (name == QLatin1String(o.name)) return o.takesValue;
    // The help and version options are not in the table and end here, so "--help=1" is worded as
    // an unexpected value.
    return false;
}

}  // namespace

TCommandLine ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // -platform is one option, not the letters p, l, a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const ToolkitOption& o : kToolkitOptions) {
        QCommandLineOption option(QString::fromLatin1(o.name));
        if (o.takesValue) option.setValueName(QStringLiteral("value"));
        parser.addOption(option);
    }

    TCommandLine result;
    // parse() only reports failure, where process() would print a message and end the program
    // itself.
    if (!parser.parse(arguments)) {
        result.Action = TCommandLine::caError;
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty()) {
            // A known option with a value it does not take, or without the
            // one it needs: the parser quotes the option as it was written.
            const QString option = parser.errorText().section(u'\'', 1, 1);
            QString bare = option;
            while (bare.startsWith(u'-')) bare.remove(0, 1);
            result.ErrorText = TakesValue(bare) ? QT_TRANSLATE_NOOP("TCommandLine", "missing value after '%1'")
                                                : QT_TRANSLATE_NOOP("TCommandLine", "unexpected value after '%1'");
            result.ErrorSubject = option;
        } else {
            result.ErrorText = QT_TRANSLATE_NOOP("TCommandLine", "unknown option '%1'");
            result.ErrorSubject = AsWritten(arguments, unknown.front());
        }
        return result;
    }
    // Checked after the options, so an unknown option is reported before a stray argument. Only
    // the first stray argument is named.
    if (!parser.positionalArguments().isEmpty()) {
        result.Action = TCommandLine::caError;
        result.ErrorText = QT_TRANSLATE_NOOP("TCommandLine", "unexpected argument '%1'");
        result.ErrorSubject = parser.positionalArguments().front();
        return result;
    }
    // Help wins when both are given. Errors have returned by now, so "--help --foo" is an error
    // and shows no help.
    if (parser.isSet(help)) result.Action = TCommandLine::caHelp;
    else if (parser.isSet(version)) result.Action = TCommandLine::caVersion;
    // Both stay empty when the option is absent; when it is repeated, the last value counts.
    result.Platform = parser.value(QStringLiteral("platform"));
    result.Display = parser.value(QStringLiteral("display"));
    return result;
}

QString TCommandLine::Error(const TTranslate& lookUp) const {
    // A null ErrorText means no error and gives an empty string. The lookup comes before the
    // subject is filled in, because the text with its %1 is the key.
    return ErrorText ? Translated(lookUp, ErrorText).arg(ErrorSubject) : QString();
}

QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

QString VersionText(const TProgramAbout& about) {
    // One arg() call fills all three places in a single pass, so a "%2" inside the name would stay
    // as it is.
    return QStringLiteral("%1 %2\n"
                          "Copyright (C) %3\n"
                          "License: MIT <https://spdx.org/licenses/MIT.html>\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n")
        .arg(about.Name, about.Version, about.Copyright);
}

QString HelpFooter(const TProgramAbout& about, const TTranslate& lookUp) {
    return Translated(lookUp, QT_TRANSLATE_NOOP("TCommandLine", "Report bugs to: <%1>")).arg(about.BugReports) +
           u'\n' +
           Translated(lookUp, QT_TRANSLATE_NOOP("TCommandLine", "%1 home page: <%2>")).arg(about.Name, about.HomePage) +
           u'\n';
}
