// SPDX-License-Identifier: MIT
// Paints one label of every border style and every background style, and a
// few with shadow and even distribution, into a PNG for the documentation.
#include <QApplication>
#include <QImage>
#include <QMetaEnum>

#include <cstdio>

#include "controls/CuLabel.h"

// Builds a sheet of labels that is never shown and saves a picture of it. Border styles fill the
// first column and background styles the second, one row for each enumerator; the third holds
// samples set up one by one. The local function place gives each label its position and common
// settings, then returns it for the caller to style before the sheet is rendered.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TFont::ResolveFaces();
    // QApplication has already taken the options it knows out of argc and argv, so just the output
    // path may remain.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }

    QWidget sheet;
    // This gives 395 by 204: a label 121 wide in the last column ends at 8 + 2 * 129 + 121 = 387,
    // leaving a margin of 8. The height holds seven rows, so an eighth enumerator needs a taller
    // sheet.
    sheet.resize(2 * 8 + 3 * 129 - 8, 8 + 7 * 28);
    QPalette palette = sheet.palette();
    palette.setColor(QPalette::Window, ToQColor(clBtnFace));
    sheet.setPalette(palette);
    sheet.setAutoFillBackground(true);

    auto place = [&](int column, int row, const QString& caption) {
        auto* l = new TCuLabel(&sheet);
        l->move(8 + column * 129, 8 + row * 28);
        l->SetCaption(caption);
        l->SetAlignment(TCustomLabel::taCenter);
        l->Font()->SetStyle(TFont::fsBold);
        return l;
    };

    const QMetaEnum borders = QMetaEnum::fromType<TCuLabel::TCuBorderStyle>();
    for (int i = 0; i < borders.keyCount(); ++i) {
        auto* l = place(0, i, QString::fromLatin1(borders.key(i)));
        l->SetBorderStyle(TCuLabel::TCuBorderStyle(borders.value(i)));
        l->SetBorderLineColor(clNavy);
    }
    const QMetaEnum backs = QMetaEnum::fromType<TCuLabel::TCuBackStyle>();
    for (int i = 0; i < backs.keyCount(); ++i) {
        auto* l = place(1, i, QString::fromLatin1(backs.key(i)));
        l->SetBackStyle(TCuLabel::TCuBackStyle(backs.value(i)));
    }
    auto* shadow = place(2, 0, QStringLiteral("Shadow 影"));
    shadow->SetShadow(true);
    shadow->SetShadowColor(clGray);
    shadow->SetBackStyle(TCuLabel::cbkGradationHorz3);
    auto* kintou = place(2, 1, QStringLiteral("均等割り"));
    kintou->SetKintouWari(true);
    auto* hover = place(2, 2, QStringLiteral("https://example.com/"));
    hover->SetBorderStyle(TCuLabel::cbsNone);
    hover->SetColor(clBtnFace);
    hover->Font()->SetColor(clInactiveCaption);
    auto* wrapped = place(2, 3, QStringLiteral("晴れ 快晴 曇り"));
    // Covers y 92 to 140 and so takes up row 4 too; the next sample starts at row 5, y 148.
    wrapped->resize(121, 48);
    wrapped->SetWordWrap(true);
    wrapped->SetBorderStyle(TCuLabel::cbsDoubleLine);
    auto* scene = place(2, 5, QStringLiteral("夕景・室内スポーツ"));
    scene->SetColor(clInactiveCaption);
    scene->Font()->SetColor(clPurple);

    // The new image's pixels are uninitialised; the sheet has the same size and fills its
    // background, so all are painted.
    QImage image(sheet.size(), QImage::Format_RGB32);
    sheet.render(&image);
    if (!image.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
