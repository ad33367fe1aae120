#include "app/toolkit/paint.h"

#include <QPainter>
#include <array>

#include "app/toolkit/colors.h"

namespace ondulis {

void gradientFill(QImage& image, int left, int top, int right, int bottom, const QColor& from,
                  const QColor& to, GradientDirection direction) {
    if (right <= left || bottom <= top) return;
    const bool horizontal = direction == GradientDirection::Horizontal;
    const int n = horizontal ? right - left : bottom - top;
    const int r0 = from.red(), g0 = from.green(), b0 = from.blue();
    const int dr = to.red() - r0, dg = to.green() - g0, db = to.blue() - b0;
    const QRect bounds = image.rect();
    for (int i = 0; i < n; ++i) {
        const QRgb rgb = qRgb(r0 + i * dr / n, g0 + i * dg / n, b0 + i * db / n);
        if (horizontal) {
            const int x = left + i;
            if (x < bounds.left() || x > bounds.right()) continue;
            for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
                image.setPixel(x, y, rgb);
        } else {
            const int y = top + i;
            if (y < bounds.top() || y > bounds.bottom()) continue;
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = std::max(left, 0); x < std::min(right, image.width()); ++x)
                line[x] = rgb;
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

QFont pixelFont(const QString& family, int pixelHeight, bool bold, bool italic) {
    QFont f(family);
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont pointFont(const QString& family, int pointSize, bool bold, bool italic) {
    QFont f(family);
    f.setPointSize(pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

} // namespace ondulis
