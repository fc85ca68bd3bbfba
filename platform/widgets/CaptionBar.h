// SPDX-License-Identifier: MIT
// A title bar drawn by the window itself, where the desktop leaves that to
// the window (Wayland without server-side decorations): the whole title,
// and only the buttons the window's style allows.
#pragma once

#include <QWidget>

class QToolButton;

class TCaptionBar : public QWidget {
    Q_OBJECT
public:
    // For the top-level window it sits in, at its top.
    TCaptionBar(QWidget* window, bool minimise, bool maximise);

    QSize sizeHint() const override;
    // The part of the bar that the title is drawn in, left of the buttons.
    QRect TitleRect() const;
    QToolButton* MinimiseButton() const { return FMinimise; }
    QToolButton* MaximiseButton() const { return FMaximise; }
    QToolButton* CloseButton() const { return FClose; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QToolButton* AddButton(const QString& name, const QString& glyph);

    QToolButton* FMinimise = nullptr;
    QToolButton* FMaximise = nullptr;
    QToolButton* FClose = nullptr;
};
