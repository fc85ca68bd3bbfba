#include "platform/widgets/ListBox.h"

#include <QMouseEvent>
#include <QStyledItemDelegate>

#include "platform/widgets/Form.h"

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
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!FSelectingFromCode) emit OnClick(this);
    });
}

void TListBox::SetItemHeight(int v) {
    FItemHeight = v;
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

int TListBox::ItemIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TListBox::SetItemIndex(int index) {
    FSelectingFromCode = true;
    if (index < 0 || index >= count()) {
        clearSelection();
    } else {
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        scrollToItem(item(index));
    }
    FSelectingFromCode = false;
}
