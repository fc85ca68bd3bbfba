// SPDX-License-Identifier: MIT
// The equivalent exposures: a small companion window beside the main one
// that lists every aperture and shutter-speed pair, at the current ISO
// speed, within a sixth of a stop of a target: the current setting (the
// same exposure, following the setting as it changes), a scene, or a
// light that a meter has measured. Choosing a row makes its pair the
// setting.
#pragma once

#include <QAbstractTableModel>

#include <vector>

#include "app/Companion.h"
#include "calc/Equivalents.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
struct TExposureSetting;

// The pairs as rows: aperture, shutter speed and EV as the main window
// shows them; the current pair's row is bold.
class TEquivalentsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumn { colAperture, colShutterSpeed, colEv, colCount };

    explicit TEquivalentsModel(QObject* parent = nullptr);

    // The pairs for the settings at these indices of the tables; none when
    // any is -1. A list of the same pairs is updated in place.
    void Rebuild(int tv, int av, int iso);
    // The pairs at the ISO speed near the target; the pair of tv and av is
    // the current one.
    void RebuildNear(const TTargetEv& target, int tv, int av, int iso);
    void Clear();
    // The row of the current pair, -1 when there is none.
    int CurrentRow() const { return FCurrentRow; }
    const TEquivalent& At(int row) const { return FRows[std::size_t(row)]; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // Makes the pairs found the rows.
    void TakeNext(int tv, int av);

    std::vector<TEquivalent> FRows, FNext;
    std::vector<QString> FTexts;  // colCount a row
    int FCurrentRow = -1;
};

class TEquivalentsWindow : public TCompanionWindow {
    Q_OBJECT
public:
    // What the pairs are found for.
    enum TTargetKind { tkCurrentSetting, tkScene, tkLight };

    // Follows the source's setting from now on; shown by the caller.
    TEquivalentsWindow(TForm* owner, TExposureSource* source);
    ~TEquivalentsWindow() override;

    QTableView* Table() const { return FTable; }
    TEquivalentsModel* Model() const { return FModel; }
    QLabel* Heading() const { return FHeading; }
    QComboBox* TargetChoice() const { return FTargetChoice; }
    QComboBox* SceneChoice() const { return FSceneChoice; }
    QLineEdit* LightField() const { return FLightField; }
    QComboBox* IncidentChoice() const { return FIncidentChoice; }
    QComboBox* ReflectedChoice() const { return FReflectedChoice; }
    // The target's line: the current setting's EV and the light it stands
    // for, a scene's EV, or a reading's.
    QLabel* TargetLine() const { return FTargetLine; }
    // Why no row is shown.
    QLabel* Problem() const { return FProblem; }

    TTargetKind TargetKind() const;
    TMeterConstants MeterConstants() const;

    // Reads the current setting anew.
    void Rebuild();
    // Makes the row's aperture and shutter speed the setting, and tells a
    // screen reader the new setting and its result.
    void Choose(int row);
    // Reads the light field's text: a reading taken, or refused in place
    // with no rows. Nothing changes for the text last read.
    void ApplyLight();
    // Puts the target's line on the clipboard, where there is one.
    void CopyTargetLine();

protected:
    void FollowSetting() override { Rebuild(); }
    void Dismissed() override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The target chosen anew: rebuilt, and told to a screen reader.
    void TargetChanged();
    // The target's line and its pairs, or why there are none.
    void ShowTarget();
    void ShowLines();
    // Puts the table's current row at the current pair, or at the first.
    void PlaceTableCursor();
    void ShowCursorRow();
    // Shows the pairs near a target, or why there are none.
    void ShowPairsNear(const TTargetEv& target, const TExposureSetting& setting, bool scene);
    void ShowControlsOfTarget();
    void ShowConstants();
    // Tells assistive technology that the current row's first cell has the
    // focus, which the toolkit leaves at the table.
    void TellFocusedCell();

    QComboBox* FTargetChoice;
    QLabel* FSceneLabel;
    QComboBox* FSceneChoice;
    QLabel* FLightLabel;
    QLineEdit* FLightField;
    QWidget* FConstantsRow;
    QComboBox* FIncidentChoice;
    QComboBox* FReflectedChoice;
    QLabel* FTargetLine;
    QLabel* FProblem;
    QLabel* FHeading;
    QTableView* FTable;
    TEquivalentsModel* FModel;
    // What the light field last held that was read, and what it read as.
    QString FLightText;
    TLightRead FLight{TLightProblem::lpEmpty, {}};
    // A scene is offered first as the current setting's, until one is chosen.
    bool FSceneChosen = false;
    // The table's current row waits until the table has the focus.
    bool FCursorPending = false;
    // What a screen reader is told of the target: "晴れ: EV 14.5" (with
    // the scene's gloss where the locale is not Japanese).
    QString FSpokenTarget;
};
