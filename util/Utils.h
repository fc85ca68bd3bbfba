// SPDX-License-Identifier: MIT
// Opening a document or address through the desktop, or running a program
// and waiting for its end.
#pragma once

#include <QString>

class QWidget;

// wait false: asks the desktop to open fileName (a file, document or web
// address) with its associated program and returns at once; true when the
// desktop took the request. ExtractFileDir's text goes along as the
// directory, which counts only where it names one that exists: Windows
// names yield their folder, but a POSIX path, with no backslash or colon,
// yields none, and a web address only its scheme ("https:").
// wait true: starts the program named by the command line "fileName
// parameters", split into words at blanks, where double quotes keep a word
// with blanks together (no shell is involved), polls every 50 ms until it
// has ended and returns true; false when it cannot be started.
// owner is the window the request comes from; the desktop needs none here.
bool ExecuteFile(QWidget* owner, const QString& fileName, const QString& parameters, bool wait);
