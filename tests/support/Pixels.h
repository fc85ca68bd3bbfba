// SPDX-License-Identifier: MIT
// Looking at rendered pixels: where the ink is, what changed, and a canvas
// to measure text with.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include <functional>

#include "platform/widgets/Canvas.h"

struct Ink {
    QRect box;      // bounding box of the matching pixels; empty when none
    int count = 0;  // number of matching pixels
};

// The pixels of image for which pred holds.
Ink FindPixels(const QImage& image, const std::function<bool(QRgb)>& pred);
// The pixels of image that differ from background.
Ink InkOn(const QImage& image, QRgb background);
// The pixels where two images of one size differ.
Ink Difference(const QImage& a, const QImage& b);

// A canvas on a one-pixel image, for measuring text.
class ScratchCanvas {
public:
    ScratchCanvas() : FImage(1, 1, QImage::Format_RGB32), FPainter(&FImage), FCanvas(&FPainter) {}
    TCanvas& operator*() { return FCanvas; }
    TCanvas* operator->() { return &FCanvas; }

private:
    QImage FImage;
    QPainter FPainter;
    TCanvas FCanvas;
};
