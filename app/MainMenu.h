// SPDX-License-Identifier: MIT
// The main window's context menu and what it holds: the equivalent
// exposures, the long exposure, Copy result, Keep on top, About and Quit. Right-click anywhere
// in the window, the Menu key or Shift+F10 opens it. Only the keys exist
// from the start; the menu, the companion windows and the About box are made
// the first time they are asked for.
#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QMessageBox;
class QPoint;
class TCompanionWindow;
class TEquivalentsWindow;
class TExposureSource;
class TLongExposureWindow;
class TfrmMain;

class TMainMenu : public QObject {
    Q_OBJECT
public:
    explicit TMainMenu(TfrmMain* form);

    // The menu, made on the first call.
    QMenu* Menu();
    // Opens the menu with its top-left corner at a point of the form; from
    // the keyboard, with its first item current.
    void Popup(const QPoint& at, bool fromKeyboard = false);
    // Opens the menu where the keyboard's focus is, as the Menu key does.
    void PopupAtFocus();

    // Shows the equivalent exposures beside the window, or brings them to
    // the front when they are open already.
    void ShowEquivalents();
    TEquivalentsWindow* Equivalents() const;
    // Shows the long-exposure window beside the window, or brings it to
    // the front.
    void ShowLongExposure();
    TLongExposureWindow* LongExposure() const;
    // The current setting, as the companion windows see it: the lists'.
    TExposureSource* Source();

    // Whether the window stays above others; on by default, as the layout
    // asks. Nothing keeps it beyond the run.
    bool KeepOnTop() const;
    void SetKeepOnTop(bool on);
    // Whether the window system lets a window keep itself above others:
    // not on Wayland itself.
    static bool KeepOnTopOffered();

    void ShowAbout();
    QMessageBox* About() const;

    QAction* EquivalentsAction() const { return FEquivalentsAction; }
    QAction* LongExposureAction() const { return FLongExposureAction; }
    QAction* CopyAction() const { return FCopyAction; }
    QAction* KeepOnTopAction() const { return FKeepOnTopAction; }
    QAction* AboutAction() const { return FAboutAction; }
    QAction* QuitAction() const { return FQuitAction; }

protected:
    // The form's context menu requests, by the pointer or the keyboard.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TCompanionWindow* MakeEquivalents();
    TCompanionWindow* MakeLongExposure();
    // Shows the window once the key that asked for it comes up.
    void PresentOnKeyUp(TCompanionWindow* window, int key);

    TfrmMain* FForm;
    QPointer<QMenu> FMenu;
    QAction* FEquivalentsAction = nullptr;
    QAction* FLongExposureAction = nullptr;
    QAction* FCopyAction = nullptr;
    QAction* FKeepOnTopAction = nullptr;
    QAction* FAboutAction = nullptr;
    QAction* FQuitAction = nullptr;
    TExposureSource* FSource = nullptr;
    QPointer<TEquivalentsWindow> FEquivalents;
    QPointer<TLongExposureWindow> FLongExposure;
    QPointer<QMessageBox> FAbout;
    // The window to show when the key comes up; no key while none waits.
    QPointer<TCompanionWindow> FPending;
    int FPendingKey = 0;
};
