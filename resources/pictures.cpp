// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

namespace ondulis::pictures {

namespace {

// Draws the pictures into 32-bit images and packs images into ICO data, or writes the heart as SVG
// text. The gauges build on each other: allPicture starts from a full levelPicture, which fills
// the inner area of gaugeBase. heartPicture and heartSvg read the same curves, bands and stalk, so
// a change to these constants reaches both, while donationPicture holds its own copy of the
// outline. icoFile encodes the images before it writes the directory, because the directory needs
// their sizes.
const QColor kGround{0x20, 0x20, 0x20};

// ICO fields are little-endian on every host: 0x0102 is stored as 02 01.
void put16(QByteArray& out, quint16 v) {
    const quint16 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

void put32(QByteArray& out, quint32 v) {
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

// Encodes one image as an ICO entry: a 40-byte bitmap header, the colour rows, then a one-bit
// transparency mask.
QByteArray dibEntry(const QImage& source) {
    // The conversion lets the loops below read each scan line as QRgb, with colours not multiplied
    // by alpha.
    const QImage img = source.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width();
    const int h = img.height();
    // Mask rows are padded to whole 32-bit words: width 16 takes 4 bytes, width 48 takes 8.
    const int maskRow = ((w + 31) / 32) * 4;
    QByteArray out;
    put32(out, 40);
    put32(out, static_cast<quint32>(w));
    put32(out, static_cast<quint32>(h * 2)); // colour rows and mask rows
    put16(out, 1);
    put16(out, 32);
    put32(out, 0);
    // Size of both pixel parts without the header: 32 x 32 gives 4096 + 128 = 4224.
    put32(out, static_cast<quint32>(w * h * 4 + maskRow * h));
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    // A positive height in the header means that the rows run from the bottom up; the mask follows
    // the same order.
    for (int y = h - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            out.append(static_cast<char>(qBlue(line[x])));
            out.append(static_cast<char>(qGreen(line[x])));
            out.append(static_cast<char>(qRed(line[x])));
            out.append(static_cast<char>(qAlpha(line[x])));
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        // A set bit marks a fully transparent pixel, the leftmost in the high bit: x = 10 sets
        // 0x20 in byte 1. Partly transparent pixels leave it clear and rely on their alpha byte.
        QByteArray row(maskRow, '\0');
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (qAlpha(line[x]) == 0)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

// Inner area of a gauge: a one-pixel frame in the cycle colour, then one pixel of ground.
QRect inner(int size) {
    // This margin is the frame width of gaugeBase plus one pixel of ground (2 + 1 from size 32 up,
    // 1 + 1 below), so the two must change together.
    const int m = size >= 32 ? 3 : 2;
    return QRect(m, m, size - 2 * m, size - 2 * m);
}

QImage gaugeBase(const QColor& color, int size) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(kGround);
    const int frame = size >= 32 ? 2 : 1;
    // Each pass paints one ring on all four sides, one pixel further in than the last.
    for (int i = 0; i < frame; ++i)
        for (int k = 0; k < size; ++k) {
            img.setPixelColor(k, i, color);
            img.setPixelColor(k, size - 1 - i, color);
            img.setPixelColor(i, k, color);
            img.setPixelColor(size - 1 - i, k, color);
        }
    return img;
}

} // namespace

QImage levelPicture(const QColor& color, int level, int size) {
    QImage img = gaugeBase(color, size);
    const QRect in = inner(size);
    // Rounds to the nearest row. At size 16 the inner area is 12 high: level 0 gives 0 rows, level
    // 5 gives 65 / 10 = 6 and level 10 gives all 12.
    const int filled = (in.height() * level + 5) / 10;
    // QRect::bottom() is the last row inside the area, hence the + 1: at size 16 it is 13, and 6
    // filled rows run from 8 to 13. At level 0 the loop starts past the bottom and draws nothing.
    for (int y = in.bottom() - filled + 1; y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            img.setPixelColor(x, y, color);
    return img;
}

QImage allPicture(const QColor& color, int size) {
    QImage img = levelPicture(color, 10, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const QRect in = inner(size);
    // The radius follows the inner width: at size 32 that is 26, giving 5.72.
    const double r = in.width() * 0.22;
    p.drawEllipse(QPointF(in.center()) + QPointF(0.5, 0.5), r, r);
    return img;
}

namespace {

// The heart on a 16 x 16 grid: a start point and four cubic segments, its four colour bands
// from top to bottom, and the grey stalk. The bitmaps and the scalable icon share them.
constexpr double kHeartStart[2] = {8, 15};
// Each row holds two control points and the end point, where the next segment starts. The last row
// must end at kHeartStart to close the outline.
constexpr double kHeartCurves[4][6] = {{1, 10, 0, 6, 1.5, 4},
                                       {3, 2, 6.5, 2.5, 8, 5},
                                       {9.5, 2.5, 13, 2, 14.5, 4},
                                       {16, 6, 15, 10, 8, 15}};
// These values carry no alpha; QColor built from a QRgb ignores it and is opaque.
constexpr QRgb kHeartBands[4] = {0xFF00C2, 0x49DB00, 0xFFFF00, 0xFF0000};
constexpr double kBandsTop = 2;
// The bands share the 13 units from kBandsTop down to the tip at y = 15, so they start at 2, 5.25,
// 8.5 and 11.75.
constexpr double kBandHeight = 13.0 / 4;
constexpr double kStalk[4] = {7.5, 0, 1.2, 4}; // x, y, width, height
constexpr QRgb kStalkColour = 0x6E706D;

// The last band reaches one unit further, below the heart's tip.
QRectF bandRect(int band, double scale, double width) {
    return QRectF(0, (kBandsTop + band * kBandHeight) * scale, width,
                  (kBandHeight + (band == 3 ? 1 : 0)) * scale);
}

} // namespace

QImage heartPicture(int size, bool smooth) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const double s = size / 16.0;
    QPainterPath heart;
    heart.moveTo(kHeartStart[0] * s, kHeartStart[1] * s);
    for (const auto& c : kHeartCurves)
        heart.cubicTo(c[0] * s, c[1] * s, c[2] * s, c[3] * s, c[4] * s, c[5] * s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, smooth);
    p.setPen(Qt::NoPen);
    // Each band fills the whole heart, clipped to its own strip. restore() lifts the clip again;
    // otherwise the stalk, drawn after the loop, would be cut to the last strip.
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.setClipRect(bandRect(i, s, size));
        p.fillPath(heart, QColor(kHeartBands[i]));
        p.restore();
    }
    p.fillRect(QRectF(kStalk[0] * s, kStalk[1] * s, kStalk[2] * s, kStalk[3] * s),
               QColor(kStalkColour));
    return img;
}

QByteArray heartSvg() {
    // QByteArray::number writes a decimal point whatever the locale, as SVG requires.
    auto n = [](double v) { return QByteArray::number(v, 'g', 6); };
    QByteArray path = "M" + n(kHeartStart[0]) + " " + n(kHeartStart[1]);
    for (const auto& c : kHeartCurves)
        path += " C" + n(c[0]) + " " + n(c[1]) + " " + n(c[2]) + " " + n(c[3]) + " " + n(c[4]) +
                " " + n(c[5]);
    path += " Z";
    // The bands as a gradient with hard stops: renderers of SVG Tiny (icon themes often use
    // one) have no clip paths.
    const double top = bandRect(0, 1, 16).top();
    // The last band's extra unit counts here, so the gradient runs from 2 to 16, 14 units.
    const double bottom = bandRect(3, 1, 16).bottom();
    QByteArray stops;
    for (int i = 0; i < 4; ++i) {
        // Each band puts a stop of its colour at both ends. Neighbours share an offset, which
        // makes the edge hard: band 0 ends and band 1 starts at 3.25 / 14 = 0.232143.
        const QRectF r = bandRect(i, 1, 16);
        const QByteArray colour = QColor(kHeartBands[i]).name().toLatin1();
        for (double y : {r.top(), r.bottom()})
            stops += "<stop offset=\"" + n((y - top) / (bottom - top)) + "\" stop-color=\"" +
                     colour + "\"/>\n";
    }
    // userSpaceOnUse places the gradient in viewBox units, so the stops match the grid and not the
    // bounding box of the path.
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" "
                     "viewBox=\"0 0 16 16\">\n<defs>\n<linearGradient id=\"bands\" "
                     "gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" +
                     n(top) + "\" x2=\"0\" y2=\"" + n(bottom) + "\">\n" + stops +
                     "</linearGradient>\n</defs>\n<path d=\"" + path +
                     "\" fill=\"url(#bands)\"/>\n";
    svg += "<rect x=\"" + n(kStalk[0]) + "\" y=\"" + n(kStalk[1]) + "\" width=\"" + n(kStalk[2]) +
           "\" height=\"" + n(kStalk[3]) + "\" fill=\"" + QColor(kStalkColour).name().toLatin1() +
           "\"/>\n</svg>\n";
    return svg;
}

QImage donationPicture() {
    QImage img(147, 47, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The inset leaves room for half the 1.5 pixel pen on each side: the border ends at 146.25 and
    // 46.25, inside the image.
    const QRectF button(1.5, 1.5, 144, 44);
    QLinearGradient gold(button.topLeft(), button.bottomLeft());
    gold.setColorAt(0.0, QColor(0xFF, 0xE0, 0x80));
    gold.setColorAt(0.5, QColor(0xFF, 0xC4, 0x39));
    gold.setColorAt(1.0, QColor(0xE8, 0x9A, 0x10));
    p.setPen(QPen(QColor(0xA0, 0x6A, 0x00), 1.5));
    p.setBrush(gold);
    p.drawRoundedRect(button, 12, 12);
    // A highlight along the upper half gives the button its relief.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawRoundedRect(QRectF(5, 4, 137, 17), 8, 8);

    QPainterPath heart;
    // The 16-unit heart scaled by 1.3 from (13, 13): its tip lands at (23.4, 32.5), and it stays
    // left of the text area, which starts at 40.
    const QPointF o(13, 13);
    const double s = 1.3;
    heart.moveTo(o + QPointF(8 * s, 15 * s));
    heart.cubicTo(o + QPointF(1 * s, 10 * s), o + QPointF(0, 6 * s), o + QPointF(1.5 * s, 4 * s));
    heart.cubicTo(o + QPointF(3 * s, 2 * s), o + QPointF(6.5 * s, 2.5 * s),
                  o + QPointF(8 * s, 5 * s));
    heart.cubicTo(o + QPointF(9.5 * s, 2.5 * s), o + QPointF(13 * s, 2 * s),
                  o + QPointF(14.5 * s, 4 * s));
    heart.cubicTo(o + QPointF(16 * s, 6 * s), o + QPointF(15 * s, 10 * s),
                  o + QPointF(8 * s, 15 * s));
    p.fillPath(heart, QColor(0xD0, 0x10, 0x30));

    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the text fitted to the fixed image, whatever the screen's DPI.
    font.setPixelSize(19);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x1A, 0x2A, 0x6C));
    p.drawText(QRectF(40, 1, 100, 44), Qt::AlignCenter, QStringLiteral("Donate"));
    return img;
}

QByteArray icoFile(const QList<QImage>& images) {
    QByteArray out;
    put16(out, 0);
    put16(out, 1);
    put16(out, static_cast<quint16>(images.size()));
    QList<QByteArray> entries;
    for (const QImage& img : images)
        entries << dibEntry(img);
    // Image data starts after the 6-byte header and 16 bytes for each directory entry: two images
    // put the first at 38. A 16 x 16 entry takes 40 + 1024 + 64 = 1128 bytes, so the second starts
    // at 1166.
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (int i = 0; i < images.size(); ++i) {
        const int w = images[i].width();
        const int h = images[i].height();
        // The directory has one byte for each side, in which 0 stands for 256.
        out.append(static_cast<char>(w >= 256 ? 0 : w));
        out.append(static_cast<char>(h >= 256 ? 0 : h));
        out.append('\0');
        out.append('\0');
        put16(out, 1);
        put16(out, 32);
        put32(out, static_cast<quint32>(entries[i].size()));
        put32(out, offset);
        offset += static_cast<quint32>(entries[i].size());
    }
    // The data must follow in directory order, since the offsets were summed that way.
    for (const QByteArray& e : entries)
        out.append(e);
    return out;
}

} // namespace ondulis::pictures
