// SPDX-License-Identifier: MIT
#include "app/Equivalents.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "app/ExposureSource.h"
#include "app/Translations.h"
#include "calc/Exposure.h"
#include "calc/Format.h"
#include "platform/widgets/Announce.h"

TEquivalentsModel::TEquivalentsModel(QObject* parent) : QAbstractTableModel(parent) {}

void TEquivalentsModel::Rebuild(int tv, int av, int iso) {
    EquivalentExposures(tv, av, iso, FNext);
    TakeNext(tv, av);
}

void TEquivalentsModel::RebuildNear(const TTargetEv& target, int tv, int av, int iso) {
    PairsNearTarget(iso, target, FNext);
    TakeNext(tv, av);
}

void TEquivalentsModel::Clear() {
    FNext.clear();
    TakeNext(-1, -1);
}

void TEquivalentsModel::TakeNext(int tv, int av) {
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

namespace {

QString IsoText(int iso) { return QString::fromStdString(IsoListText(IsoTable[std::size_t(iso)])); }

QString EvText(int tenths) { return QStringLiteral("EV ") + QString::fromStdString(TenthsText(tenths, DecimalSeparator())); }

// units / 10^decimals without the zeros at its end: 2.5, 0.125, 14.
QString DecimalText(int units, int decimals) {
    QString digits = QString::number(units).rightJustified(decimals + 1, u'0');
    QString whole = digits.left(digits.size() - decimals), fraction = digits.right(decimals);
    while (fraction.endsWith(u'0')) fraction.chop(1);
    return fraction.isEmpty() ? whole : whole + QString::fromStdString(DecimalSeparator()) + fraction;
}

// ISO speeds as table indices, from the lowest speed up, in runs:
// "140, 200 to 51200".
QString IsoRuns(const std::vector<int>& isos) {
    QStringList runs;
    for (std::size_t i = isos.size(); i-- > 0;) {
        std::size_t first = i;
        while (i > 0 && isos[i - 1] == isos[i] - 1) --i;
        const int low = isos[first], high = isos[i];
        if (low == high) runs << IsoText(low);
        else if (low - high == 1) runs << IsoText(low) << IsoText(high);
        //: a run of ISO speeds: 200 to 51200
        else runs << TEquivalentsWindow::tr("%1 to %2").arg(IsoText(low), IsoText(high));
    }
    QString text = runs.value(0);
    for (qsizetype i = 1; i < runs.size(); ++i) {
        //: between runs of ISO speeds: 140, 200 to 51200
        text = TEquivalentsWindow::tr("%1, %2", "runs").arg(text, runs[i]);
    }
    return text;
}

QString ReadingProblemText(TLightProblem p) {
    const QString separator = QString::fromStdString(DecimalSeparator());
    switch (p) {
        case TLightProblem::lpUnreadable:
            return TEquivalentsWindow::tr("Not a meter reading: type 2000 lux, 250 cd/m² or EV 11");
        case TLightProblem::lpNotPositive: return TEquivalentsWindow::tr("A light is more than 0 lux or 0 cd/m²");
        case TLightProblem::lpSeparator:
            if (separator == QStringLiteral(".")) return TEquivalentsWindow::tr("Digits are grouped in threes: 40,960 lux");
            //: %1 the locale's decimal separator
            return TEquivalentsWindow::tr("Decimals follow \"%1\", and digits are not grouped").arg(separator);
        case TLightProblem::lpTooManyDigits: return TEquivalentsWindow::tr("At most %1 digits").arg(kMostReadingDigits);
        case TLightProblem::lpEvOutOfRange: return TEquivalentsWindow::tr("An EV is from -%1 to %1").arg(kFarthestEv);
        case TLightProblem::lpNone:
        case TLightProblem::lpEmpty: break;
    }
    return {};
}

QString HeadingText(const QString& iso, const QString& ev) {
    //: %1 is an ISO speed (100), %2 an exposure value as the main window shows it (EV 14.0)
    return TEquivalentsWindow::tr("At ISO %1, within a sixth of a stop of %2:").arg(iso, ev);
}

// A scene's or a reading's line, and what a screen reader says of it.
QString NamedTargetLine(const QString& name, const QString& ev) {
    //: %1 a scene (晴れ) or a meter's reading (2000 lux), %2 its exposure value (EV 14.5)
    return TEquivalentsWindow::tr("%1: %2 (ISO 100 reference)").arg(name, ev);
}
QString SpokenTarget(const QString& name, const QString& ev) {
    //: what a screen reader says of a target: %1 a scene or a reading, %2 its exposure value
    return TEquivalentsWindow::tr("%1: %2").arg(name, ev);
}

// The constants in use, as a tooltip names them.
QString ConstantsText(const TMeterConstants& k) {
    //: the calibration constants: C = 250: E = 2.5 × 2^EV lux, K = 12.5: L = 0.125 × 2^EV cd/m²
    return TEquivalentsWindow::tr("C = %1: E = %2 × 2^EV lux on the subject\nK = %3: L = %4 × 2^EV cd/m² from it")
        .arg(DecimalText(k.C, 0), DecimalText(k.C, 2), DecimalText(k.KTenths, 1), DecimalText(k.KTenths, 3));
}

}  // namespace

TEquivalentsWindow::TEquivalentsWindow(TForm* owner, TExposureSource* source)
    : TCompanionWindow(owner, source), FTargetChoice(new QComboBox(this)), FSceneLabel(new QLabel(this)),
      FSceneChoice(new QComboBox(this)), FLightLabel(new QLabel(this)), FLightField(new QLineEdit(this)),
      FConstantsRow(new QWidget(this)), FIncidentChoice(new QComboBox(FConstantsRow)),
      FReflectedChoice(new QComboBox(FConstantsRow)), FTargetLine(new QLabel(this)), FProblem(new QLabel(this)),
      FHeading(new QLabel(this)), FTable(new QTableView(this)), FModel(new TEquivalentsModel(this)) {
    setObjectName(QStringLiteral("equivalents"));
    setWindowTitle(tr("Equivalent exposures"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);

    // What the pairs are found for.
    auto* controls = new QGridLayout;
    const auto labelled = [&](QLabel* label, const QString& text, QWidget* control, int row) {
        label->setText(text);
        label->setBuddy(control);
        label->setAccessibleName(LabelWithoutMnemonic(text));
        controls->addWidget(label, row, 0);
        controls->addWidget(control, row, 1);
    };
    FTargetChoice->setObjectName(QStringLiteral("target"));
    FTargetChoice->addItems({tr("Current setting"), tr("A scene"), tr("A measured light")});
    FTargetChoice->setAccessibleName(tr("Target"));
    labelled(new QLabel(this), tr("&Target:"), FTargetChoice, 0);
    FSceneChoice->setObjectName(QStringLiteral("scene"));
    FSceneChoice->setAccessibleName(tr("Scene"));
    for (const char* caption : AllSceneCaptions()) {
        const QString scene = QString::fromUtf8(caption);
        FSceneChoice->addItem(scene);
        // Where the locale is not Japanese, each scene's gloss.
        const QString gloss = SceneGloss(scene);
        FSceneChoice->setItemData(FSceneChoice->count() - 1, gloss, Qt::ToolTipRole);
        FSceneChoice->setItemData(FSceneChoice->count() - 1, gloss, Qt::AccessibleDescriptionRole);
    }
    labelled(FSceneLabel, tr("&Scene:"), FSceneChoice, 1);
    // The reading, and under it the meter's constants.
    FLightField->setObjectName(QStringLiteral("reading"));
    FLightField->setAccessibleName(tr("Meter reading"));
    FLightField->setPlaceholderText(tr("2000 lux"));
    labelled(FLightLabel, tr("&Reading:"), FLightField, 2);
    auto* constantsRow = new QHBoxLayout(FConstantsRow);
    constantsRow->setContentsMargins(0, 0, 0, 0);
    FIncidentChoice->setObjectName(QStringLiteral("incidentConstant"));
    for (int c : kIncidentConstants) FIncidentChoice->addItem(DecimalText(c, 0), c);
    FIncidentChoice->setAccessibleName(tr("Incident-light constant C"));
    FReflectedChoice->setObjectName(QStringLiteral("reflectedConstant"));
    for (int k : kReflectedConstantTenths) FReflectedChoice->addItem(DecimalText(k, 1), k);
    // The defaults first.
    const TMeterConstants defaults;
    FIncidentChoice->setCurrentIndex(FIncidentChoice->findData(defaults.C));
    FReflectedChoice->setCurrentIndex(FReflectedChoice->findData(defaults.KTenths));
    FReflectedChoice->setAccessibleName(tr("Reflected-light constant K"));
    for (auto [symbol, choice] : {std::pair{QStringLiteral("C"), FIncidentChoice}, {QStringLiteral("K"), FReflectedChoice}}) {
        // The symbol shows; a screen reader names the choice in full.
        auto* label = new QLabel(symbol, FConstantsRow);
        label->setBuddy(choice);
        label->setAccessibleName(choice->accessibleName());
        constantsRow->addWidget(label);
        constantsRow->addWidget(choice);
    }
    constantsRow->addStretch(1);
    controls->addWidget(FConstantsRow, 3, 1);
    controls->setColumnStretch(1, 1);
    layout->addLayout(controls);

    for (QLabel* line : {FTargetLine, FProblem, FHeading}) {
        line->setWordWrap(true);
        line->setTextFormat(Qt::PlainText);
        layout->addWidget(line);
    }
    FTargetLine->setObjectName(QStringLiteral("targetLine"));
    FTargetLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FProblem->setObjectName(QStringLiteral("problem"));
    FProblem->setForegroundRole(QPalette::Highlight);
    FHeading->setObjectName(QStringLiteral("heading"));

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
    layout->addWidget(FTable, 1);
    // The keyboard goes from the target down to the table.
    QWidget::setTabOrder(FTargetChoice, FSceneChoice);
    QWidget::setTabOrder(FSceneChoice, FLightField);
    QWidget::setTabOrder(FLightField, FIncidentChoice);
    QWidget::setTabOrder(FIncidentChoice, FReflectedChoice);
    QWidget::setTabOrder(FReflectedChoice, FTable);

    // Double-click or Enter.
    connect(FTable, &QAbstractItemView::activated, this, [this](const QModelIndex& index) { Choose(index.row()); });
    connect(FTargetChoice, &QComboBox::currentIndexChanged, this, [this] {
        // A scene is first offered as the current setting's.
        const TExposureSetting setting = Source()->Setting();
        if (TargetKind() == tkScene && !FSceneChosen && setting.Valid()) {
            const QString scene = QString::fromStdString(SceneCaption(ExposureSum(setting.Tv, setting.Av, setting.Iso)));
            const QSignalBlocker quiet(FSceneChoice);
            FSceneChoice->setCurrentIndex(FSceneChoice->findText(scene));
        }
        ShowControlsOfTarget();
        TargetChanged();
    });
    connect(FSceneChoice, &QComboBox::currentIndexChanged, this, [this] {
        FSceneChosen = true;
        TargetChanged();
    });
    // Enter, or leaving the field.
    connect(FLightField, &QLineEdit::editingFinished, this, &TEquivalentsWindow::ApplyLight);
    FLightField->installEventFilter(this);
    for (QComboBox* constant : {FIncidentChoice, FReflectedChoice})
        connect(constant, &QComboBox::currentIndexChanged, this, [this] {
            ShowConstants();
            TargetChanged();
        });
    // Ctrl+C copies the target's line; a text field copies its own text.
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
            &TEquivalentsWindow::CopyTargetLine);

    // Columns as wide as their widest possible text or their heading, set
    // once: measuring the rows at every change would cost more than the
    // rest of a rebuild.
    const QString widest[] = {QStringLiteral("F22.0"), QStringLiteral("1/8000"), QStringLiteral("EV -88.8")};
    const int frame = FTable->frameWidth() * 2 + FTable->verticalScrollBar()->sizeHint().width() +
                      layout->contentsMargins().left() + layout->contentsMargins().right();
    int columns[TEquivalentsModel::colCount], width = frame;
    for (int c = 0; c < TEquivalentsModel::colCount; ++c) {
        QFont bold = FTable->font();
        bold.setBold(true);
        const int text = QFontMetrics(bold).horizontalAdvance(widest[c]) + 16;
        columns[c] = std::max(text, FTable->horizontalHeader()->sectionSizeHint(c));
        width += columns[c];
    }
    // Wide enough for every target's controls as well, the columns sharing
    // what is left; as high as the main window.
    width = std::max(width, layout->minimumSize().width());
    int left = width - frame;
    for (int c = 0; c < TEquivalentsModel::colCount; ++c) left -= columns[c];
    for (int c = 0; c < TEquivalentsModel::colCount; ++c)
        FTable->horizontalHeader()->resizeSection(c, columns[c] + left / TEquivalentsModel::colCount);
    FTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FTable->horizontalHeader()->setStretchLastSection(true);
    ShowConstants();
    ShowControlsOfTarget();
    resize(width, owner->height());
}

TEquivalentsWindow::~TEquivalentsWindow() { Dismissed(); }

void TEquivalentsWindow::Dismissed() {
    // The reading's field, if it has the focus, finishes its editing as the
    // window goes with the main window: nothing is left to apply it to.
    FLightField->disconnect(this);
}

TEquivalentsWindow::TTargetKind TEquivalentsWindow::TargetKind() const {
    return TTargetKind(std::max(FTargetChoice->currentIndex(), 0));
}

TMeterConstants TEquivalentsWindow::MeterConstants() const {
    return {FIncidentChoice->currentData().toInt(), FReflectedChoice->currentData().toInt()};
}

void TEquivalentsWindow::ShowControlsOfTarget() {
    const TTargetKind kind = TargetKind();
    FSceneLabel->setVisible(kind == tkScene);
    FSceneChoice->setVisible(kind == tkScene);
    FLightLabel->setVisible(kind == tkLight);
    FLightField->setVisible(kind == tkLight);
    FConstantsRow->setVisible(kind == tkLight);
}

void TEquivalentsWindow::ShowConstants() {
    const QString constants = ConstantsText(MeterConstants());
    FLightField->setToolTip(tr("What a meter reads: the light on the subject (2000 lux), the light from it "
                               "(250 cd/m²), or an EV at ISO 100 (EV 11)") +
                            u'\n' + constants);
    FTargetLine->setToolTip(constants);
}

void TEquivalentsWindow::Rebuild() {
    ShowTarget();
    ShowLines();
}

void TEquivalentsWindow::ShowTarget() {
    const TExposureSetting setting = Source()->Setting();
    for (QLabel* l : {FTargetLine, FProblem, FHeading}) l->clear();
    FSpokenTarget.clear();
    switch (TargetKind()) {
        case tkCurrentSetting: {
            FModel->Rebuild(setting.Tv, setting.Av, setting.Iso);
            const int current = FModel->CurrentRow();
            if (current < 0) return;
            const QString ev = FModel->index(current, TEquivalentsModel::colEv).data().toString();
            FHeading->setText(HeadingText(IsoText(setting.Iso), ev));
            const int tenths = ExposureTenths(setting.Tv, setting.Av, setting.Iso);
            const std::string separator = DecimalSeparator();
            //: %1 the exposure value (EV 14.0), %2 the illuminance in lux (41000), %3 the luminance in cd/m² (2000)
            FTargetLine->setText(tr("%1 (ISO 100 reference): about %2 lux on the subject, or %3 cd/m² from it")
                                     .arg(ev,
                                          QString::fromStdString(
                                              TwoFiguresText(IlluminanceOf(tenths, MeterConstants()), separator)),
                                          QString::fromStdString(
                                              TwoFiguresText(LuminanceOf(tenths, MeterConstants()), separator))));
            FSpokenTarget = FTargetLine->text();
            PlaceTableCursor();
            return;
        }
        case tkScene: {
            const QString scene = FSceneChoice->currentText();
            const TTargetEv target = SceneTargetEv(FSceneChoice->currentIndex());
            const QString ev = EvText(target.ShownTenths());
            FTargetLine->setText(NamedTargetLine(scene, ev));
            const QString gloss = SceneGloss(scene);
            FSceneChoice->setToolTip(gloss);
            FSceneChoice->setAccessibleDescription(gloss);
            FSpokenTarget = SpokenTarget(gloss.isEmpty() ? scene : gloss, ev);
            ShowPairsNear(target, setting, true);
            return;
        }
        case tkLight: {
            if (FLight.Problem != TLightProblem::lpNone) {
                FModel->Clear();
                if (FLight.Problem == TLightProblem::lpEmpty)
                    FHeading->setText(tr("Type what a meter reads: 2000 lux, 250 cd/m² or EV 11"));
                else FProblem->setText(ReadingProblemText(FLight.Problem));
                return;
            }
            const TTargetEv target = TargetOfReading(FLight.Reading, MeterConstants());
            const QString ev = EvText(target.ShownTenths());
            const QString reading = FLightText.trimmed();
            if (FLight.Reading.Kind == TLightReading::lkEv) {
                //: %1 an exposure value (EV 11.0)
                FTargetLine->setText(tr("%1 (ISO 100 reference)").arg(ev));
                FSpokenTarget = ev;
            } else {
                FTargetLine->setText(NamedTargetLine(reading, ev));
                FSpokenTarget = SpokenTarget(reading, ev);
            }
            ShowPairsNear(target, setting, false);
            return;
        }
    }
}

void TEquivalentsWindow::ShowPairsNear(const TTargetEv& target, const TExposureSetting& setting, bool scene) {
    if (setting.Iso < 0) {
        FModel->Clear();
        return;
    }
    FModel->RebuildNear(target, setting.Tv, setting.Av, setting.Iso);
    const QString iso = IsoText(setting.Iso);
    if (FModel->rowCount() > 0) {
        FHeading->setText(HeadingText(iso, EvText(target.ShownTenths())));
        // The keyboard starts at the current pair where it is a row.
        PlaceTableCursor();
        return;
    }
    if (scene) {
        // Out of reach: how far the pairs go, and where it is reached.
        const auto [lowest, highest] = SumBounds(setting.Iso);
        QString where;
        //: %1 an ISO speed (100), %2 its lowest exposure sum (EV 1.0)
        if (target.Hi < lowest) where = tr("Out of reach at ISO %1, whose lowest sum is %2.").arg(iso, EvText(lowest));
        //: %1 an ISO speed (25600), %2 its highest exposure sum (EV 14.0)
        else if (target.Lo > highest) where = tr("Out of reach at ISO %1, whose highest sum is %2.").arg(iso, EvText(highest));
        else where = tr("Out of reach at ISO %1.").arg(iso);
        const std::vector<int> reaching = IsosReaching(target);
        //: %1 why a scene is out of reach, %2 the ISO speeds that reach it (140, 200 to 51200)
        FProblem->setText(reaching.empty() ? where : tr("%1 Reached at ISO %2.").arg(where, IsoRuns(reaching)));
        return;
    }
    // No pair near the reading: the nearest.
    std::vector<TEquivalent> nearest;
    NearestPairs(setting.Iso, target, nearest);
    const std::string separator = DecimalSeparator();
    QStringList pairs;
    for (const TEquivalent& e : nearest) {
        if (pairs.size() == 4) {
            pairs << QStringLiteral("…");
            break;
        }
        //: a pair and its sum: F1.4 1/1, EV 1.0
        pairs << tr("%1 %2, %3")
                     .arg(QString::fromStdString(AvListText(AvTable[std::size_t(e.Av)], separator)),
                          QString::fromStdString(TvListText(TvTable[std::size_t(e.Tv)])),
                          QString::fromStdString(EvCaption(e.Sum, separator)));
    }
    //: %1 an ISO speed, %2 the nearest pairs (F1.4 1/1, EV 1.0)
    FProblem->setText(tr("No pair within a sixth of a stop at ISO %1. The nearest: %2.").arg(iso, pairs.join(QStringLiteral("; "))));
}

void TEquivalentsWindow::PlaceTableCursor() {
    FCursorPending = false;
    if (FModel->rowCount() == 0) return;
    // The keyboard is at the current pair where it is a row, else at the
    // first row, which it does not select.
    const int row = FModel->CurrentRow();
    const QModelIndex at = FModel->index(std::max(row, 0), 0);
    QItemSelectionModel* selection = FTable->selectionModel();
    // A table tells assistive technology that its current cell has the
    // focus whenever it changes, whether the table has the focus or not:
    // while another control of the active window has it, the row is shown
    // selected, and made current once the table takes the focus.
    if (isActiveWindow() && !FTable->hasFocus()) {
        if (row >= 0) selection->select(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        else selection->clearSelection();
        FCursorPending = true;
        return;
    }
    if (row >= 0) FTable->setCurrentIndex(at);
    else {
        selection->clearSelection();
        selection->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
    }
}

void TEquivalentsWindow::ShowLines() {
    // A line without text takes no room; the table takes what the lines
    // leave, and shows its current row in it, once more after the window
    // is laid out where a line comes or goes.
    bool moved = false;
    for (QLabel* line : {FTargetLine, FProblem, FHeading}) {
        moved = moved || line->isHidden() == !line->text().isEmpty();
        line->setVisible(!line->text().isEmpty());
    }
    ShowCursorRow();
    if (moved) QMetaObject::invokeMethod(this, &TEquivalentsWindow::ShowCursorRow, Qt::QueuedConnection);
}

void TEquivalentsWindow::ShowCursorRow() {
    if (FModel->rowCount() > 0) FTable->scrollTo(FModel->index(std::max(FModel->CurrentRow(), 0), 0));
}

void TEquivalentsWindow::TargetChanged() {
    Rebuild();
    QString told = FProblem->text();
    if (told.isEmpty() && FSpokenTarget.isEmpty()) told = FHeading->text();
    else if (told.isEmpty()) told = tr("%n pair(s)", nullptr, FModel->rowCount());
    //: what a screen reader is told of a new target: %1 the target (晴れ: EV 14.5), %2 the count of pairs or why there are none
    if (!FSpokenTarget.isEmpty()) told = tr("%1, %2").arg(FSpokenTarget, told);
    // After the control's own news: a list to choose from tells its new
    // choice once the change is made, and a screen reader says it first.
    QMetaObject::invokeMethod(this, [this, told] { Announce(this, told); }, Qt::QueuedConnection);
}

void TEquivalentsWindow::ApplyLight() {
    // Full-width digits and letters, as a Japanese input method gives them,
    // read as their plain forms.
    const QString text = FLightField->text().normalized(QString::NormalizationForm_KC);
    if (text == FLightText) return;
    FLightText = text;
    FLight = ReadLight(text.toStdString(), DecimalSeparator());
    FLightField->setAccessibleDescription(ReadingProblemText(FLight.Problem));
    TargetChanged();
}

void TEquivalentsWindow::CopyTargetLine() {
    const QString line = FTargetLine->text();
    if (line.isEmpty()) return;
    QGuiApplication::clipboard()->setText(line);
    Announce(this, tr("Copied to the clipboard: %1").arg(FSpokenTarget));
}

bool TEquivalentsWindow::eventFilter(QObject* watched, QEvent* event) {
    // Tabbed to, a text field selects its text, and so tells assistive
    // technology of its cursor before the toolkit tells that it has the
    // focus: Orca 43 then follows the cursor there without a word. The field
    // takes the focus as if otherwise given, and its text is selected next,
    // unless a key typed meanwhile has changed it.
    if (watched == FLightField && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
            QFocusEvent quiet(QEvent::FocusIn, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(FLightField, &quiet);
            QMetaObject::invokeMethod(
                FLightField,
                [field = FLightField, text = FLightField->text(), cursor = FLightField->cursorPosition()] {
                    if (field->hasFocus() && field->text() == text && field->cursorPosition() == cursor)
                        field->selectAll();
                },
                Qt::QueuedConnection);
            return true;
        }
    }
    if (watched == FTable && event->type() == QEvent::FocusIn) {
        if (FCursorPending) PlaceTableCursor();
        if (QAccessible::isActive())
            QMetaObject::invokeMethod(this, &TEquivalentsWindow::TellFocusedCell, Qt::QueuedConnection);
    }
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
