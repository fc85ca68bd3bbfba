// SPDX-License-Identifier: MIT
// The equivalent exposures: a small companion window beside the main one
// that lists every aperture and shutter-speed pair giving the same exposure
// as the current setting at the current ISO speed, and follows the setting
// as it changes. Choosing a row makes its pair the setting.
#pragma once

#include <QAbstractTableModel>

#include <vector>

#include "app/Companion.h"
#include "calc/Equivalents.h"

class QLabel;
class QTableView;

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
    // The row of the current pair, -1 when there is none.
    int CurrentRow() const { return FCurrentRow; }
    const TEquivalent& At(int row) const { return FRows[std::size_t(row)]; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<TEquivalent> FRows, FNext;
    std::vector<QString> FTexts;  // colCount a row
    int FCurrentRow = -1;
};

class TEquivalentsWindow : public TCompanionWindow {
    Q_OBJECT
public:
    // Follows the source's setting from now on; shown by the caller.
    TEquivalentsWindow(TForm* owner, TExposureSource* source);

    QTableView* Table() const { return FTable; }
    TEquivalentsModel* Model() const { return FModel; }
    QLabel* Heading() const { return FHeading; }

    // Reads the current setting anew.
    void Rebuild();
    // Makes the row's aperture and shutter speed the setting, and tells a
    // screen reader the new setting and its result.
    void Choose(int row);

protected:
    void FollowSetting() override { Rebuild(); }
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Tells assistive technology that the current row's first cell has the
    // focus, which the toolkit leaves at the table.
    void TellFocusedCell();

    QLabel* FHeading;
    QTableView* FTable;
    TEquivalentsModel* FModel;
};
