// SPDX-License-Identifier: MIT
#include "platform/widgets/Form.h"

#include <QCloseEvent>
#include <QFontInfo>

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
    FClientWidth = v;
    ApplySize();
}

void TForm::SetClientHeight(int v) {
    FClientHeight = v;
    ApplySize();
}

void TForm::ApplySize() {
    if (FBorderStyle == bsSizeable || FBorderStyle == bsSizeToolWin) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(FClientWidth, FClientHeight);
    } else {
        setFixedSize(FClientWidth, FClientHeight);
    }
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
    FFormStyle = v;
    ApplyWindowFlags();
}

void TForm::ApplyWindowFlags() {
    Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint;
    if (FBorderStyle != bsNone) f |= Qt::WindowTitleHint;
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
    const TFrameExtents f = FrameExtents();
    setGeometry(QRect(QPoint(left + f.Left, top + f.Top), size()));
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
        child->setGeometry(left, top, right - left, bottom - top);
        IControl* control = AsControl(child);
        if (!control) continue;
        if (TFont* font = control->Font(); font && !control->ParentFont())
            font->SetHeight(MulDiv(font->Height(), m, d));
        control->ChangeScale(m, d);
    }
    FClientWidth = MulDiv(FClientWidth, m, d);
    FClientHeight = MulDiv(FClientHeight, m, d);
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
// yet, the window manager is asked for it.
void TForm::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) {
        if (!windowIconText().isEmpty()) SetLegacyIconName(windowHandle(), windowIconText());
        FShowingFrame = FrameExtents();
        if (FBorderStyle != bsNone && *FShowingFrame == TFrameExtents{})
            FShowingFrame = RequestFrameExtents(windowHandle(), 200).value_or(TFrameExtents{});
        emit OnShow(this);
        FShowingFrame.reset();
    }
    QWidget::showEvent(e);
}

void TForm::closeEvent(QCloseEvent* e) {
    TCloseAction action = caFree;
    emit OnClose(this, action);
    if (action == caNone) e->ignore();
    else QWidget::closeEvent(e);
}
