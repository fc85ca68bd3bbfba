// SPDX-License-Identifier: MIT
#include "platform/widgets/Announce.h"

#include <QAccessible>

TNotice::TNotice(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("notice"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
    hide();
}

void Announce(QWidget* from, const QString& message) {
    if (!from || message.isEmpty() || !QAccessible::isActive()) return;
    QWidget* window = from->window();
    auto* notice = window->findChild<TNotice*>(QString(), Qt::FindDirectChildrenOnly);
    if (!notice) notice = new TNotice(window);
    notice->setAccessibleName(message);
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

// The meta-object code of the header's classes, compiled with this file
// rather than in a unit of its own.
#include "moc_Announce.cpp"
