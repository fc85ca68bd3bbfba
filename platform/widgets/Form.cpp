// SPDX-License-Identifier: MIT
#include "platform/widgets/Form.h"

#include "platform/widgets/CaptionBar.h"

#include <QCloseEvent>
#include <QFontInfo>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <vector>

TPoint QuarterTopCentredPosition(int screenWidth, int screenHeight, int outerWidth, int outerHeight) {
    return TPoint{(screenWidth - outerWidth) / 2, (screenHeight - outerHeight) / 4};
}

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window), FFont(new TFont(this)) {
    connect(FFont, &TFont::Changed, this, [this] { setFont(FFont->ToQFont()); });
    setFont(FFont->ToQFont());
    setAutoFillBackground(true);
    SetColor(FColor);
    ApplyWindowFlags();
}

void TForm::SetClientWidth(int v) {
    FClientWidth = SizeBounds.Clamp(v);
    ApplySize();
}

void TForm::SetClientHeight(int v) {
    FClientHeight = SizeBounds.Clamp(v);
    ApplySize();
}

void TForm::ApplySize() {
    const int caption = FCaptionBar ? FCaptionBar->height() : 0;
    if (FBorderStyle == bsSizeable || FBorderStyle == bsSizeToolWin) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(FClientWidth, FClientHeight + caption);
    } else {
        setFixedSize(FClientWidth, FClientHeight + caption);
    }
}

void TForm::DrawOwnCaption() {
    if (FCaptionBar || FBorderStyle == bsNone) return;
    const Qt::WindowFlags f = windowFlags();
    FCaptionBar = new TCaptionBar(this, f.testFlag(Qt::WindowMinimizeButtonHint),
                                  f.testFlag(Qt::WindowMaximizeButtonHint));
    const int h = FCaptionBar->sizeHint().height();
    // The client area, and every control in it, moves down below the bar.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != FCaptionBar) child->move(child->x(), child->y() + h);
    FCaptionBar->setGeometry(0, 0, FClientWidth, h);
    FCaptionBar->show();
    ApplySize();
    ApplyWindowFlags();
}

void TForm::resizeEvent(QResizeEvent* e) {
    if (FCaptionBar) FCaptionBar->setGeometry(0, 0, width(), FCaptionBar->height());
    QWidget::resizeEvent(e);
}

void TForm::SetBorderStyle(TFormBorderStyle v) {
    FBorderStyle = v;
    ApplySize();
    ApplyWindowFlags();
}

void TForm::SetBorderIcons(TBorderIcons v) {
    FBorderIcons = v;
    ApplyWindowFlags();
}

void TForm::SetFormStyle(TFormStyle v) {
    const bool onTop = v == fsStayOnTop;
    const bool stackingOnly = onTop != (FFormStyle == fsStayOnTop) && testAttribute(Qt::WA_WState_Created);
    FFormStyle = v;
    // A window that exists keeps its native window: only its stacking changes.
    if (stackingOnly) SetStaysOnTop(this, onTop);
    else ApplyWindowFlags();
}

void SetStaysOnTop(QWidget* window, bool on) {
    const Qt::WindowFlags flags = window->windowFlags().setFlag(Qt::WindowStaysOnTopHint, on);
    if (!window->testAttribute(Qt::WA_WState_Created) || !window->windowHandle()) {
        window->setWindowFlags(flags);
        return;
    }
    // The widget's own setter would make a new native window and map it
    // anew; the native window's flags change in place (on X11, a
    // _NET_WM_STATE request to the window manager).
    window->overrideWindowFlags(flags);
    window->windowHandle()->setFlags(flags);
}

void TForm::ApplyWindowFlags() {
    Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint;
    if (FBorderStyle != bsNone && !FCaptionBar) f |= Qt::WindowTitleHint;
    else f |= Qt::FramelessWindowHint;
    if (FBorderIcons.testFlag(biSystemMenu)) {
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        const bool dialog = FBorderStyle == bsDialog || FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin;
        if (!dialog && FBorderIcons.testFlag(biMinimize)) f |= Qt::WindowMinimizeButtonHint;
        if (!dialog && FBorderIcons.testFlag(biMaximize) && FBorderStyle != bsSingle)
            f |= Qt::WindowMaximizeButtonHint;
        if (FBorderIcons.testFlag(biHelp)) f |= Qt::WindowContextHelpButtonHint;
    }
    if (FFormStyle == fsStayOnTop) f |= Qt::WindowStaysOnTopHint;
    // The toolkit frames a window that asks for title-bar buttons; a window
    // that draws its own title bar has them there.
    if (FCaptionBar) f &= Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    const bool wasVisible = isVisible();
    setWindowFlags(f);
    if (wasVisible) show();
}

void TForm::SetColor(TColor v) {
    FColor = v;
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(v));
    setPalette(p);
}

TFrameExtents TForm::FrameExtents() const {
    if (FShowingFrame) return *FShowingFrame;
    const QRect outer = frameGeometry(), inner = geometry();
    return {inner.left() - outer.left(), outer.right() - inner.right(), inner.top() - outer.top(),
            outer.bottom() - inner.bottom()};
}

int TForm::OuterWidth() const {
    const TFrameExtents f = FrameExtents();
    return width() + f.Left + f.Right;
}

int TForm::OuterHeight() const {
    const TFrameExtents f = FrameExtents();
    return height() + f.Top + f.Bottom;
}

