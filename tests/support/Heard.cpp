// SPDX-License-Identifier: MIT
#include "tests/support/Heard.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace {

// The recorder the toolkit's update handler, a plain function, writes to.
Heard* listening = nullptr;

// What the toolkit asks when it decides whether to tell assistive
// technology anything: active once a screen reader has asked. Qt's own
// tests switch it the same way.
QPlatformAccessibility* PlatformAccessibility() {
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? integration->accessibility() : nullptr;
}

}  // namespace

Heard::Heard() : FPrevious(QAccessible::installUpdateHandler(&Heard::Record)) {
    listening = this;
    if (QPlatformAccessibility* accessibility = PlatformAccessibility()) accessibility->setActive(true);
}

Heard::~Heard() {
    if (QPlatformAccessibility* accessibility = PlatformAccessibility()) accessibility->setActive(false);
    QAccessible::installUpdateHandler(FPrevious);
    listening = nullptr;
}

void Heard::Record(QAccessibleEvent* e) {
    if (!listening) return;
    HeardEvent heard{e->type(), e->object(), e->child(), QAccessible::NoRole, QString(), QString()};
    // A destroyed object's interface is not asked for: its widget is half
    // gone, and newer Qt makes an interface there whose role reads it.
    if (QAccessibleInterface* a = e->type() == QAccessible::ObjectDestroyed ? nullptr : e->accessibleInterface()) {
        heard.role = a->role();
        heard.name = a->text(QAccessible::Name);
        heard.description = a->text(QAccessible::Description);
    }
    listening->events << heard;
}

QList<HeardEvent> Heard::Of(QAccessible::Event type) const {
    QList<HeardEvent> out;
    for (const HeardEvent& e : events)
        if (e.type == type) out << e;
    return out;
}

QList<HeardEvent> Heard::OfItems(QAccessible::Event type) const {
    QList<HeardEvent> out;
    for (const HeardEvent& e : Of(type))
        if (e.child >= 0) out << e;
    return out;
}
