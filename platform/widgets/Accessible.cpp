// SPDX-License-Identifier: MIT
#include "platform/widgets/Accessible.h"

#include "platform/widgets/CustomLabel.h"
#include "platform/widgets/Form.h"

namespace {

// A window's notice: never shown on screen, only to assistive technology.
class TNotice : public QWidget {
public:
    explicit TNotice(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("notice"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(0, 0);
        hide();
    }
};

TAccessibilityListener& TestListener() {
    static TAccessibilityListener listener;
    return listener;
}

}  // namespace

TLabelAccessible::TLabelAccessible(TCustomLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

TCustomLabel* TLabelAccessible::Label() const { return static_cast<TCustomLabel*>(widget()); }

// A label with a handler for its click does something when clicked: it
// acts as a link.
bool TLabelAccessible::Clickable() const { return Label()->IsClickHandled(); }

QAccessible::Role TLabelAccessible::role() const { return Clickable() ? QAccessible::Link : QAccessible::StaticText; }

QString TLabelAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return Label()->Caption();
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

QString TLabelAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

namespace {

QAccessibleInterface* Describe(const QString&, QObject* object) {
    if (auto* label = qobject_cast<TCustomLabel*>(object)) return new TLabelAccessible(label);
    if (auto* form = qobject_cast<TForm*>(object)) return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* notice = dynamic_cast<TNotice*>(object)) return new QAccessibleWidget(notice, QAccessible::Notification);
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static const bool installed = (QAccessible::installFactory(Describe), true);
    (void)installed;
}

bool AccessibilityListens() { return TestListener() || QAccessible::isActive(); }

void TellAssistiveTechnology(QAccessibleEvent& event) {
    if (TestListener()) TestListener()(event);
    else if (QAccessible::isActive()) QAccessible::updateAccessibility(&event);
}

void ListenForTests(TAccessibilityListener listener) { TestListener() = std::move(listener); }

void Announce(QWidget* from, const QString& message) {
    if (!from || message.isEmpty() || !AccessibilityListens()) return;
    QWidget* window = from->window();
    TNotice* notice = nullptr;
    for (QObject* child : window->children())
        if ((notice = dynamic_cast<TNotice*>(child))) break;
    if (!notice) notice = new TNotice(window);
    notice->setAccessibleName(message);
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    TellAssistiveTechnology(shown);
}
