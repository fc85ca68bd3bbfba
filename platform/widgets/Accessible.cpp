// SPDX-License-Identifier: MIT
#include "platform/widgets/Accessible.h"

#include "platform/widgets/Announce.h"
#include "platform/widgets/CustomLabel.h"
#include "platform/widgets/Form.h"

#include <QLocale>

TLabelAccessible::TLabelAccessible(TCustomLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

TCustomLabel* TLabelAccessible::Label() const { return static_cast<TCustomLabel*>(widget()); }

// A label with a handler for its click does something when clicked: it
// acts as a link.
bool TLabelAccessible::Clickable() const { return Label()->IsClickHandled(); }

QAccessible::Role TLabelAccessible::role() const { return Clickable() ? QAccessible::Link : QAccessible::StaticText; }

// Named by the caption, unless the label was given a name of its own (a
// link named for what it opens, not by its address).
QString TLabelAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? Label()->Caption() : name;
    }
    return QAccessibleWidget::text(t);
}

void* TLabelAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QStringList TLabelAccessible::actionNames() const {
    return Clickable() ? QStringList{pressAction()} : QStringList{};
}

void TLabelAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction() && Clickable() && Label()->isEnabled()) Label()->Click();
}

QString TLabelAccessible::text(int startOffset, int endOffset) const {
    return Label()->Caption().mid(startOffset, endOffset - startOffset);
}

int TLabelAccessible::characterCount() const { return int(Label()->Caption().size()); }

void TLabelAccessible::selection(int, int* startOffset, int* endOffset) const { *startOffset = *endOffset = 0; }

// Where single characters are drawn is the painting's matter; an empty
// rectangle and no offset say that it is not known here.
QRect TLabelAccessible::characterRect(int) const { return QRect(); }

int TLabelAccessible::offsetAtPoint(const QPoint&) const { return -1; }

// The whole caption is one run. A label given a locale of its own says its
// text is in that language ("language:ja"), which a screen reader that
// switches voices reads it with; the others take the desktop's.
QString TLabelAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    if (!widget()->testAttribute(Qt::WA_SetLocale)) return QString();
    return QStringLiteral("language:%1;").arg(widget()->locale().bcp47Name());
}

namespace {

QAccessibleInterface* Describe(const QString&, QObject* object) {
    if (auto* label = qobject_cast<TCustomLabel*>(object)) return new TLabelAccessible(label);
    if (auto* form = qobject_cast<TForm*>(object)) return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* notice = qobject_cast<TNotice*>(object)) return new QAccessibleWidget(notice, QAccessible::Notification);
    return nullptr;
}

}  // namespace

// The toolkit keeps a factory once, however often it is installed.
void InstallAccessibility() { QAccessible::installFactory(Describe); }
