// SPDX-License-Identifier: MIT
// The equivalent exposures: a small companion window beside the main one
// that lists every aperture and shutter-speed pair giving the same exposure
// as the current choice at the current ISO speed, and follows the main
// window's lists as they change. Choosing a row selects its pair there.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>

#include <vector>

#include "calc/Equivalents.h"

class QLabel;
class QRect;
class QPoint;
class QSize;
class QTableView;
class TfrmMain;

// Where a window of the given outer size goes beside another's outer
// rectangle, within the screen's area: right of it where it fits, else left
// of it, else on the side with more room; its top level with the other's,
// and kept on the screen.
QPoint OuterPositionBeside(const QRect& other, const QSize& outer, const QRect& area);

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

class TEquivalentsWindow : public QDialog {
    Q_OBJECT
public:
    // Follows the form's lists from now on; shown by the caller.
    explicit TEquivalentsWindow(TfrmMain* form);

    QTableView* Table() const { return FTable; }
    TEquivalentsModel* Model() const { return FModel; }
    QLabel* Heading() const { return FHeading; }

    // Reads the form's three selections anew.
    void Rebuild();
    // Selects the row's aperture and shutter speed in the form's lists,
    // which then recompute as after a click.
    void Choose(int row);
    // Puts the window beside the form, on the side where it fits.
    void PlaceBesideForm();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Tells assistive technology that the current row's first cell has the
    // focus, which the toolkit leaves at the table.
    void TellFocusedCell();

    TfrmMain* FForm;
    QLabel* FHeading;
    QTableView* FTable;
    TEquivalentsModel* FModel;
    bool FChoosing = false;
};
