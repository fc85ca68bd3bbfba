// SPDX-License-Identifier: MIT
// Linear colour gradients drawn as one-pixel pen lines from the canvas
// origin: one vertical line per column (Horz) or one horizontal line per row
// (Vert), two colours or three (begin, centre, end).
#pragma once

#include "platform/widgets/Canvas.h"

void DrawGradationHorz(TCanvas& canvas, int width, int height, TColor begin, TColor end);
void DrawGradationHorz3(TCanvas& canvas, int width, int height, TColor begin, TColor center, TColor end);
void DrawGradationVert(TCanvas& canvas, int width, int height, TColor begin, TColor end);
void DrawGradationVert3(TCanvas& canvas, int width, int height, TColor begin, TColor center, TColor end);
