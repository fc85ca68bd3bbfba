// SPDX-License-Identifier: MIT
// Some expectations are written for the metrics of the face that the
// layouts' Japanese Gothic resolves to where fonts-ipafont-gothic is
// installed: IPAPGothic, which has no bold face of its own.
#pragma once

#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/widgets/Font.h"

inline bool ReferenceFontInstalled() {
    TFont font;
    return QFontInfo(font.ToQFont()).family() == QLatin1String("IPAPGothic");
}

#define SKIP_WITHOUT_REFERENCE_FONT()                                                         \
    if (!ReferenceFontInstalled())                                                           \
    GTEST_SKIP() << "needs the font IPAPGothic (Debian package fonts-ipafont-gothic); found " \
                 << QFontInfo(TFont().ToQFont()).family().toStdString()
