// SPDX-License-Identifier: MIT
// The palettes of two common dark desktop themes, as the toolkit receives
// them from the desktop: KDE's Breeze Dark, and GNOME's Adwaita dark, which
// leaves the tooltip colour light. Both give link colours meant for their
// darkest backgrounds, too faint on their window faces.
#pragma once

#include <QPalette>

inline QPalette MakePalette(QColor window, QColor text, QColor base, QColor alternate, QColor button,
                            QColor tooltip, QColor light, QColor dark, QColor shadow, QColor highlight) {
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, alternate);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::ToolTipBase, tooltip);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Light, light);
    p.setColor(QPalette::Midlight, button.lighter(115));
    p.setColor(QPalette::Mid, button.darker(130));
    p.setColor(QPalette::Dark, dark);
    p.setColor(QPalette::Shadow, shadow);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

inline QPalette WithLinks(QPalette p, QColor link, QColor visited) {
    p.setColor(QPalette::Link, link);
    p.setColor(QPalette::LinkVisited, visited);
    return p;
}

inline QPalette BreezeDarkPalette() {
    return WithLinks(MakePalette(QColor(0x31, 0x36, 0x3b), QColor(0xef, 0xf0, 0xf1), QColor(0x1b, 0x1e, 0x20),
                                 QColor(0x23, 0x26, 0x29), QColor(0x31, 0x36, 0x3b), QColor(0x31, 0x36, 0x3b),
                                 QColor(0x40, 0x46, 0x4c), QColor(0x1b, 0x1e, 0x20), QColor(0x0f, 0x10, 0x12),
                                 QColor(0x3d, 0xae, 0xe9)),
                     QColor(0x1d, 0x99, 0xf3), QColor(0x9b, 0x59, 0xb6));
}

inline QPalette AdwaitaDarkPalette() {
    return WithLinks(MakePalette(QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xec), QColor(0x2d, 0x2d, 0x2d),
                                 QColor(0x35, 0x35, 0x35), QColor(0x40, 0x40, 0x40), QColor(0xff, 0xff, 0xdc),
                                 QColor(0x5a, 0x5a, 0x5a), QColor(0x20, 0x20, 0x20), QColor(0x10, 0x10, 0x10),
                                 QColor(0x35, 0x84, 0xe4)),
                     QColor(0x35, 0x84, 0xe4), QColor(0x1b, 0x6a, 0xcb));
}
