// SPDX-License-Identifier: MIT
#include "platform/widgets/Font.h"

#include <QFontDatabase>
#include <QHash>

#include <algorithm>

// Holds a font description and signals Changed when a value really differs, so setting the same
// value again sets off no work in listeners. ToQFont turns the description into a toolkit font,
// looking its face up in a table shared by the whole process. ResolveFaces fills that table, so it
// must run before the fonts that rely on it are made.
TFont::TFont(QObject* parent) : QObject(parent), FName(DefaultName()) {}

QString TFont::DefaultName() { return QStringLiteral("ＭＳ Ｐゴシック"); }

namespace {

// Face names of the layouts and the installed face each stands for.
QHash<QString, QString>& InstalledFaces() {
    static QHash<QString, QString> faces;
    return faces;
}

}  // namespace

bool TFont::ResolveFaces() {
    const QStringList gothic = {QStringLiteral("IPAPGothic"), QStringLiteral("IPAexGothic"),
                                QStringLiteral("IPAGothic"),  QStringLiteral("Noto Sans CJK JP"),
                                QStringLiteral("VL PGothic"), QStringLiteral("TakaoPGothic")};
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    // Searches in the order of the gothic list, so with both IPAGothic and Noto Sans CJK JP
    // installed, IPAGothic wins.
    const auto installed =
        std::find_if(gothic.begin(), gothic.end(), [&](const QString& f) { return japanese.contains(f); });
    // With no Japanese face at all, value(0) is an empty string and the table stays as it was.
    const QString face = installed != gothic.end() ? *installed : japanese.value(0);
    if (!face.isEmpty()) {
        InstalledFaces().insert(QStringLiteral("ＭＳ Ｐゴシック"), face);
        InstalledFaces().insert(QStringLiteral("MS PGothic"), face);
    }
    return !japanese.isEmpty();
}

template <class T>
void TFont::Store(T& field, const T& value) {
    if (value == field) return;
    field = value;
    emit Changed();
}

void TFont::SetName(const QString& v) { Store(FName, v); }
void TFont::SetHeight(int v) { Store(FHeight, FontHeightBounds.Clamp(v)); }
void TFont::SetColor(TColor v) { Store(FColor, v); }
void TFont::SetStyle(TFontStyles v) { Store(FStyle, v); }
void TFont::SetCharset(TFontCharset v) { Store(FCharset, v); }

void TFont::Assign(const TFont& other) {
    const bool differs = FName != other.FName || FHeight != other.FHeight || FColor != other.FColor ||
                         FStyle != other.FStyle || FCharset != other.FCharset;
    // Every field is copied before the signal, so a listener never reads a half-copied font.
    FName = other.FName;
    FHeight = other.FHeight;
    FColor = other.FColor;
    FStyle = other.FStyle;
    FCharset = other.FCharset;
    if (differs) emit Changed();
}

QFont TFont::ToQFont() const {
    // A name missing from the table is used as it stands.
    QFont f(InstalledFaces().value(FName, FName));
    // Widened before negating, as the lowest int has no positive counterpart; -12 gives 12 pixels,
    // and 0 is raised to 1 because the toolkit refuses a zero size.
    const long long pixels = FHeight < 0 ? -static_cast<long long>(FHeight) : FHeight;
    f.setPixelSize(int(std::clamp(pixels, 1LL, 0xFFFFLL)));
    f.setBold(FStyle.testFlag(fsBold));
    f.setItalic(FStyle.testFlag(fsItalic));
    f.setUnderline(FStyle.testFlag(fsUnderline));
    f.setStrikeOut(FStyle.testFlag(fsStrikeOut));
    return f;
}

// The meta-object code of the header's classes, compiled with this file
// rather than in a unit of its own.
#include "moc_Font.cpp"
