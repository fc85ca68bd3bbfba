// SPDX-License-Identifier: MIT
// The main window: three lists (ISO speed, aperture, shutter speed), the
// exposure value and scene description they give, and the makers' link.
#pragma once

#include <QIcon>
#include <QString>

#include <memory>
#include <string>

#include "controls/CuLabel.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/LayoutReader.h"
#include "platform/widgets/ListBox.h"
#include "util/Setting.h"

class TfrmMain : public TForm {
    Q_OBJECT
    Q_PROPERTY(TCuLabel* CuLabel1 MEMBER CuLabel1)
    Q_PROPERTY(TListBox* LstTV MEMBER LstTV)
    Q_PROPERTY(TCuLabel* CuLabel2 MEMBER CuLabel2)
    Q_PROPERTY(TListBox* LstAV MEMBER LstAV)
    Q_PROPERTY(TCuLabel* CuLabel3 MEMBER CuLabel3)
    Q_PROPERTY(TListBox* LstISO MEMBER LstISO)
    Q_PROPERTY(TCuLabel* lblEV MEMBER lblEV)
    Q_PROPERTY(TSetting* ini MEMBER ini)
    Q_PROPERTY(TCuLabel* lblCom MEMBER lblCom)
    Q_PROPERTY(TCuLabel* lblUrl MEMBER lblUrl)

public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    TCuLabel* CuLabel1 = nullptr;
    TListBox* LstTV = nullptr;
    TCuLabel* CuLabel2 = nullptr;
    TListBox* LstAV = nullptr;
    TCuLabel* CuLabel3 = nullptr;
    TListBox* LstISO = nullptr;
    TCuLabel* lblEV = nullptr;
    TSetting* ini = nullptr;
    TCuLabel* lblCom = nullptr;
    TCuLabel* lblUrl = nullptr;

public slots:
    void FormCreate(QObject* Sender);
    void LstTVClick(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormClose(QObject* Sender, TForm::TCloseAction& Action);
    void lblUrlClick(QObject* Sender);

public:
    // The result as a screen reader says it: "EV 13.7, bright overcast".
    QString SpokenResult() const;
    // The three settings and the result on one line, as the window shows
    // them: "ISO 100  F5.6  1/500  EV 14.0  晴れ"; empty while a list has
    // no selection.
    QString ResultLine() const;
    // The platform's Copy key (Ctrl+C), anywhere in the window: puts the
    // result line on the clipboard and tells a screen reader so.
    void CopyResult();
};

// The one main window while it exists.
extern TfrmMain* frmMain;

// The classes the main window's layout may name.
const TLayoutRegistry& MainLayoutClasses();

// Makes the layout and the icons built into the program readable.
void InitMainResources();

// The application icon, with its images of 16 to 128 pixels.
QIcon MainIcon();

// The main window's layout text, as built into the program.
QString MainLayoutText();

// Creates the main window from a layout and runs its creation handler; null
// with the reason in error when the layout is bad.
std::unique_ptr<TfrmMain> CreateMainForm(const QString& layout, QString* error);
