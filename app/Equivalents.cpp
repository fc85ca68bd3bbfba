// SPDX-License-Identifier: MIT
#include "app/Equivalents.h"

#include <QAccessible>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "app/ExposureSource.h"
#include "app/Translations.h"
#include "calc/Exposure.h"
#include "calc/Format.h"
#include "platform/widgets/Announce.h"

TEquivalentsModel::TEquivalentsModel(QObject* parent) : QAbstractTableModel(parent) {}

void TEquivalentsModel::Rebuild(int tv, int av, int iso) {
    EquivalentExposures(tv, av, iso, FNext);
    const bool samePairs = std::equal(FRows.begin(), FRows.end(), FNext.begin(), FNext.end(),
                                      [](const TEquivalent& a, const TEquivalent& b) {
                                          return a.Tv == b.Tv && a.Av == b.Av;
                                      });
    if (!samePairs) beginResetModel();
    FRows.swap(FNext);
    const std::string separator = DecimalSeparator();
    FTexts.resize(FRows.size() * colCount);
    FCurrentRow = -1;
    for (std::size_t r = 0; r < FRows.size(); ++r) {
        const TEquivalent& e = FRows[r];
        FTexts[r * colCount + colAperture] =
            QString::fromStdString(AvListText(AvTable[std::size_t(e.Av)], separator));
        FTexts[r * colCount + colShutterSpeed] = QString::fromStdString(TvListText(TvTable[std::size_t(e.Tv)]));
        FTexts[r * colCount + colEv] = QString::fromStdString(EvCaption(e.Sum, separator));
        if (e.Tv == tv && e.Av == av) FCurrentRow = int(r);
    }
    if (!samePairs) endResetModel();
    else if (!FRows.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, colCount - 1));
}

int TEquivalentsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(FRows.size());
}

int TEquivalentsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : colCount; }

QVariant TEquivalentsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    switch (role) {
        case Qt::DisplayRole:
            return FTexts[std::size_t(index.row()) * colCount + std::size_t(index.column())];
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignCenter);
        case Qt::FontRole:
            if (index.row() != FCurrentRow) return {};
            {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
        case Qt::AccessibleDescriptionRole:
            return index.row() == FCurrentRow ? tr("current setting") : QString();
        default:
            return {};
    }
}

QVariant TEquivalentsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
        case colAperture: return tr("Aperture");
        case colShutterSpeed: return tr("Shutter speed");
        case colEv: return tr("EV");
        default: return {};
    }
}

TEquivalentsWindow::TEquivalentsWindow(TForm* owner, TExposureSource* source)
    : TCompanionWindow(owner, source), FHeading(new QLabel(this)), FTable(new QTableView(this)),
      FModel(new TEquivalentsModel(this)) {
    setObjectName(QStringLiteral("equivalents"));
    setWindowTitle(tr("Equivalent exposures"));
    FHeading->setWordWrap(true);
    FTable->setObjectName(QStringLiteral("equivalentsTable"));
    FTable->setModel(FModel);
    FTable->setAccessibleName(tr("Equivalent exposures"));
    FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTable->setSelectionMode(QAbstractItemView::SingleSelection);
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTable->setTabKeyNavigation(false);
    FTable->setWordWrap(false);
    FTable->verticalHeader()->hide();
    FTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FTable->verticalHeader()->setDefaultSectionSize(FTable->fontMetrics().height() + 4);
    FTable->horizontalHeader()->setHighlightSections(false);
    FHeading->setBuddy(FTable);
    FTable->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(FHeading);
    layout->addWidget(FTable);
    // Double-click or Enter.
    connect(FTable, &QAbstractItemView::activated, this, [this](const QModelIndex& index) { Choose(index.row()); });
    // Columns as wide as their widest possible text or their heading, set
    // once: measuring the rows at every change would cost more than the
    // rest of a rebuild. As high as the main window.
    const QString widest[] = {QStringLiteral("F22.0"), QStringLiteral("1/8000"), QStringLiteral("EV -88.8")};
    int width = FTable->frameWidth() * 2 + FTable->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < TEquivalentsModel::colCount; ++c) {
        QFont bold = FTable->font();
        bold.setBold(true);
        const int text = QFontMetrics(bold).horizontalAdvance(widest[c]) + 16;
        const int column = std::max(text, FTable->horizontalHeader()->sectionSizeHint(c));
        FTable->horizontalHeader()->resizeSection(c, column);
        width += column;
    }
    FTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    width += layout->contentsMargins().left() + layout->contentsMargins().right();
    resize(width, owner->height());
}

void TEquivalentsWindow::Rebuild() {
    const TExposureSetting setting = Source()->Setting();
    const int iso = setting.Iso;
    FModel->Rebuild(setting.Tv, setting.Av, iso);
    const int current = FModel->CurrentRow();
    if (current < 0) {
        FHeading->clear();
        return;
    }
    //: %1 is an ISO speed (100), %2 an exposure value as the main window shows it (EV 14.0)
    FHeading->setText(tr("At ISO %1, within a sixth of a stop of %2:")
                          .arg(QString::fromStdString(IsoListText(IsoTable[std::size_t(iso)])),
                               FModel->index(current, TEquivalentsModel::colEv).data().toString()));
    FTable->setCurrentIndex(FModel->index(current, 0));
    FTable->scrollTo(FModel->index(current, 0));
}

bool TEquivalentsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FTable && event->type() == QEvent::FocusIn && QAccessible::isActive())
        QMetaObject::invokeMethod(this, &TEquivalentsWindow::TellFocusedCell, Qt::QueuedConnection);
    return TCompanionWindow::eventFilter(watched, event);
}

void TEquivalentsWindow::TellFocusedCell() {
    const QModelIndex current = FTable->currentIndex();
    if (!FTable->hasFocus() || !current.isValid()) return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(FTable);
    QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
    QAccessibleInterface* cell = cells ? cells->cellAt(current.row(), 0) : nullptr;
    if (!cell) return;
    QAccessibleEvent focus(FTable, QAccessible::Focus);
    focus.setChild(table->indexOfChild(cell));
    QAccessible::updateAccessibility(&focus);
}

void TEquivalentsWindow::Choose(int row) {
    if (row < 0 || row >= FModel->rowCount()) return;
    const TEquivalent chosen = FModel->At(row);
    TExposureSetting setting = Source()->Setting();
    setting.Av = chosen.Av;
    setting.Tv = chosen.Tv;
    Source()->Choose(setting);
    // Said as a choice in a list is: what was chosen, then what it gives.
    const QString scene = QString::fromStdString(SceneCaption(chosen.Sum));
    const QString gloss = SceneGloss(scene);
    //: %1 an aperture (F8.0), %2 a shutter speed (1/250), %3 the result as the main window shows it (EV 14.0), %4 its scene
    Announce(this, tr("%1, %2: %3, %4")
                       .arg(FModel->index(row, TEquivalentsModel::colAperture).data().toString(),
                            FModel->index(row, TEquivalentsModel::colShutterSpeed).data().toString(),
                            FModel->index(row, TEquivalentsModel::colEv).data().toString(),
                            gloss.isEmpty() ? scene : gloss));
}

void TEquivalentsWindow::showEvent(QShowEvent* e) {
    TCompanionWindow::showEvent(e);
    // The keyboard starts in the table, at the current pair.
    if (!e->spontaneous()) FTable->setFocus(Qt::ActiveWindowFocusReason);
}

// The meta-object code of the header's classes, compiled with this file
// rather than in a unit of its own.
#include "moc_Equivalents.cpp"
