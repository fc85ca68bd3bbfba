// SPDX-License-Identifier: MIT
// Reads a window layout: a text of nested component blocks
//
//   object frmMain: TfrmMain
//     Caption = 'Lumeno'
//     Font.Height = -12
//     BorderIcons = [biSystemMenu, biMinimize]
//     OnShow = FormShow
//     object lblEV: TCuLabel
//       Color = clInfoBk
//     end
//   end
//
// The root block describes the window itself. Each nested block creates a
// component of a registered class, owned by the window, sets the listed
// properties by name in the listed order, and binds it to the window's
// field of the same name. Values are integers, quoted strings ('' for a
// quote), identifiers (enumerators, colour names, True and False) and sets.
#pragma once

#include <QList>
#include <QString>

class QObject;
struct QMetaObject;
class TForm;

// The classes a layout may name. Each is made through an invokable
// constructor taking its owner as QWidget* or QObject*.
using TLayoutRegistry = QList<const QMetaObject*>;

struct TLayoutError {
    int Line = 0;
    QString Message;
    QString ToString() const;
};

// Loads the layout into the window. On error, returns false with the error;
// the components made so far are deleted again, so the caller should discard
// the window.
bool ReadLayout(TForm* form, const QString& text, const TLayoutRegistry& registry, TLayoutError* error);
