// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/paint.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "toolkit/colors.h"

namespace ondulis {

int toDevice(int logical, qreal ratio) {
    return ratio == 1.0 ? logical : static_cast<int>(std::floor(logical * ratio + 0.5));
}

QImage canvasImage(int width, int height, qreal ratio, QImage::Format format) {
    QImage image(toDevice(width, ratio), toDevice(height, ratio), format);
    image.setDevicePixelRatio(ratio);
    return image;
}

void gradientFill(QImage& image, int left, int top, int right, int bottom, const QColor& from,
                  const QColor& to, GradientDirection direction) {
    if (right <= left || bottom <= top) return;
    const bool horizontal = direction == GradientDirection::Horizontal;
    const int n = horizontal ? right - left : bottom - top;
    const int r0 = from.red(), g0 = from.green(), b0 = from.blue();
    const int dr = to.red() - r0, dg = to.green() - g0, db = to.blue() - b0;
    auto colour = [&](int i) { return qRgb(r0 + i * dr / n, g0 + i * dg / n, b0 + i * db / n); };
    // The line a device pixel belongs to: the logical pixel holding its centre (see toDevice).
    const qreal ratio = image.devicePixelRatio();
    auto line = [ratio](int device) {
        return ratio == 1.0 ? device : static_cast<int>(std::ceil((device + 0.5) / ratio)) - 1;
    };
    // Only the part inside the image is drawn; the colours still count from the rectangle's edge.
    const int x0 = std::max(toDevice(left, ratio), 0);
    const int x1 = std::min(toDevice(right, ratio), image.width());
    const int y0 = std::max(toDevice(top, ratio), 0);
    const int y1 = std::min(toDevice(bottom, ratio), image.height());
    if (x0 >= x1 || y0 >= y1) return;
    if (image.depth() != 32) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                image.setPixel(x, y, colour(horizontal ? line(x) - left : line(y) - top));
        return;
    }
    if (horizontal) {
        // One row of colours, copied to every line.
        std::vector<QRgb> row(static_cast<std::size_t>(x1 - x0));
        for (int x = x0; x < x1; ++x)
            row[static_cast<std::size_t>(x - x0)] = colour(line(x) - left);
        for (int y = y0; y < y1; ++y)
            std::copy(row.begin(), row.end(), reinterpret_cast<QRgb*>(image.scanLine(y)) + x0);
    } else {
        for (int y = y0; y < y1; ++y) {
            auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::fill(pixels + x0, pixels + x1, colour(line(y) - top));
        }
    }
}

void paintFiveBands(QImage& image, int width, int height) {
    static const std::array<std::pair<QColor, QColor>, 5> kBands{{
        {colors::Black, colors::Red},
        {colors::Red, colors::Olive},
        {colors::Olive, colors::Green},
        {colors::Green, colors::Fuchsia},
        {colors::Fuchsia, colors::Black},
    }};
    for (int k = 0; k < 5; ++k) {
        const int x0 = k * width / 5;
        const int x1 = k == 4 ? width : (k + 1) * width / 5;
        gradientFill(image, x0, 0, x1, height, kBands[k].first, kBands[k].second,
                     GradientDirection::Horizontal);
    }
}

int TextStyle::alignmentFlags() const {
    int flags = centred ? Qt::AlignHCenter : Qt::AlignLeft;
    flags |= Qt::AlignTop;
    if (wordBreak) flags |= Qt::TextWordWrap;
    if (singleLine) flags |= Qt::TextSingleLine;
    if (!clipping) flags |= Qt::TextDontClip;
    return flags;
}

void installFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial Narrow"),
                              QStringLiteral("Liberation Sans Narrow"));
    QFont::insertSubstitution(QStringLiteral("Sans"), QStringLiteral("DejaVu Sans"));
}

// A font size in points is drawn at a fixed 96 dpi, not at the desktop's dpi, so the texts keep
// the room their fixed labels were laid out for on every screen: round(points * 4 / 3) pixels.
// A height is pixels already. Pixels scale with the screen's device pixel ratio only.
int pointsToPixels(int points) {
    return (points * 4 + 1) / 3;
}

void setPixelHeight(QFont& font, int pixels) {
    font.setPixelSize(pixels);
}

void setPointSize(QFont& font, int points) {
    setPixelHeight(font, pointsToPixels(points));
}

QFont pixelFont(const QString& family, int pixels, bool bold, bool italic) {
    QFont f(family);
    setPixelHeight(f, pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont pointFont(const QString& family, int points, bool bold, bool italic) {
    return pixelFont(family, pointsToPixels(points), bold, italic);
}

} // namespace ondulis
