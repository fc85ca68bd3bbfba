// SPDX-License-Identifier: MIT
#include "tests/app/LayoutCheck.h"

#include <QRegularExpression>

#include "app/untMain.h"

namespace {

// An upper bound of the text's lines: every line break of any kind ends one.
int MostLines(const QString& text) {
    int breaks = 0;
    for (const QChar c : text)
        if (c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) || c == QChar(0x2028) ||
            c == QChar(0x2029))
            ++breaks;
    return breaks + 1;
}

}  // namespace

std::string ReadAnyLayout(const QString& text) {
    QString error;
    std::unique_ptr<TfrmMain> form = CreateMainForm(text, &error);
    // A window made is a pass whatever error holds; the window is destroyed on return.
    if (form) return {};
    static const QRegularExpression format(QStringLiteral("^layout line (\\d+): \\S"));
    const QRegularExpressionMatch match = format.match(error);
    if (!match.hasMatch()) return "rejected without a line: " + error.toStdString();
    // A number too large for int converts to 0, so the range check below reports it too.
    const int line = match.captured(1).toInt();
    if (line < 1 || line > MostLines(text))
        return "line " + std::to_string(line) + " is not in the text: " + error.toStdString();
    return {};
}
