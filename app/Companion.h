// SPDX-License-Identifier: MIT
// A companion window: small, beside the main window and level with it,
// above other windows while the main window is, closed with it, and
// following the current setting through a TExposureSource. The equivalent
// exposures and the long-exposure window are companions.
#pragma once

#include <QDialog>
#include <QString>

#include "platform/widgets/Form.h"

class QPoint;
class QRect;
class QSize;
class TExposureSource;

// Where a window of the given outer size goes beside another's outer
// rectangle, within the screen's area: right of it where it fits, else left
// of it, else on the side with more room; its top level with the other's,
// and kept on the screen.
QPoint OuterPositionBeside(const QRect& other, const QSize& outer, const QRect& area);

// A label's text as a screen reader should say it: without its mnemonic,
// "Target:" for "&Target:", "基準：" for "基準(&T)：". Qt 6.8 passes the
// ampersand on to assistive technology with the label's text.
QString LabelWithoutMnemonic(QString text);

class TCompanionWindow : public QDialog {
    Q_OBJECT
public:
    TCompanionWindow(TForm* owner, TExposureSource* source);

    TExposureSource* Source() const { return FSource; }

    // Puts the window beside the main window, and beside the companions
    // already open there rather than over them.
    void PlaceBesideOwner();
    // Shows the window where it belongs, or brings it to the front.
    void Present();

    // Whether the window may close now: one in the middle of something asks
    // the user first. Escape, the close button and the main window's closing
    // all ask.
    virtual bool MayClose() { return true; }
    void reject() override;

protected:
    // The setting changed while the window is shown, or the window is about
    // to show.
    virtual void FollowSetting() = 0;
    // The window goes without asking, as the main window has gone.
    virtual void Dismissed() {}

    void showEvent(QShowEvent* e) override;

private:
    void OwnerClosing(QObject* sender, TForm::TCloseAction& action);
    void OwnerClosed();

    TForm* FOwner;
    TExposureSource* FSource;
};
