// SPDX-License-Identifier: MIT
#include "platform/widgets/CaptionBar.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>

namespace {
// Paints a window's title in a strip of its own and gives it buttons that act on that window. The
// bar is the window's child and also filters its events, to repaint when the title changes. Its
// height sets the side of the square buttons, so the button layout and the title's room have to
// count them alike. A left press on the bar itself hands the move to the window system.
constexpr int Margin = 4;
}

TCaptionBar::TCaptionBar(QWidget* window, bool minimise, bool maximise) : QWidget(window) {
    setObjectName(QStringLiteral("CaptionBar"));
    setAttribute(Qt::WA_StyledBackground, false);
    if (minimise) {
        FMinimise = AddButton(tr("Minimise"), QStringLiteral("\u2013"));
        connect(FMinimise, &QToolButton::clicked, window, &QWidget::showMinimized);
    }
    if (maximise) {
        FMaximise = AddButton(tr("Maximise"), QStringLiteral("\u25a1"));
        // The state is read at each click, so the one button both maximises and restores.
        connect(FMaximise, &QToolButton::clicked, window,
                [window] { window->isMaximized() ? window->showNormal() : window->showMaximized(); });
    }
    FClose = AddButton(tr("Close"), QStringLiteral("\u2715"));
    connect(FClose, &QToolButton::clicked, window, &QWidget::close);
    window->installEventFilter(this);
}

QToolButton* TCaptionBar::AddButton(const QString& name, const QString& glyph) {
    auto* button = new QToolButton(this);
    button->setText(glyph);
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QSize TCaptionBar::sizeHint() const {
    const int side = std::max(fontMetrics().height() + 2 * Margin, FClose->sizeHint().height());
    return QSize(parentWidget()->width(), side);
}

// The buttons are squares at the right end of the bar.
QRect TCaptionBar::TitleRect() const {
    int buttons = 0;
    // A button that was not asked for is null and takes no room. A bar of 400 by 30 with three
    // buttons leaves 400 - 90 - 8 = 302 for the title.
    for (const QToolButton* b : {FMinimise, FMaximise, FClose}) buttons += b ? 1 : 0;
    return QRect(Margin, 0, std::max(0, width() - buttons * height() - 2 * Margin), height());
}

bool TCaptionBar::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed; the window still handles it.
    if (watched == parentWidget() && event->type() == QEvent::WindowTitleChange) update();
    return QWidget::eventFilter(watched, event);
}

void TCaptionBar::resizeEvent(QResizeEvent*) {
    const int side = height();
    int x = width();
    // Placed from the right edge inwards, so an absent button leaves no gap.
    for (QToolButton* b : {FClose, FMaximise, FMinimise}) {
        if (!b) continue;
        x -= side;
        b->setGeometry(x, 0, side, side);
    }
}

void TCaptionBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool active = window()->isActiveWindow();
    p.fillRect(rect(), palette().color(active ? QPalette::Active : QPalette::Inactive, QPalette::Mid));
    p.setPen(palette().color(active ? QPalette::Active : QPalette::Inactive, QPalette::WindowText));
    const QRect title = TitleRect();
    const QString text = window()->windowTitle();
    // Centred on the bar where it fits there, else as far right as it can
    // go, and cut only when the space left of the buttons is too small.
    const int w = fontMetrics().horizontalAdvance(text);
    // On that 400 pixel bar the title's room ends at 306: a text of 100 starts at 150, centred;
    // one of 250 at 56, pushed left; one of 350 at 4, and is elided.
    const int left = std::max(title.left(), std::min((width() - w) / 2, title.right() + 1 - w));
    p.drawText(QRect(left, 0, title.right() + 1 - left, height()), Qt::AlignLeft | Qt::AlignVCenter,
               fontMetrics().elidedText(text, Qt::ElideRight, title.right() + 1 - left));
}

void TCaptionBar::mousePressEvent(QMouseEvent* event) {
    // The window has no handle until its native window is created.
    if (event->button() == Qt::LeftButton && window()->windowHandle()) window()->windowHandle()->startSystemMove();
}

// The meta-object code of the header's classes, compiled with this file
// rather than in a unit of its own.
#include "moc_CaptionBar.cpp"
