// SPDX-License-Identifier: MIT
// The mouse pointer entering and leaving a widget, as the window system
// reports it.
#pragma once

#include <QPoint>

class QWidget;

void SendEnter(QWidget* widget, QPoint at = QPoint(1, 1));
void SendLeave(QWidget* widget);
