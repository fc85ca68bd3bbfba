#include "platform/widgets/Font.h"

TFont::TFont(QObject* parent) : QObject(parent), FName(DefaultName()) {}

QString TFont::DefaultName() { return QStringLiteral("ＭＳ Ｐゴシック"); }

void TFont::RegisterSubstitutes() {
    const QStringList gothic = {QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"),
                                QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP"),
                                QStringLiteral("VL PGothic"), QStringLiteral("TakaoPGothic")};
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), gothic);
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), gothic);
}

void TFont::SetName(const QString& v) {
    if (v == FName) return;
    FName = v;
    emit Changed();
}

void TFont::SetHeight(int v) {
    if (v == FHeight) return;
    FHeight = v;
    emit Changed();
}

void TFont::SetColor(TColor v) {
    if (v == FColor) return;
    FColor = v;
    emit Changed();
}

void TFont::SetStyle(TFontStyles v) {
    if (v == FStyle) return;
    FStyle = v;
    emit Changed();
}

void TFont::SetCharset(TFontCharset v) {
    if (v == FCharset) return;
    FCharset = v;
    emit Changed();
}

void TFont::Assign(const TFont& other) {
    const bool differs = FName != other.FName || FHeight != other.FHeight || FColor != other.FColor ||
                         FStyle != other.FStyle || FCharset != other.FCharset;
    FName = other.FName;
    FHeight = other.FHeight;
    FColor = other.FColor;
    FStyle = other.FStyle;
    FCharset = other.FCharset;
    if (differs) emit Changed();
}

QFont TFont::ToQFont() const {
    QFont f(FName);
    f.setPixelSize(qMax(1, FHeight < 0 ? -FHeight : FHeight));
    f.setBold(FStyle.testFlag(fsBold));
    f.setItalic(FStyle.testFlag(fsItalic));
    f.setUnderline(FStyle.testFlag(fsUnderline));
    f.setStrikeOut(FStyle.testFlag(fsStrikeOut));
    return f;
}
