// SPDX-License-Identifier: MIT
// What assistive technology is told, recorded in process: while a Heard
// exists, the program believes a screen reader listens, and every event the
// program tells it is kept here, with what the object was at that moment.
#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

struct HeardEvent {
    QAccessible::Event type;
    QObject* object;
    int child;             // -1 for the object itself
    QAccessible::Role role;
    QString name, description;
};

class Heard {
public:
    Heard();
    ~Heard();
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;

    QList<HeardEvent> events;
    // The events of one type, in order.
    QList<HeardEvent> Of(QAccessible::Event type) const;
    void Clear() { events.clear(); }
};
