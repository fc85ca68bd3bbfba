// SPDX-License-Identifier: MIT
#include "app/Companion.h"

#include <QLayout>
#include <QRegularExpression>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

#include "app/ExposureSource.h"

namespace {
// Between two windows' frames.
constexpr int kGap = 8;
}  // namespace

QPoint OuterPositionBeside(const QRect& other, const QSize& outer, const QRect& area) {
    const int right = other.right() + 1 + kGap;
    const int left = other.left() - kGap - outer.width();
    int x;
    if (right + outer.width() <= area.right() + 1) x = right;
    else if (left >= area.left()) x = left;
    else x = area.right() + 1 - other.right() - 1 >= other.left() - area.left() ? right : left;
    x = std::max(area.left(), std::min(x, area.right() + 1 - outer.width()));
    const int y = std::max(area.top(), std::min(other.top(), area.bottom() + 1 - outer.height()));
    return {x, y};
}

QString LabelWithoutMnemonic(QString text) {
    static const QRegularExpression bracketed(QStringLiteral("\\(&[^)]\\)"));
    text.remove(bracketed);
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
    return text.remove(mnemonic);
}

TCompanionWindow::TCompanionWindow(TForm* owner, TExposureSource* source)
    : QDialog(owner), FOwner(owner), FSource(source) {
    setSizeGripEnabled(false);
    connect(source, &TExposureSource::SettingChanged, this, [this] {
        if (isVisible()) FollowSetting();
    });
    connect(owner, &TForm::OnClose, this, &TCompanionWindow::OwnerClosing);
    connect(owner, &TForm::OnClosed, this, &TCompanionWindow::OwnerClosed);
    // Stays above other windows while the main window does.
    SetStaysOnTop(this, owner->FormStyle() == TForm::fsStayOnTop);
}

void TCompanionWindow::PlaceBesideOwner() {
    // The size its layout gives it, which it has only once laid out.
    if (layout()) layout()->activate();
    const QScreen* screen = FOwner->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(), FOwner->frameGeometry().size() * 3);
    // The main window and the companions open beside it, as one block.
    QRect block = FOwner->frameGeometry();
    for (const TCompanionWindow* other : FOwner->findChildren<TCompanionWindow*>(Qt::FindDirectChildrenOnly))
        if (other != this && other->isVisible()) block |= other->frameGeometry();
    // This window's frame is not known before it is shown: the main
    // window's frame stands in for it.
    const TFrameExtents f = FOwner->FrameExtents();
    const QSize outer(width() + f.Left + f.Right, height() + f.Top + f.Bottom);
    const QPoint at = OuterPositionBeside(block, outer, area);
    setGeometry(QRect(at + QPoint(f.Left, f.Top), size()));
}

void TCompanionWindow::Present() {
    if (!isVisible()) {
        PlaceBesideOwner();
        show();
    }
    raise();
    activateWindow();
}

void TCompanionWindow::reject() {
    if (MayClose()) QDialog::reject();
}

void TCompanionWindow::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) FollowSetting();
    QDialog::showEvent(e);
}

void TCompanionWindow::OwnerClosing(QObject*, TForm::TCloseAction& action) {
    if (action != TForm::caNone && isVisible() && !MayClose()) action = TForm::caNone;
}

void TCompanionWindow::OwnerClosed() {
    // The main window has closed: this one goes with it, without asking
    // again. A main window hidden and shown again, as a change of its
    // frame does, leaves it be.
    if (!isVisible()) return;
    Dismissed();
    QDialog::reject();
}

// The meta-object code of the header's classes, compiled with this file
// rather than in a unit of its own.
#include "moc_Companion.cpp"
