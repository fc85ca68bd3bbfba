// SPDX-License-Identifier: MIT
#include "platform/widgets/Graphics.h"

#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

// Relative luminance of a colour (WCAG 2), from its linearised channels: 0
// for black, 1 for white. ContrastRatio compares two of them.
double Luminance(const QColor& c) {
    auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

QColor SysQColor(int index, const QPalette& p) {
    switch (index) {
        case COLOR_WINDOW: return p.color(QPalette::Base);
        case COLOR_WINDOWTEXT: return p.color(QPalette::Text);
        case COLOR_BTNFACE: return p.color(QPalette::Button);
        case COLOR_BTNSHADOW: return p.color(QPalette::Dark);
        case COLOR_BTNTEXT: return p.color(QPalette::ButtonText);
        case COLOR_BTNHIGHLIGHT: return p.color(QPalette::Light);
        case COLOR_3DDKSHADOW: return p.color(QPalette::Shadow);
        case COLOR_INFOBK: {
            // Captions on this colour use the window text colour. A theme
            // may pair its tooltip colour with another text colour, so the
            // tooltip colour is taken only where that text stays legible on
            // it; otherwise the colour the theme pairs with text.
            const QColor text = p.color(QPalette::Text);
            for (QPalette::ColorRole role : {QPalette::ToolTipBase, QPalette::AlternateBase})
                if (ContrastRatio(p.color(role), text) >= 4.5) return p.color(role);
            return p.color(QPalette::Base);
        }
        // No palette role: the light blue-grey of current desktops, on which
        // the purple of the scene description stays legible.
        case COLOR_INACTIVECAPTION: return QColor(191, 205, 219);
        // Links are drawn on the face. Dark themes pair their link colour
        // with their darkest backgrounds, where it is legible, and leave it
        // too faint on the face: there it is brightened as far as needed.
        case COLOR_HOTLIGHT: return LegibleOn(p.color(QPalette::Link), p.color(QPalette::Button));
        default: return QColor(0, 0, 0);
    }
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor LegibleOn(const QColor& text, const QColor& background, double ratio) {
    QColor c = text.toHsl();
    const bool lighten = Luminance(background) < 0.18;  // where black and white contrast alike
    int lightness = c.lightness();
    while (ContrastRatio(c, background) < ratio && lightness > 0 && lightness < 255) {
        lightness += lighten ? 1 : -1;
        c.setHsl(c.hslHue(), c.hslSaturation(), lightness);
    }
    return c.toRgb();
}

TColor GetSysColor(int index, const QPalette& palette) { return FromQColor(SysQColor(index, palette)); }

TColor GetSysColor(int index) { return GetSysColor(index, QGuiApplication::palette()); }

TColor ColorToRGB(TColor color) { return color < 0 ? GetSysColor(color & 0xFF) : color; }

TColor GetNearestColor(const QPaintDevice* device, TColor rgb) {
    QImage::Format format = QImage::Format_RGB32;
    if (device && device->devType() == QInternal::Image)
        format = static_cast<const QImage*>(device)->format();
    else if (device && device->depth() < 24)
        format = QImage::Format_RGB16;
    QImage probe(1, 1, format);
    probe.setPixelColor(0, 0, ToQColor(rgb));
    return FromQColor(probe.pixelColor(0, 0));
}

QColor ToQColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor FromQColor(const QColor& color) { return RGBColor(color.red(), color.green(), color.blue()); }

bool IdentToColor(const QString& ident, TColor* color) {
    static const struct {
        const char* name;
        TColor value;
    } names[] = {
        {"clBlack", clBlack},       {"clMaroon", clMaroon},   {"clGreen", clGreen},
        {"clOlive", clOlive},       {"clNavy", clNavy},       {"clPurple", clPurple},
        {"clTeal", clTeal},         {"clGray", clGray},       {"clSilver", clSilver},
        {"clRed", clRed},           {"clLime", clLime},       {"clYellow", clYellow},
        {"clBlue", clBlue},         {"clFuchsia", clFuchsia}, {"clAqua", clAqua},
        {"clWhite", clWhite},       {"clInactiveCaption", clInactiveCaption},
        {"clWindow", clWindow},     {"clWindowText", clWindowText}, {"clBtnFace", clBtnFace},
        {"clBtnShadow", clBtnShadow}, {"clBtnText", clBtnText}, {"clBtnHighlight", clBtnHighlight},
        {"cl3DDkShadow", cl3DDkShadow}, {"clInfoBk", clInfoBk}, {"clHotLight", clHotLight},
    };
    for (const auto& n : names) {
        if (ident == QLatin1String(n.name)) {
            *color = n.value;
            return true;
        }
    }
    return false;
}
