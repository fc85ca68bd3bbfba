// SPDX-License-Identifier: MIT
// The label base: a windowless caption with font, colour, alignment,
// vertical layout, word wrap and transparency, a click event, mouse enter
// and leave notifications, and a paint hook that derived labels extend.
// A label given a TabOrder is reached by the Tab key (not by the mouse): it
// shows a dotted frame in its text colour while it has the focus, and Enter
// or Space does there what a click does. Labels take no focus otherwise.
#pragma once

#include <QWidget>

#include "platform/widgets/Bounds.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Font.h"
#include "platform/widgets/Graphics.h"

class TCustomLabel : public QWidget, public IControl {
    Q_OBJECT
    Q_CLASSINFO("LayoutColors", "Color")
    Q_CLASSINFO("LayoutCoordinates", "Left Top")
    Q_CLASSINFO("LayoutSizes", "Width Height")
public:
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)
    enum TTextLayout { tlTop, tlCenter, tlBottom };
    Q_ENUM(TTextLayout)

    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(TFont* Font READ Font)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(bool ShowAccelChar READ ShowAccelChar WRITE SetShowAccelChar)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(TTextLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)

    explicit TCustomLabel(QWidget* parent = nullptr);

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int v) { move(CoordinateBounds.Clamp(v), y()); }
    void SetTop(int v) { move(x(), CoordinateBounds.Clamp(v)); }
    void SetWidth(int v) { resize(SizeBounds.Clamp(v), height()); }
    void SetHeight(int v) { resize(width(), SizeBounds.Clamp(v)); }

    TAlignment Alignment() const { return FAlignment; }
    QString Caption() const { return FCaption; }
    TColor Color() const override { return FColor; }
    bool Enabled() const { return isEnabled(); }
    TFont* Font() const override { return FFont; }
    bool ParentColor() const { return FParentColor; }
    bool ParentFont() const override { return FParentFont; }
    bool ShowAccelChar() const { return FShowAccelChar; }
    bool Transparent() const { return FTransparent; }
    TTextLayout Layout() const { return FLayout; }
    bool WordWrap() const { return FWordWrap; }
    bool AutoSize() const { return FAutoSize; }
    // Position among the owner's controls in the Tab key's order; -1, the
    // default, for none.
    int TabOrder() const override { return FTabOrder; }
    // Shown as a tooltip while the pointer rests on the label, and told to
    // assistive technology as the label's description; empty for none.
    QString Hint() const { return toolTip(); }

    void SetAlignment(TAlignment v);
    void SetCaption(const QString& v);
    void SetColor(TColor v);
    void SetEnabled(bool v);
    void SetParentColor(bool v);
    void SetParentFont(bool v);
    void SetShowAccelChar(bool v);
    void SetTransparent(bool v);
    void SetLayout(TTextLayout v);
    void SetWordWrap(bool v);
    void SetAutoSize(bool v);
    void SetTabOrder(int v);
    void SetHint(const QString& v);

    // The canvas of the painting under way; null outside painting.
    TCanvas* Canvas() const { return FCanvas; }

    // Whether the label is being edited rather than used; there is no
    // editing of layouts here, so it is always false. The mouse-over colour
    // of derived labels asks it.
    bool DesignState() const { return false; }

    // What a click on the label does: raises OnClick.
    void Click() { emit OnClick(this); }
    // Whether a handler is bound to the click.
    bool IsClickHandled() const;

signals:
    void OnClick(QObject* Sender);
    void OnMouseEnter(QObject* Sender);
    void OnMouseLeave(QObject* Sender);

protected:
    // Fills the client area with Color unless transparent, then draws the
    // caption with a clear brush by alignment, layout and word wrap.
    virtual void Paint();
    // DT_LEFT, DT_RIGHT or DT_CENTER for an alignment.
    static unsigned AlignmentFlags(TAlignment a);
    // Called when the mouse pointer enters or leaves the label.
    virtual void CMMouseEnter();
    virtual void CMMouseLeave();

    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool event(QEvent* e) override;

private:
    void DoDrawText(TRect& rect, unsigned flags);
    void FontChanged();
    void AdjustBounds();
    void TakeParentColor();
    void TakeParentFont();

    TAlignment FAlignment = taLeftJustify;
    QString FCaption;
    TColor FColor = clWindow;
    TFont* FFont;
    bool FParentColor = true;
    bool FParentFont = true;
    bool FShowAccelChar = true;
    bool FTransparent = false;
    TTextLayout FLayout = tlTop;
    bool FWordWrap = false;
    bool FAutoSize = true;
    int FTabOrder = -1;
    bool FTakingParentFont = false;
    bool FConstructed = false;
    TCanvas* FCanvas = nullptr;
};
