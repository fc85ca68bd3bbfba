// SPDX-License-Identifier: MIT
#include "platform/widgets/Canvas.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <vector>

// Draws lines, fills and text through a borrowed QPainter, taking colours and font from the public
// Pen, Brush and Font at each call. Straight lines are filled rectangles so that their pixels are
// exact, and the pen position carries over from one line to the next. Formatted text is split into
// paragraphs, laid out and measured first, then positioned and painted; measuring alone stops
// before the painter is used. Both text paths thicken synthesised bold on a scaled painter with
// extra strokes along the glyph outlines.
TCanvas::TCanvas(QPainter* painter) : FPainter(painter) {
    FPainter->setRenderHint(QPainter::Antialiasing, false);
}

const QPaintDevice* TCanvas::Device() const { return FPainter->device(); }

void TCanvas::MoveTo(int x, int y) {
    FPenX = x;
    FPenY = y;
}

void TCanvas::LineTo(int x, int y) {
    const QColor color = ToQColor(Pen.Color());
    const int w = std::max(1, Pen.Width());
    const int before = w / 2;  // a band of w pixels: w/2 before the line, the rest on and after it
    if (FPenY == y && FPenX != x) {
        // The start pixel is drawn and the end pixel left out in either direction: from 2 to 6
        // fills 2 to 5, from 6 to 2 fills 3 to 6.
        const int left = FPenX < x ? FPenX : x + 1;
        const int right = FPenX < x ? x - 1 : FPenX;
        FPainter->fillRect(QRect(left, y - before, right - left + 1, w), color);
    } else if (FPenX == x && FPenY != y) {
        const int top = FPenY < y ? FPenY : y + 1;
        const int bottom = FPenY < y ? y - 1 : FPenY;
        FPainter->fillRect(QRect(x - before, top, w, bottom - top + 1), color);
    } else if (FPenX != x || FPenY != y) {
        // Slanted lines: step one pixel short of the end point.
        QPen pen(color);
        pen.setWidth(w);
        pen.setCapStyle(Qt::FlatCap);
        FPainter->save();
        FPainter->setPen(pen);
        const int dx = x - FPenX, dy = y - FPenY;
        // At least 1 here, since both coordinates differ, so the divisions below hold. From (0, 0)
        // to (4, 2) there are 4 steps, and the line is drawn to (3, 1.5).
        const int steps = std::max(std::abs(dx), std::abs(dy));
        const double ex = FPenX + dx * double(steps - 1) / steps;
        const double ey = FPenY + dy * double(steps - 1) / steps;
        FPainter->drawLine(QPointF(FPenX, FPenY), QPointF(ex, ey));
        FPainter->restore();
    }
    FPenX = x;
    FPenY = y;
}

void TCanvas::FillRect(const TRect& r) {
    // Right and Bottom are exclusive, so equal edges mean an empty rectangle, and an inverted one
    // draws nothing either.
    if (r.Right <= r.Left || r.Bottom <= r.Top) return;
    FPainter->fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), ToQColor(Brush.Color()));
}

int TCanvas::TextWidth(const QString& s) const { return QFontMetrics(Font.ToQFont()).horizontalAdvance(s); }

int TCanvas::TextHeight(const QString&) const { return QFontMetrics(Font.ToQFont()).height(); }

namespace {

// Whether the face the font resolves to has a bold style of its own, or
// bold has to be synthesised from the regular glyphs.
bool HasOwnBold(const QFont& font) {
    // Kept per family for the life of the program, so that the styles of a family are listed only
    // once.
    static QHash<QString, bool> known;
    const QString family = QFontInfo(font).family();
    const auto it = known.constFind(family);
    if (it != known.constEnd()) return *it;
    bool bold = false;
    for (const QString& style : QFontDatabase::styles(family))
        bold = bold || QFontDatabase::weight(family, style) >= QFont::DemiBold;
    return known[family] = bold;
}

// Pen width, in logical pixels, of the strokes that make a synthesised bold
// as heavy on a scaling painter as it is unscaled. FreeType emboldens by
// ppem / 24 device pixels, which the hinting of the designed sizes turns
// into one whole pixel; a painter that scales by r needs r device pixels.
qreal MissingBoldWidth(const QPainter* painter, const QFont& font) {
    if (!font.bold()) return 0;
    const qreal r = painter->deviceTransform().m22();
    if (r <= 1.0) return 0;
    // A 12 pixel font at r = 2 gets 24 / 24 = 1 device pixel of the 2 it needs; the missing 1 is
    // returned as 0.5 logical pixels. From 24 pixels on nothing is missing, at any scale.
    const qreal missing = r - font.pixelSize() * r / 24.0;
    if (missing <= 0 || HasOwnBold(font)) return 0;
    return missing / r;
}

void StrokeOutlines(QPainter* painter, const QPainterPath& outlines, const QColor& color, qreal width) {
    painter->save();
    // The canvas turns antialiasing off for its painter; restore() brings that back after the
    // strokes.
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->strokePath(outlines, QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->restore();
}

}  // namespace

void TCanvas::TextOut(int x, int y, const QString& s) {
    const QFont font = Font.ToQFont();
    const QFontMetrics fm(font);
    // The background goes down before the text, and only as wide as the text's advance.
    if (Brush.Style() == bsSolid)
        FPainter->fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), ToQColor(Brush.Color()));
    FPainter->setFont(font);
    FPainter->setPen(ToQColor(Font.Color()));
    // drawText takes the baseline, while y is the top of the text cell, hence the ascent.
    FPainter->drawText(QPoint(x, y + fm.ascent()), s);
    if (const qreal width = MissingBoldWidth(FPainter, font); width > 0) {
        QPainterPath outlines;
        outlines.addText(QPointF(x, y + fm.ascent()), font, s);
        StrokeOutlines(FPainter, outlines, ToQColor(Font.Color()), width);
    }
}

