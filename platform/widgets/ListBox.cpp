#include "platform/widgets/ListBox.h"

#include <QStyledItemDelegate>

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
