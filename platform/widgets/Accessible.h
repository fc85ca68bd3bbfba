// SPDX-License-Identifier: MIT
// What assistive technology (a screen reader, over AT-SPI on Linux) is
// told of the controls that the toolkit does not describe itself: a form is
// a window, a window's notice a notification, and a label is its caption as
// a static text with the text interface or, when it does something when
// clicked, a link whose default action is that click. A label's accessible
// name, where set, names it in place of the caption, and its locale, where
// set, is its text's language.
#pragma once

#include <QAccessibleWidget>

class TCustomLabel;

// Makes forms, notices and labels speak through these interfaces. The
// program's start-up calls it once, before any window exists; later calls
// do nothing.
void InstallAccessibility();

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
