// SPDX-License-Identifier: MIT
// The program's start-up path: everything the entry does, from the checks
// that come before the application object to the message loop.
#pragma once

#include <functional>

class TfrmMain;

// Runs the program with its command line (which it does not read) and
// returns its exit status. afterShow, when given, is called once the main
// window has been shown; benchmarks and tests use it to end the run.
int RunProgram(int argc, char** argv, const std::function<void(TfrmMain&)>& afterShow = {});
