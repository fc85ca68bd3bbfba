// SPDX-License-Identifier: MIT
#include "tests/support/Heard.h"

#include "platform/widgets/Accessible.h"

Heard::Heard() {
    ListenForTests([this](QAccessibleEvent& e) {
        HeardEvent heard{e.type(), e.object(), e.child(), QAccessible::NoRole, QString(), QString()};
        if (QAccessibleInterface* a = e.accessibleInterface()) {
            heard.role = a->role();
            heard.name = a->text(QAccessible::Name);
            heard.description = a->text(QAccessible::Description);
        }
        events << heard;
    });
}

Heard::~Heard() { ListenForTests({}); }

QList<HeardEvent> Heard::Of(QAccessible::Event type) const {
    QList<HeardEvent> out;
    for (const HeardEvent& e : events)
        if (e.type == type) out << e;
    return out;
}