// The client area goes inside the frame, which the window manager puts
// around it where it is.
void TForm::MoveFrameTo(int left, int top) {
    left = CoordinateBounds.Clamp(left);
    top = CoordinateBounds.Clamp(top);
    if (FPendingOuter) {
        FPendingOuter = QPoint(left, top);
        return;
    }
    const TFrameExtents f = FrameExtents();
    setGeometry(QRect(QPoint(left + f.Left, top + f.Top), size()));
    FPlacedAt = geometry().topLeft();
}

// The handler may set Top and Left one after the other: the window moves
// once, when it returns.
void TForm::RunPlacingHandler(void (TForm::*signal)(QObject*), const TFrameExtents& frame) {
    FShowingFrame = frame;
    FPendingOuter = QPoint(Left(), Top());
    const QPoint before = *FPendingOuter;
    emit(this->*signal)(this);
    const QPoint outer = *FPendingOuter;
    FPendingOuter.reset();
    if (outer != before || signal == &TForm::OnFramed) MoveFrameTo(outer.x(), outer.y());
    FShowingFrame.reset();
}

int TForm::MeasureTextHeight(const TFont& font) { return QFontInfo(font.ToQFont()).pixelSize(); }

void TForm::ScaleForDisplay(int screenDpi) {
    if (screenDpi > 0 && screenDpi != FPixelsPerInch) FFont->SetHeight(MulDiv(FFont->Height(), screenDpi, FPixelsPerInch));
    const int th = MeasureTextHeight(*FFont);
    if (FTextHeight > 0 && th != FTextHeight) {
        ScaleBy(th, FTextHeight);
        FTextHeight = th;
    }
    if (screenDpi > 0) FPixelsPerInch = screenDpi;
}

void TForm::ScaleBy(int m, int d) {
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = child->geometry();
        const int left = MulDiv(g.left(), m, d), top = MulDiv(g.top(), m, d);
        const int right = MulDiv(g.left() + g.width(), m, d), bottom = MulDiv(g.top() + g.height(), m, d);
        child->setGeometry(CoordinateBounds.Clamp(left), CoordinateBounds.Clamp(top),
                           SizeBounds.Clamp(right - left), SizeBounds.Clamp(bottom - top));
        IControl* control = AsControl(child);
        if (!control) continue;
        if (TFont* font = control->Font(); font && !control->ParentFont())
            font->SetHeight(MulDiv(font->Height(), m, d));
        control->ChangeScale(m, d);
    }
    FClientWidth = SizeBounds.Clamp(MulDiv(FClientWidth, m, d));
    FClientHeight = SizeBounds.Clamp(MulDiv(FClientHeight, m, d));
    ApplySize();
}

void TForm::Loaded() {
    std::vector<std::pair<int, QWidget*>> ordered;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const IControl* control = AsControl(child);
        if (control && control->TabOrder() >= 0) ordered.emplace_back(control->TabOrder(), child);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < ordered.size(); ++i) setTabOrder(ordered[i - 1].second, ordered[i].second);
    // The first control in that order has the keyboard focus when the
    // window first becomes active.
    if (!ordered.empty()) ordered.front().second->setFocus(Qt::OtherFocusReason);
}

// Sent before the window is mapped: the show handler can still place it,
// knowing the frame it will have. Where the toolkit does not know the frame
// yet, the window manager is asked for it; where it cannot tell before
// mapping, the handler is told a guess, and OnFramed follows once the
// window is framed otherwise.
void TForm::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) {
        if (!windowIconText().isEmpty()) SetLegacyIconName(windowHandle(), windowIconText());
        FShowingFrame = FrameExtents();
        TMappingRequest request;
        request.AskFrame = FBorderStyle != bsNone && *FShowingFrame == TFrameExtents{};
        request.KeepAbove = FFormStyle == fsStayOnTop;
        request.Framed = [this](const TFramedWindow& framed) { Reframed(framed); };
        // The wait for the window manager (at most the request's bound)
        // runs the event loop for timers, queued calls and the window
        // system's events other than user input; keys and clicks wait and
        // are handled in their order once the window is shown. The first
        // painting, slow as it is, waits until the window is mapped.
        const bool updates = updatesEnabled();
        setUpdatesEnabled(false);
        const std::optional<TFrameForecast> forecast = PrepareMapping(windowHandle(), request);
        setUpdatesEnabled(updates);
        if (forecast) FShowingFrame = ToLogical(forecast->Frame);
        FGuessedFrame = FShowingFrame;
        FPlacedAt.reset();
        RunPlacingHandler(&TForm::OnShow, *FShowingFrame);
    }
    QWidget::showEvent(e);
}

// The window manager tells device pixels; the toolkit places in its own.
int TForm::ToLogical(int devicePixels) const { return int(std::lround(devicePixels / devicePixelRatioF())); }

TFrameExtents TForm::ToLogical(const TFrameExtents& f) const {
    return {ToLogical(f.Left), ToLogical(f.Right), ToLogical(f.Top), ToLogical(f.Bottom)};
}

void TForm::Reframed(const TFramedWindow& framed) {
    const TFrameExtents frame = ToLogical(framed.Frame);
    const QPoint at(ToLogical(framed.ClientX), ToLogical(framed.ClientY));
    // Placed by a guessed frame, or put elsewhere than asked: a window
    // manager may take the client's place for its frame's at first mapping.
    if (frame == FGuessedFrame && (!FPlacedAt || *FPlacedAt == at)) return;
    RunPlacingHandler(&TForm::OnFramed, frame);
}

void TForm::closeEvent(QCloseEvent* e) {
    TCloseAction action = caFree;
    emit OnClose(this, action);
    if (action == caNone) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
    emit OnClosed(this);
}

// The meta-object code of the header's classes, compiled with this file
// rather than in a unit of its own.
#include "moc_Form.cpp"
