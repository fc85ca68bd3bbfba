// SPDX-License-Identifier: MIT
// A font description as the layout and the controls set it: face name,
// height in pixels (negative: the character height without internal
// leading), colour, style and character set.
#pragma once

#include <QFont>
#include <QObject>
#include <QString>

#include "platform/widgets/Bounds.h"
#include "platform/widgets/Graphics.h"

class TFont : public QObject {
    Q_OBJECT
    Q_CLASSINFO("LayoutColors", "Color")
    Q_CLASSINFO("LayoutFontHeights", "Height")
public:
    enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
    Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
    Q_FLAG(TFontStyles)

    enum TFontCharset { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SHIFTJIS_CHARSET = 128 };
    Q_ENUM(TFontCharset)

    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TFontStyles Style READ Style WRITE SetStyle)
    Q_PROPERTY(TFontCharset Charset READ Charset WRITE SetCharset)

    explicit TFont(QObject* parent = nullptr);

    QString Name() const { return FName; }
    int Height() const { return FHeight; }
    TColor Color() const { return FColor; }
    TFontStyles Style() const { return FStyle; }
    TFontCharset Charset() const { return FCharset; }

    void SetName(const QString& v);
    void SetHeight(int v);
    void SetColor(TColor v);
    void SetStyle(TFontStyles v);
    void SetCharset(TFontCharset v);

    // Takes every value of the other font; reports one change if any differed.
    void Assign(const TFont& other);

    // The font to draw with; the colour is not part of it.
    QFont ToQFont() const;

    // The face name of the program's default font.
    static QString DefaultName();

    // Maps the Japanese Gothic face names of the layouts to the Gothic faces
    // found on Linux desktops, or, when none of those is installed, to any
    // installed face with Japanese characters, once for the whole run: the
    // fonts made afterwards name the installed face itself. False when no
    // face has Japanese characters.
    static bool ResolveFaces();

signals:
    void Changed();

private:
    // Writes a field and reports one change, where the value differs.
    template <class T>
    void Store(T& field, const T& value);

    QString FName;
    int FHeight = -12;
    TColor FColor = clWindowText;
    TFontStyles FStyle;
    TFontCharset FCharset = DEFAULT_CHARSET;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TFont::TFontStyles)
