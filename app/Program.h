// SPDX-License-Identifier: MIT
// The program's start-up path: everything the entry does, from the checks
// that come before the application object to the message loop.
#pragma once

// Runs the program with its command line (--help, --version and the
// toolkit's own options; anything else is refused) and returns its exit
// status.
int RunProgram(int argc, char** argv);
