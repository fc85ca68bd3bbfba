// SPDX-License-Identifier: MIT
// The program's start-up path: everything the entry does, from the checks
// that come before the application object to the message loop.
#pragma once

// Runs the program with its command line (which it does not read) and
// returns its exit status.
int RunProgram(int argc, char** argv);
