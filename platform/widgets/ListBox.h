// SPDX-License-Identifier: MIT
// A single-selection list of text items. Selecting from code raises no
// event; every selection the user makes, by mouse or keyboard, raises
// OnClick.
#pragma once

#include <QListWidget>

#include "platform/widgets/Control.h"

class TListBox : public QListWidget, public IControl {
    Q_OBJECT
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
    void SetLeft(int v) { move(v, y()); }
    void SetTop(int v) { move(x(), v); }
    void SetWidth(int v) { resize(v, height()); }
    void SetHeight(int v) { resize(width(), v); }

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

signals:
    void OnClick(QObject* Sender);

private:
    void RestoreSelection();

protected:
    // The user can choose another item but not leave the list without one.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    int FItemHeight = 13;
    int FTabOrder = -1;
    bool FSelectingFromCode = false;
    // The last item chosen, by code or by the user.
    int FLastIndex = -1;
};
