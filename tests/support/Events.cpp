// SPDX-License-Identifier: MIT
#include "tests/support/Events.h"

#include <QApplication>
#include <QEnterEvent>
#include <QWidget>

// Delivers enter and leave events synchronously through sendEvent; one point serves as local,
// window and global position.
void SendEnter(QWidget* widget, QPoint at) {
    QEnterEvent e(at, at, at);
    QApplication::sendEvent(widget, &e);
}

void SendLeave(QWidget* widget) {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(widget, &e);
}
