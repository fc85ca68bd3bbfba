// SPDX-License-Identifier: MIT
// What assistive technology hears, recorded in process: while a Heard
// exists, the toolkit believes a screen reader listens, as it does when
// one has asked over AT-SPI, and every event that reaches assistive
// technology is kept here, with what the object was at that moment. That
// is what the program tells and what the toolkit tells by itself.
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
    // The events of one type told of an item of an object (a list's row),
    // in order: the toolkit tells the focus of the list itself too.
    QList<HeardEvent> OfItems(QAccessible::Event type) const;
    void Clear() { events.clear(); }

private:
    static void Record(QAccessibleEvent* event);
    QAccessible::UpdateHandler FPrevious;
};
