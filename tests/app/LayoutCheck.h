// SPDX-License-Identifier: MIT
// What reading any text as the main window's layout must come to: a window,
// or one error that names a line of the text; never a crash or a hang.
#pragma once

#include <QString>

#include <string>

// Reads text as the main window's layout. Returns an empty text when that
// holds, otherwise what went wrong.
std::string ReadAnyLayout(const QString& text);
