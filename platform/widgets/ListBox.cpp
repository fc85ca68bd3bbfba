// SPDX-License-Identifier: MIT
#include "platform/widgets/ListBox.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <utility>

#include "platform/widgets/Announce.h"

namespace {

// Every row exactly ItemHeight pixels high.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    explicit FixedHeightDelegate(TListBox* list) : QStyledItemDelegate(list), FList(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(FList->ItemHeight());
        return s;
    }

private:
    const TListBox* FList;
};

}  // namespace

TListBox::TListBox(QWidget* owner) : QListWidget(owner) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new FixedHeightDelegate(this));
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    // Whatever way the user acts on the list (mouse, keyboard, assistive
    // technology), a selection taken away raises no click and is put back,
    // unless another item is chosen in the same step.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (FSelectingFromCode) return;
        if (ItemIndex() < 0) {
            QMetaObject::invokeMethod(this, &TListBox::RestoreSelection, Qt::QueuedConnection);
            return;
        }
        FLastIndex = ItemIndex();
        emit OnClick(this);
    });
}

void TListBox::SetItemHeight(int v) {
    FItemHeight = SizeBounds.Clamp(v);
    doItemsLayout();
}

void TListBox::ChangeScale(int m, int d) { SetItemHeight(MulDiv(FItemHeight, m, d)); }

QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (!index.isValid() || command.testFlag(QItemSelectionModel::Deselect) ||
        command.testFlag(QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}

// A press below the last row moves neither the selection nor the current row.
void TListBox::mousePressEvent(QMouseEvent* e) {
    if (!indexAt(e->position().toPoint()).isValid()) {
        setFocus(Qt::MouseFocusReason);
        e->accept();
        return;
    }
    QListWidget::mousePressEvent(e);
}

void TListBox::RestoreSelection() {
    if (ItemIndex() < 0 && FLastIndex >= 0 && FLastIndex < count()) SetItemIndex(FLastIndex);
}

int TListBox::ItemIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TListBox::SetItemIndex(int index) {
    FSelectingFromCode = true;
    FLastIndex = index >= 0 && index < count() ? index : -1;
    if (index < 0 || index >= count()) {
        clearSelection();
    } else {
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        scrollToItem(item(index));
        if (!hasFocus()) selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    FSelectingFromCode = false;
}

void TListBox::keyPressEvent(QKeyEvent* e) {
    const QScopedValueRollback<int> from(FKeyFromRow, currentRow());
    QListWidget::keyPressEvent(e);
}

// The toolkit tells assistive technology that the list has the focus, not
// which item, and a screen reader that finds no selection interface on the
// list then speaks the list alone. Once the list's own focus event is out,
// the current item takes the focus there too.
void TListBox::focusInEvent(QFocusEvent* e) {
    // The keys move on from the selected item, which takes the focus below
    // for assistive technology.
    if (currentRow() < 0 && ItemIndex() >= 0) {
        const QSignalBlocker quiet(selectionModel());
        selectionModel()->setCurrentIndex(model()->index(ItemIndex(), 0), QItemSelectionModel::NoUpdate);
    }
    QListWidget::focusInEvent(e);
    if (!QAccessible::isActive()) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!hasFocus() || currentRow() < 0) return;
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(currentRow());
            QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
}

void TListBox::TellOutcome(const QString& outcome) {
    ForgetOutcome();
    const int row = ItemIndex();
    if (row < 0 || outcome.isEmpty()) return;
    const bool focusFollows = FKeyFromRow != NoKey && FKeyFromRow != row;
    if (!focusFollows) {
        Announce(this, item(row)->text() + QStringLiteral(", ") + outcome);
        return;
    }
    SetDescription(row, outcome);
    FDescribedIndex = row;
}

void TListBox::ForgetOutcome() {
    const int row = std::exchange(FDescribedIndex, -1);
    if (row < 0 || row >= count()) return;
    SetDescription(row, QVariant());
}

void TListBox::SetDescription(int row, const QVariant& description) {
    {
        // Qt 6.11 tells assistive technology of a changed description by
        // itself, Qt 6.8 does not: with the model quiet, it is told once,
        // here. Nothing on screen shows the description.
        const QSignalBlocker quiet(model());
        item(row)->setData(Qt::AccessibleDescriptionRole, description);
    }
    if (QAccessible::isActive()) {
        QAccessibleEvent described(this, QAccessible::DescriptionChanged);
        described.setChild(row);
        QAccessible::updateAccessibility(&described);
    }
}

// Only the list that has the keyboard has a current item: the toolkit tells
// assistive technology that a list's current item has the focus whether the
// list has it or not, and a screen reader that looks for the focus would find
// the first list's.
void TListBox::focusOutEvent(QFocusEvent* e) {
    QListWidget::focusOutEvent(e);
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

// The meta-object code of the header's classes, compiled with this file
// rather than in a unit of its own.
#include "moc_ListBox.cpp"
