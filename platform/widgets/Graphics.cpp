#include "platform/widgets/Graphics.h"

#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPalette>

namespace {

bool IsDark(const QPalette& p) {
    return p.color(QPalette::Base).lightness() < p.color(QPalette::Text).lightness();
}

QColor SysQColor(int index, const QPalette& p) {
    switch (index) {
        case COLOR_WINDOW: return p.color(QPalette::Base);
        case COLOR_WINDOWTEXT: return p.color(QPalette::Text);
        case COLOR_BTNFACE: return p.color(QPalette::Button);
        case COLOR_BTNSHADOW: return p.color(QPalette::Dark);
        case COLOR_BTNHIGHLIGHT: return p.color(QPalette::Light);
        case COLOR_3DDKSHADOW: return p.color(QPalette::Shadow);
        case COLOR_INFOBK: {
            // Captions on this colour use the window text colour: a light
            // tooltip colour under light text would be unreadable.
            const QColor tip = p.color(QPalette::ToolTipBase);
            if (IsDark(p) && tip.lightness() > 128) return p.color(QPalette::AlternateBase);
            return tip;
        }
        case COLOR_INACTIVECAPTION: return QColor(128, 128, 128);  // no palette role: the classic grey
        default: return QColor(0, 0, 0);
    }
}

}  // namespace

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
        {"clBtnShadow", clBtnShadow}, {"clBtnHighlight", clBtnHighlight},
        {"cl3DDkShadow", cl3DDkShadow}, {"clInfoBk", clInfoBk},
    };
    for (const auto& n : names) {
        if (ident == QLatin1String(n.name)) {
            *color = n.value;
            return true;
        }
    }
    return false;
}
