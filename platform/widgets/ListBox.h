// SPDX-License-Identifier: MIT
// A single-selection list of text items. Selecting from code raises no
// event; every selection the user makes, by mouse or keyboard, raises
// OnClick. Assistive technology finds the current item holding the focus
// whenever the list takes it, and hears what a choice led to once, after
// the chosen item (TellOutcome). Only while it has the keyboard does the
// list have a current item.
#pragma once

#include <QListWidget>

#include "platform/widgets/Bounds.h"
#include "platform/widgets/Control.h"

class TListBox : public QListWidget, public IControl {
    Q_OBJECT
    Q_CLASSINFO("LayoutCoordinates", "Left Top")
    Q_CLASSINFO("LayoutSizes", "Width Height ItemHeight")
public:
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)

    Q_INVOKABLE explicit TListBox(QWidget* owner = nullptr);

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int v) { move(CoordinateBounds.Clamp(v), y()); }
    void SetTop(int v) { move(x(), CoordinateBounds.Clamp(v)); }
    void SetWidth(int v) { resize(SizeBounds.Clamp(v), height()); }
    void SetHeight(int v) { resize(width(), SizeBounds.Clamp(v)); }

    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int v);
    // Position among the owner's controls in the Tab key's order.
    int TabOrder() const override { return FTabOrder; }
    void SetTabOrder(int v) { FTabOrder = v; }

    // The selected item, -1 for none.
    int ItemIndex() const;
    void SetItemIndex(int index);

    // Lists draw with the font their window gives them, on the window colour.
    TFont* Font() const override { return nullptr; }
    bool ParentFont() const override { return true; }
    TColor Color() const override { return clWindow; }

    void ChangeScale(int m, int d) override;

    void AddItem(const QString& text) { addItem(text); }
    int Count() const { return count(); }

    // Tells assistive technology what the choice just made in this list led
    // to, to be spoken once, after the chosen item's own text. A choice made
    // from the keyboard moves the focus onto the chosen item, and a screen
    // reader reads an item's description along with it: the item carries
    // the outcome as its description. Any other choice (the pointer,
    // assistive technology itself, a key that selects the item the focus is
    // on already) moves nothing a screen reader speaks: the item's text and
    // the outcome are announced at once.
    void TellOutcome(const QString& outcome);
    // The outcome of an earlier choice here no longer holds: no item of
    // this list carries it any more.
    void ForgetOutcome();
    // The item that carries an outcome, -1 for none.
    int DescribedIndex() const { return FDescribedIndex; }

signals:
    void OnClick(QObject* Sender);

private:
    void RestoreSelection();
    // Gives an item a description (none for an empty value), and tells
    // assistive technology once.
    void SetDescription(int row, const QVariant& description);

protected:
    // The user can choose another item but not leave the list without one.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    int FItemHeight = 13;
    int FTabOrder = -1;
    bool FSelectingFromCode = false;
    // The last item chosen, by code or by the user.
    int FLastIndex = -1;
    // While a key is handled: the row that was current when it went down.
    static constexpr int NoKey = -2;
    int FKeyFromRow = NoKey;
    int FDescribedIndex = -1;
};
