// SPDX-License-Identifier: MIT
// A top-level window as a layout describes it: caption, client size, outer
// position, fixed or sizeable frame, title-bar buttons, stay-on-top style,
// background colour and font, with create, show and close events.
#pragma once

#include <QWidget>

#include <optional>

#include "platform/widgets/Bounds.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Font.h"
#include "platform/desktop/WindowManager.h"
#include "platform/widgets/Graphics.h"

struct TPoint {
    int X = 0, Y = 0;
    bool operator==(const TPoint&) const = default;
};

// Where a window of the given outer size goes on a screen: centred
// horizontally, a quarter of the free height from the top, truncating
// toward zero.
TPoint QuarterTopCentredPosition(int screenWidth, int screenHeight, int outerWidth, int outerHeight);

// Whether a top-level widget stays above other windows. Before its native
// window exists this is one of its flags; afterwards the window system is
// asked, and the same native window stays where it is, neither re-created
// nor mapped again.
void SetStaysOnTop(QWidget* window, bool on);


class TCaptionBar;

class TForm : public QWidget, public IControl {
    Q_OBJECT
    Q_CLASSINFO("LayoutColors", "Color")
    Q_CLASSINFO("LayoutCoordinates", "Left Top")
    Q_CLASSINFO("LayoutSizes", "ClientWidth ClientHeight")
public:
    enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
    Q_ENUM(TFormBorderStyle)
    enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
    Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
    Q_FLAG(TBorderIcons)
    enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
    Q_ENUM(TFormStyle)
    enum TCloseAction { caNone, caHide, caFree, caMinimize };
    Q_ENUM(TCloseAction)

    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight)
    Q_PROPERTY(TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(TBorderIcons BorderIcons READ BorderIcons WRITE SetBorderIcons)
    Q_PROPERTY(TFormStyle FormStyle READ FormStyle WRITE SetFormStyle)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TFont* Font READ Font)
    Q_PROPERTY(int PixelsPerInch READ PixelsPerInch WRITE SetPixelsPerInch)
    Q_PROPERTY(int TextHeight READ TextHeight WRITE SetTextHeight)
    Q_PROPERTY(bool OldCreateOrder MEMBER FOldCreateOrder)

    explicit TForm(QWidget* parent = nullptr);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& v) { setWindowTitle(v); }
    // Outer position: where the frame's top-left corner is, or will be
    // once the window is shown.
    int Left() const { return FPendingOuter ? FPendingOuter->x() : geometry().x() - FrameExtents().Left; }
    int Top() const { return FPendingOuter ? FPendingOuter->y() : geometry().y() - FrameExtents().Top; }
    void SetLeft(int v) { MoveFrameTo(v, Top()); }
    void SetTop(int v) { MoveFrameTo(Left(), v); }
    int ClientWidth() const { return FClientWidth; }
    int ClientHeight() const { return FClientHeight; }
    void SetClientWidth(int v);
    void SetClientHeight(int v);
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle v);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons v);
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle v);
    TColor Color() const override { return FColor; }
    void SetColor(TColor v);
    TFont* Font() const override { return FFont; }
    bool ParentFont() const override { return false; }
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int v) { FPixelsPerInch = v; }
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int v) { FTextHeight = v; }

    // Outer size, frame and caption included, as far as the desktop has
    // told it: from the frame the window manager has put around the window,
    // or, while the show handler or OnFramed runs, the one it will put or
    // has put around it.
    int OuterWidth() const;
    int OuterHeight() const;
    TFrameExtents FrameExtents() const;

    // After a layout is loaded: takes the display's dots per inch into the
    // font, then rescales controls and client area when the text height
    // differs from the designed one.
    void ScaleForDisplay(int screenDpi);
    // Rescales position, size and own fonts of every control and the client
    // area by m / d.
    void ScaleBy(int m, int d);

    // Height of a line of text in the given font as the scaling compares it:
    // the pixel size the font system resolves for the character height.
    static int MeasureTextHeight(const TFont& font);

    // Called by the layout reader once every component exists: puts the
    // controls with a TabOrder into that order for the Tab key, the first
    // of them holding the focus.
    void Loaded();

    // Draws the window's title bar itself, above the client area, with the
    // buttons its style allows: the start-up does so before the window
    // shows where the compositor leaves title bars to the window. Null
    // until then.
    void DrawOwnCaption();
    TCaptionBar* CaptionBar() const { return FCaptionBar; }

    // Runs the creation event; the layout loader calls it once all is loaded.
    void DoCreate() { emit OnCreate(this); }

signals:
    void OnCreate(QObject* Sender);
    void OnShow(QObject* Sender);
    // Sent at most once after the window is shown, when the desktop could
    // not tell the frame before mapping and the show handler was told a
    // guess: the window is now framed otherwise, or was put elsewhere than
    // the handler asked, and a handler that placed it by its outer size can
    // place it again.
    void OnFramed(QObject* Sender);
    void OnClose(QObject* Sender, TForm::TCloseAction& Action);
    // Sent once every OnClose handler has let the window close, just before
    // it hides; never for a close refused, nor for a hide of another kind.
    void OnClosed(QObject* Sender);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void ApplyWindowFlags();
    void ApplySize();
    void MoveFrameTo(int left, int top);
    void Reframed(const TFramedWindow& framed);
    void RunPlacingHandler(void (TForm::*signal)(QObject*), const TFrameExtents& frame);
    int ToLogical(int devicePixels) const;
    TFrameExtents ToLogical(const TFrameExtents& f) const;

    int FClientWidth = 0, FClientHeight = 0;
    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons = TBorderIcons(biSystemMenu | biMinimize | biMaximize);
    TFormStyle FFormStyle = fsNormal;
    TColor FColor = clBtnFace;
    TFont* FFont;
    TCaptionBar* FCaptionBar = nullptr;
    int FPixelsPerInch = 96;
    int FTextHeight = 12;
    bool FOldCreateOrder = false;
    // While the show handler or OnFramed runs: the frame the window will
    // have or has.
    std::optional<TFrameExtents> FShowingFrame;
    // Since the window was last shown: the frame the show handler was told,
    // and where it put the client.
    std::optional<TFrameExtents> FGuessedFrame;
    std::optional<QPoint> FPlacedAt;
    // While the show handler or OnFramed runs: the outer position it gives,
    // applied in one move once it returns.
    std::optional<QPoint> FPendingOuter;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TForm::TBorderIcons)
