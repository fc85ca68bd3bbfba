// SPDX-License-Identifier: MIT
// What assistive technology (a screen reader, over AT-SPI on Linux) is
// told of the controls that the toolkit does not describe itself: a form is
// a window, and a label is its caption as a static text with the text
// interface or, when it does something when clicked, a link whose default
// action is that click. And how the program says something at once.
#pragma once

#include <QAccessibleWidget>

#include <functional>

class TCustomLabel;

// Makes forms and labels speak through these interfaces. The program's
// start-up calls it once, before any window exists; later calls do nothing.
void InstallAccessibility();

// Whether assistive technology listens. Changes are told to it only then:
// telling makes accessible interfaces, which nobody else needs.
bool AccessibilityListens();
// Tells assistive technology of a change, if it listens.
void TellAssistiveTechnology(QAccessibleEvent& event);
// Tests have no screen reader: while a listener is set, it listens in its
// place and hears what the program tells (not what the toolkit tells by
// itself). An empty one ends that.
using TAccessibilityListener = std::function<void(QAccessibleEvent&)>;
void ListenForTests(TAccessibilityListener listener);

// Says a short message to a screen reader at once, wherever its focus is:
// the window's notice, a notification that takes the message as its name,
// shows to assistive technology (it stays hidden on screen), and screen
// readers present a notification that shows. (Qt 6.8 has an announcement
// event for this, which the Orca of Qt 6.4's time does not know.) Nothing
// happens while no assistive technology listens.
void Announce(QWidget* from, const QString& message);

class TLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TLabelAccessible(TCustomLabel* label);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // The caption as text; nothing in it can be selected or edited.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    TCustomLabel* Label() const;
    bool Clickable() const;
};
