// SPDX-License-Identifier: MIT
#include "platform/widgets/CustomLabel.h"

#include <QAccessible>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

// Draws a caption as a widget and keeps its size, colour and font in step with its settings and
// its parent. Changes that alter the text's extent go through AdjustBounds, which measures on a
// scratch image. Painting runs from paintEvent through the virtual Paint to DoDrawText, which
// share FCanvas, set only for that span. Font changes reach FontChanged by the Changed signal,
// whether made by a caller or copied from the parent. FConstructed is set last, so that taking the
// parent's font here cannot resize the label.
TCustomLabel::TCustomLabel(QWidget* parent) : QWidget(parent), FFont(new TFont(this)) {
    connect(FFont, &TFont::Changed, this, &TCustomLabel::FontChanged);
    setFocusPolicy(Qt::NoFocus);
    resize(65, 17);
    TakeParentColor();
    TakeParentFont();
    FConstructed = true;
}

void TCustomLabel::SetAlignment(TAlignment v) {
    if (v == FAlignment) return;
    FAlignment = v;
    update();
}

void TCustomLabel::SetCaption(const QString& v) {
    if (v == FCaption) return;
    const QString old = std::exchange(FCaption, v);
    AdjustBounds();
    update();
    // A screen reader, when one listens, speaks the new caption. (Asked
    // when none listens, the toolkit would still make the label's
    // accessible interface.)
    if (QAccessible::isActive()) {
        QAccessibleEvent name(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
        // Told as a replacement at offset 0, old text out and new text in, which is why the old
        // caption was kept.
        QAccessibleTextUpdateEvent text(this, 0, old, v);
        QAccessible::updateAccessibility(&text);
    }
}

// Public because QObject keeps isSignalConnected protected.
bool TCustomLabel::IsClickHandled() const {
    return isSignalConnected(QMetaMethod::fromSignal(&TCustomLabel::OnClick));
}

void TCustomLabel::SetHint(const QString& v) {
    if (v == toolTip()) return;
    // The toolkit describes a widget by its tooltip when it has no other
    // description; a screen reader, when one listens, is told of the change.
    setToolTip(v);
    if (QAccessible::isActive()) {
        QAccessibleEvent description(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&description);
    }
}

// Only stores the number and switches the focus policy; TForm::Loaded reads the numbers and links
// the controls into the toolkit's focus chain.
void TCustomLabel::SetTabOrder(int v) {
    FTabOrder = v;
    setFocusPolicy(v >= 0 ? Qt::TabFocus : Qt::NoFocus);
}

void TCustomLabel::SetColor(TColor v) {
    if (v == FColor) return;
    FColor = v;
    FParentColor = false;
    update();
}

void TCustomLabel::SetEnabled(bool v) {
    if (v == isEnabled()) return;
    setEnabled(v);
    update();
}

// Turning it on copies the parent's colour at once; turning it off leaves the present colour in
// place.
void TCustomLabel::SetParentColor(bool v) {
    FParentColor = v;
    if (v) TakeParentColor();
}

void TCustomLabel::SetParentFont(bool v) {
    FParentFont = v;
    if (v) TakeParentFont();
}

void TCustomLabel::SetShowAccelChar(bool v) {
    if (v == FShowAccelChar) return;
    FShowAccelChar = v;
    AdjustBounds();
    update();
}

void TCustomLabel::SetTransparent(bool v) {
    if (v == FTransparent) return;
    FTransparent = v;
    update();
}

void TCustomLabel::SetLayout(TTextLayout v) {
    if (v == FLayout) return;
    FLayout = v;
    update();
}

void TCustomLabel::SetWordWrap(bool v) {
    if (v == FWordWrap) return;
    FWordWrap = v;
    AdjustBounds();
    update();
}

void TCustomLabel::SetAutoSize(bool v) {
    if (v == FAutoSize) return;
    FAutoSize = v;
    AdjustBounds();
}

void TCustomLabel::FontChanged() {
    // A change that TakeParentFont did not make is the label's own, so it stops following the
    // parent.
    if (!FTakingParentFont) FParentFont = false;
    AdjustBounds();
    update();
}

// With AutoSize on, the label takes the size of its caption; not while it
// is being made, when nothing of it is set yet: it starts at 65 x 17.
void TCustomLabel::AdjustBounds() {
    if (!FAutoSize || !FConstructed) return;
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    TCanvas canvas(&painter);
    canvas.Font.Assign(*FFont);
    // With word wrap the present width limits the lines and the height follows from it; without,
    // measuring starts from an empty rectangle.
    TRect r{0, 0, FWordWrap ? width() : 0, 0};
    const QString text = FCaption.isEmpty() ? QStringLiteral(" ") : FCaption;
    DrawTextEx(canvas, text, r, DT_CALCRECT | (FWordWrap ? DT_WORDBREAK : 0) | (FShowAccelChar ? 0 : DT_NOPREFIX));
    resize(SizeBounds.Clamp(r.Width()), SizeBounds.Clamp(r.Height()));
}

// Writes FColor directly, since SetColor would clear FParentColor and end the following.
void TCustomLabel::TakeParentColor() {
    const IControl* parent = AsControl(parentWidget());
    if (!FParentColor || !parent) return;
    if (parent->Color() != FColor) {
        FColor = parent->Color();
        update();
    }
}

void TCustomLabel::TakeParentFont() {
    const IControl* parent = AsControl(parentWidget());
    TFont* font = parent ? parent->Font() : nullptr;
    if (!FParentFont || !font) return;
    // Assign emits Changed before it returns, so FontChanged runs while the flag is up and leaves
    // FParentFont on.
    FTakingParentFont = true;
    FFont->Assign(*font);
    FTakingParentFont = false;
}

bool TCustomLabel::event(QEvent* e) {
    if (e->type() == QEvent::ParentChange) {
        TakeParentColor();
        TakeParentFont();
    }
    return QWidget::event(e);
}

void TCustomLabel::DoDrawText(TRect& rect, unsigned flags) {
    QString text = FCaption;
    // A caption with nothing to show, empty or a lone accelerator mark, is measured with a space
    // added, so that it still has a line's height.
    if ((flags & DT_CALCRECT) && (text.isEmpty() || (FShowAccelChar && text == QLatin1String("&"))))
        text += u' ';
    if (!FShowAccelChar) flags |= DT_NOPREFIX;
    TCanvas& canvas = *FCanvas;
    canvas.Font.Assign(*FFont);
    if (!isEnabled()) {
        // The highlight copy goes one pixel right and down, and first, so that the shadow-coloured
        // text lies over it. When measuring, the caller gets its result from the second call,
        // through rect.
        TRect shifted{rect.Left + 1, rect.Top + 1, rect.Right + 1, rect.Bottom + 1};
        canvas.Font.SetColor(clBtnHighlight);
        DrawTextEx(canvas, text, shifted, flags);
        canvas.Font.SetColor(clBtnShadow);
        DrawTextEx(canvas, text, rect, flags);
    } else {
        DrawTextEx(canvas, text, rect, flags);
    }
}

unsigned TCustomLabel::AlignmentFlags(TAlignment a) {
    // Indexed by the enum's value, so the order must stay left, right, centre as in TAlignment.
    static constexpr unsigned Flags[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
    return Flags[a];
}

void TCustomLabel::Paint() {
    TCanvas& canvas = *FCanvas;
    TRect rect{0, 0, width(), height()};
    if (!FTransparent) {
        canvas.Brush.SetColor(FColor);
        canvas.FillRect(rect);
    }
    canvas.Brush.SetStyle(bsClear);
    const unsigned style = (FWordWrap ? DT_WORDBREAK : 0) | AlignmentFlags(FAlignment);
    if (FLayout != tlTop) {
        // Measures on a copy, then shifts the whole rectangle. In a label 40 high with text 12
        // high, dy is 28 for tlBottom and 14 for tlCenter; text taller than the label gives a
        // negative dy and starts above its top.
        TRect calc = rect;
        DoDrawText(calc, style | DT_CALCRECT);
        const int dy = FLayout == tlBottom ? height() - calc.Bottom : (height() - calc.Bottom) / 2;
        rect.Top += dy;
        rect.Bottom += dy;
    }
    DoDrawText(rect, style);
}

void TCustomLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas canvas(&painter);
    FCanvas = &canvas;
    Paint();
    // The canvas lives on this stack frame, so the pointer must not outlast the painting.
    FCanvas = nullptr;
    if (hasFocus()) {
        // The focus mark: a dotted frame along the edges in the text
        // colour, which is as legible on the label as its caption.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ToQColor(FFont->Color()), 1, Qt::DotLine));
        // A one-pixel pen draws the right and bottom edges just past the rectangle's size, so 65 x
        // 17 is drawn as 64 x 16 to stay inside.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TCustomLabel::CMMouseEnter() { emit OnMouseEnter(this); }

void TCustomLabel::CMMouseLeave() { emit OnMouseLeave(this); }

void TCustomLabel::enterEvent(QEnterEvent*) { CMMouseEnter(); }

void TCustomLabel::leaveEvent(QEvent*) { CMMouseLeave(); }

void TCustomLabel::mouseReleaseEvent(QMouseEvent* e) {
    // Letting go outside the label cancels the click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Click();
}

void TCustomLabel::keyPressEvent(QKeyEvent* e) {
    const bool activates = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
    // A held key clicks once. The keypad's Enter carries KeypadModifier, so that one is masked
    // out; with Ctrl, Shift or Alt the key goes to the base class instead.
    if (activates && !e->isAutoRepeat() && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        Click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TCustomLabel::focusInEvent(QFocusEvent* e) {
    update();
    QWidget::focusInEvent(e);
}

void TCustomLabel::focusOutEvent(QFocusEvent* e) {
    update();
    QWidget::focusOutEvent(e);
}

// The meta-object code of the header's classes, compiled with this file
// rather than in a unit of its own.
#include "moc_CustomLabel.cpp"
