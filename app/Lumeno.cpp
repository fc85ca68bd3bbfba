// SPDX-License-Identifier: MIT
// Lumeno: exposure value and scene brightness for an ISO speed, an aperture
// and a shutter speed.
#include "app/Program.h"

int main(int argc, char** argv) { return RunProgram(argc, argv); }
