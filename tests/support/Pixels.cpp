// SPDX-License-Identifier: MIT
#include "tests/support/Pixels.h"

// Scans images pixel by pixel, collecting a count and the smallest rectangle around the hits.
Ink FindPixels(const QImage& image, const std::function<bool(QRgb)>& pred) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (pred(image.pixel(x, y))) {
                // Uniting with an empty rectangle gives the other one, so the first hit starts the
                // box.
                ink.box |= QRect(x, y, 1, 1);
                ++ink.count;
            }
    return ink;
}

// Alpha is compared too, so an opaque image needs a background with alpha 255.
Ink InkOn(const QImage& image, QRgb background) {
    return FindPixels(image, [background](QRgb p) { return p != background; });
}

Ink Difference(const QImage& a, const QImage& b) {
    Ink ink;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ink.box |= QRect(x, y, 1, 1);
                ++ink.count;
            }
    return ink;
}
