// SPDX-License-Identifier: MIT
// How the program says something to a screen reader at once, wherever its
// focus is: the window's notice, a notification that takes the message as
// its name and shows to assistive technology only (it stays hidden on
// screen). Screen readers present a notification that shows.
#pragma once

#include <QString>
#include <QWidget>

// A window's notice: never shown on screen, only to assistive technology,
// which sees it as a notification (platform/widgets/Accessible.h).
class TNotice : public QWidget {
    Q_OBJECT
public:
    explicit TNotice(QWidget* window);
};

// Shows the message through the notice of from's window, made on first use.
// Nothing happens while no assistive technology listens.
void Announce(QWidget* from, const QString& message);
