// SPDX-License-Identifier: MIT
// Baselines for the program's start-up: plain Qt windows, shown until their
// captions have painted once.
//
//   (no option)  a window with one label in the program's face and size:
//                the least a window with a caption costs;
//   --contents   a window with what the program's window must show, made
//                with plain Qt: the six captions in their faces and sizes,
//                the Japanese description among them, the three lists with
//                their 112 items and scroll bars, and the application icon
//                with its seven images.
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QWidget>

#include <cstring>

#include "bench/startup/Painted.h"

namespace {

QLabel* Caption(QWidget* window, const char* text, QRect where, int pixels) {
    auto* label = new QLabel(QString::fromUtf8(text), window);
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(pixels);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(where);
    return label;
}

}  // namespace

int main(int argc, char** argv) {
    const bool contents = argc > 1 && std::strcmp(argv[1], "--contents") == 0;
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Lumeno  Ver1.00"));
    window.setFixedSize(240, 355);
    QList<QObject*> captions;
    if (!contents) {
        captions << Caption(&window, "EV 14.0", {16, 276, 209, 25}, 12);
    } else {
        QIcon icon;
        for (int size : {16, 24, 32, 48, 64, 96, 128})
            icon.addFile(QStringLiteral(LUMENO_ICON_DIR "/lumeno-%1.png").arg(size), QSize(size, size));
        QApplication::setWindowIcon(icon);
        captions << Caption(&window, "TV", {160, 8, 65, 20}, 12) << Caption(&window, "AV", {88, 8, 65, 20}, 12)
                 << Caption(&window, "ISO", {16, 8, 65, 20}, 12) << Caption(&window, "EV 14.0", {16, 276, 209, 25}, 16)
                 << Caption(&window, "晴れ", {16, 304, 209, 25}, 15)
                 << Caption(&window, "https://example.com/lumeno/", {16, 332, 209, 17}, 12);
        QFont listFont(QStringLiteral("IPAPGothic"));
        listFont.setPixelSize(12);
        const struct {
            int left, items, current;
        } lists[] = {{160, 44, 27}, {88, 30, 14}, {16, 38, 36}};
        for (const auto& l : lists) {
            auto* list = new QListWidget(&window);
            list->setFont(listFont);
            list->setUniformItemSizes(true);  // as the program's lists are
            list->setGeometry(l.left, 32, 65, 237);
            for (int k = 0; k < l.items; ++k) list->addItem(QString::number(k * 125));
            list->setCurrentRow(l.current);
        }
    }
    QuitWhenPainted quit(captions);
    window.show();
    return QApplication::exec();
}
