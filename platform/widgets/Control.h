// SPDX-License-Identifier: MIT
// What a window and its controls ask of one another, whatever the control:
// its font and whether it follows its parent's, its colour, and its place in
// the Tab key's order. Every control class and the form implement it, so
// scaling, parent fonts and tab order reach each of them through the type
// system rather than by property name.
#pragma once

#include <QObject>

#include <cmath>

#include "platform/widgets/Graphics.h"

class TFont;

// a * b / c rounded to nearest, as a window scales its controls' figures;
// -1 for c = 0.
inline int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    return int(std::llround(double(a) * double(b) / double(c)));
}

class IControl {
public:
    virtual ~IControl() = default;

    // The control's own font; null for a control that draws with the font
    // its parent gives it.
    virtual TFont* Font() const = 0;
    // Whether the control takes its parent's font.
    virtual bool ParentFont() const = 0;
    // The background colour the control paints itself with.
    virtual TColor Color() const = 0;
    // Position in the Tab key's order among the window's controls; -1 for a
    // control that takes no keyboard focus.
    virtual int TabOrder() const { return -1; }
    // When the window scales its controls by m / d: scales what a control
    // holds beyond its bounds and its own font, such as a list's row height.
    virtual void ChangeScale(int m, int d) {
        (void)m;
        (void)d;
    }
};

// The control interface of a widget, or null for a widget that is none.
inline IControl* AsControl(QObject* object) { return dynamic_cast<IControl*>(object); }