namespace {

struct Paragraph {
    QString text;
    QList<QTextLayout::FormatRange> underlines;
};

// Splits at line ends (unless single-line) and takes out the mnemonic
// prefixes: "&x" underlines x, "&&" stands for one ampersand.
std::vector<Paragraph> Prepare(const QString& text, bool prefix, bool singleLine) {
    // Starts with one paragraph, so empty text still gives one, and a line end at the very end of
    // the text gives an empty last one.
    std::vector<Paragraph> out(1);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!singleLine && (c == u'\n' || c == u'\r')) {
            // A CR LF pair is one line end, not two.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            out.emplace_back();
            continue;
        }
        if (prefix && c == u'&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != u'&') {
                QTextLayout::FormatRange r;
                // Counted in the output, where earlier prefixes are already gone: "a&bc" becomes
                // "abc" with the underline at 1.
                r.start = int(out.back().text.size());
                // A character outside the basic plane takes two QChars, and the underline has to
                // cover both.
                r.length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
                r.format.setFontUnderline(true);
                out.back().underlines.append(r);
            }
            out.back().text += text[i];
            continue;
        }
        if (prefix && c == u'&') continue;  // a trailing prefix shows nothing
        out.back().text += c;
    }
    return out;
}

}  // namespace

int DrawTextEx(TCanvas& canvas, const QString& text, TRect& rect, unsigned flags) {
    const QFont font = canvas.Font.ToQFont();
    const QFontMetrics fm(font);
    const bool singleLine = flags & DT_SINGLELINE;
    const bool wrap = (flags & DT_WORDBREAK) && !singleLine;
    const int lineHeight = fm.height();
    const int wrapWidth = std::max(1, rect.Width());

    struct Line {
        QTextLine line;
        int width;
    };
    // Each QTextLine refers to its layout, so the layouts have to live until the drawing below is
    // done.
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    std::vector<Line> lines;
    for (Paragraph& p : Prepare(text, !(flags & DT_NOPREFIX), singleLine)) {
        auto layout = std::make_unique<QTextLayout>(p.text, font);
        QTextOption option;
        option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout->setTextOption(option);
        layout->setFormats(p.underlines);
        layout->beginLayout();
        for (QTextLine l = layout->createLine(); l.isValid(); l = layout->createLine()) {
            // Without wrapping the width is practically unlimited, and a paragraph stays on one
            // line.
            l.setLineWidth(wrap ? wrapWidth : 1e6);
            // Widths as TextWidth measures them; a wrapped line's trailing blanks do not count.
            QString lineText = p.text.mid(l.textStart(), l.textLength());
            while (wrap && lineText.endsWith(u' ')) lineText.chop(1);
            lines.push_back({l, fm.horizontalAdvance(lineText)});
        }
        layout->endLayout();
        layouts.push_back(std::move(layout));
    }

    const int total = int(lines.size()) * lineHeight;
    // Alignment and clipping play no part in measuring; Left and Top stay as given.
    if (flags & DT_CALCRECT) {
        int widest = 0;
        for (const Line& l : lines) widest = std::max(widest, l.width);
        rect.Right = rect.Left + widest;
        rect.Bottom = rect.Top + total;
        return total;
    }

    int y = rect.Top;
    // With a rectangle 30 high and lines of 16, the text starts 7 below the top. Without
    // DT_SINGLELINE both vertical flags are ignored.
    if (singleLine && (flags & DT_VCENTER)) y = rect.Top + (rect.Height() - lineHeight) / 2;
    else if (singleLine && (flags & DT_BOTTOM)) y = rect.Bottom - lineHeight;

    QPainter* painter = canvas.Handle();
    painter->save();
    // Narrows the caller's clip rather than replacing it; restore() takes it back.
    painter->setClipRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), Qt::IntersectClip);
    painter->setFont(font);
    painter->setPen(ToQColor(canvas.Font.Color()));
    const bool opaque = canvas.Brush.Style() == bsSolid;
    for (Line& l : lines) {
        int x = rect.Left;
        // Centring wins when both flags are set. A line of 120 in a rectangle of 100 starts 10 to
        // its left and is clipped at both ends.
        if (flags & DT_CENTER) x = rect.Left + (rect.Width() - l.width) / 2;
        else if (flags & DT_RIGHT) x = rect.Right - l.width;
        if (opaque) painter->fillRect(QRect(x, y, l.width, lineHeight), ToQColor(canvas.Brush.Color()));
        // Puts the baseline at y plus the font's ascent even where the line's own ascent differs,
        // as with a fallback font: 12 against 15 moves the line up by 3.
        l.line.setPosition(QPointF(x, y + fm.ascent() - l.line.ascent()));
        y += lineHeight;
    }
    // Drawn after all the backgrounds, so that the fill of one line cannot cover glyphs reaching
    // down from the line above.
    for (const auto& layout : layouts) layout->draw(painter, QPointF(0, 0));
    // The glyph positions include the line positions set above, and the layouts were drawn at (0,
    // 0), so the strokes fall on the drawn glyphs.
    if (const qreal width = MissingBoldWidth(painter, font); width > 0) {
        QPainterPath outlines;
        for (const Line& l : lines)
            for (const QGlyphRun& run : l.line.glyphRuns()) {
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                for (qsizetype i = 0; i < glyphs.size(); ++i)
                    outlines.addPath(run.rawFont().pathForGlyph(glyphs[i]).translated(positions[i]));
            }
        StrokeOutlines(painter, outlines, ToQColor(canvas.Font.Color()), width);
    }
    painter->restore();
    return total;
}
