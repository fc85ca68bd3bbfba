// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes as the main window's layout (make test runs it
// for about a minute; scripts/fuzz-layout.sh).
#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/widgets/Font.h"
#include "tests/app/LayoutCheck.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    TFont::ResolveFaces();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::string problem = ReadAnyLayout(text);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
