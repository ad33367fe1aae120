// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_drawing.h"

#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "model/cycles.h"
#include "toolkit/colors.h"
#include "toolkit/paint.h"

namespace ondulis::chart {

// The chart is drawn again on every animation tick. Stroking each short line through a
// painter costs several microseconds and shaping each text more, so lines are written straight
// into the 32-bit image and texts are rendered once per text and copied.

namespace {

struct Pixels {
    explicit Pixels(QImage& image) {
        if (image.depth() != 32) image = image.convertToFormat(QImage::Format_RGB32);
        bits = image.bits();
        stride = image.bytesPerLine();
        width = image.width();
        height = image.height();
        ratio = image.devicePixelRatio();
    }
    void span(int y, int x0, int x1, QRgb colour) {
        if (y < 0 || y >= height) return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, width - 1);
        auto* row = reinterpret_cast<QRgb*>(bits + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = x0; x <= x1; ++x)
            row[x] = colour;
    }
    uchar* bits = nullptr;
    qsizetype stride = 0;
    int width = 0;
    int height = 0;
    qreal ratio = 1.0;
};

// An interval of x, empty when lo > hi.
struct Interval {
    double lo = 1.0;
    double hi = 0.0;
    bool empty() const { return lo > hi; }
};

Interval hull(Interval a, Interval b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.lo, b.lo), std::max(a.hi, b.hi)};
}

Interval meet(Interval a, Interval b) {
    return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)};
}

// floor and ceil without a library call per row.
int floorToInt(double v) {
    const int i = static_cast<int>(v);
    return i - (v < i);
}
int ceilToInt(double v) {
    const int i = static_cast<int>(v);
    return i + (v > i);
}

Interval disc(QPointF c, double r, int y) {
    const double dy = y - c.y();
    if (std::abs(dy) > r) return {};
    const double half = std::sqrt(r * r - dy * dy);
    return {c.x() - half, c.x() + half};
}

// Pixels whose centres lie within the pen's half width of the segment: a stroke with round
// caps. Pixel (x, y) has its centre at the point (x, y).
void roundStroke(Pixels& px, QPointF a, QPointF b, double r, QRgb colour) {
    constexpr double kTie = 1e-9; // a centre exactly on the edge is inside
    constexpr double kAll = 1e18;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double length = std::sqrt(dx * dx + dy * dy);
    // Per row y (ry = y - a.y), the band around the line and the slab between the two
    // perpendiculars at the ends are each an interval of x, linear in ry.
    const double sideSlope = dy != 0 ? dx / dy : 0;
    const double sideHalf = dy != 0 ? r * length / std::abs(dy) : kAll;
    const double alongSlope = dx != 0 ? -dy / dx : 0;
    const double alongWidth = dx != 0 ? length * length / dx : 0;
    const int top = static_cast<int>(std::floor(std::min(a.y(), b.y()) - r));
    const int bottom = static_cast<int>(std::ceil(std::max(a.y(), b.y()) + r));
    for (int y = std::max(top, 0); y <= std::min(bottom, px.height - 1); ++y) {
        const double ry = y - a.y();
        Interval covered = hull(disc(a, r, y), disc(b, r, y));
        if (length > 0) {
            Interval band{-kAll, kAll};
            if (dy != 0) {
                const double centre = a.x() + ry * sideSlope;
                band = {centre - sideHalf, centre + sideHalf};
            } else if (std::abs(ry) > r) {
                band = {};
            }
            if (dx != 0) {
                const double start = a.x() + ry * alongSlope;
                const double end = start + alongWidth;
                band = meet(band, {std::min(start, end), std::max(start, end)});
            } else if (ry * dy < 0 || ry * dy > length * length) {
                band = {};
            }
            covered = hull(covered, band);
        }
        if (covered.empty()) continue;
        px.span(y, ceilToInt(std::max(covered.lo - kTie, -1.0)),
                floorToInt(std::min(covered.hi + kTie, double(px.width))), colour);
    }
}

// In device pixels, with the centre of logical pixel (x, y) on device point
// ((x + 0.5) d - 0.5, (y + 0.5) d - 0.5): the same point at d = 1.
void roundStroke(Pixels& px, QPoint a, QPoint b, int width, QRgb colour) {
    const double d = px.ratio;
    auto device = [d](QPoint p) {
        return QPointF((p.x() + 0.5) * d - 0.5, (p.y() + 0.5) * d - 0.5);
    };
    roundStroke(px, device(a), device(b), width * d / 2.0, colour);
}

// Horizontal and vertical lines of the grid: both ends set; a line of width w covers the w
// rows (or columns) from position - w / 2, each one device pixel or more.
void straightLine(Pixels& px, QPoint a, QPoint b, int width, QRgb colour) {
    const int first = -(width / 2);
    const qreal d = px.ratio;
    if (a.y() == b.y()) {
        const int x0 = toDevice(std::min(a.x(), b.x()), d);
        const int x1 = toDevice(std::max(a.x(), b.x()) + 1, d) - 1;
        for (int y = toDevice(a.y() + first, d); y < toDevice(a.y() + first + width, d); ++y)
            px.span(y, x0, x1, colour);
        return;
    }
    const int y0 = std::max(toDevice(std::min(a.y(), b.y()), d), 0);
    const int y1 = std::min(toDevice(std::max(a.y(), b.y()) + 1, d) - 1, px.height - 1);
    const int x0 = toDevice(a.x() + first, d), x1 = toDevice(a.x() + first + width, d) - 1;
    for (int y = y0; y <= y1; ++y)
        px.span(y, x0, x1, colour);
}

// One text rendered once, on transparent, with where its picture starts relative to the
// text's top left corner.
struct RenderedText {
    QImage picture;
    int left = 0;
    QSize box; // advance and line height: the background of an opaque text
};

RenderedText render(const QFont& font, const QColor& colour, const QString& text, qreal ratio) {
    const QFontMetrics fm(font);
    const QRect ink = fm.boundingRect(text);
    const int advance = fm.horizontalAdvance(text);
    const int left = std::min(0, ink.left());
    const int right = std::max(advance, ink.right() + 1);
    const int height = std::max(fm.height(), fm.ascent() + ink.bottom() + 1);
    RenderedText r;
    // Rendered at the target's resolution, so that its glyphs are not scaled up afterwards.
    r.picture = canvasImage(right - left, height, ratio, QImage::Format_ARGB32_Premultiplied);
    r.picture.fill(Qt::transparent);
    {
        QPainter p(&r.picture);
        p.setFont(font);
        p.setPen(colour);
        p.drawText(-left, fm.ascent(), text);
    }
    r.left = left;
    r.box = QSize(advance, fm.height());
    return r;
}

QHash<QString, QHash<QString, RenderedText>>& textCache() {
    static QHash<QString, QHash<QString, RenderedText>> cache;
    return cache;
}

// A year of date labels; an animation run over years starts the cache afresh past this.
constexpr qsizetype kMostRenderedTexts = 400;

// The texts of one font and colour.
QHash<QString, RenderedText>& renderedTexts(const QFont& font, const QColor& colour, qreal ratio) {
    return textCache()[font.key() + QLatin1Char('|') + QString::number(colour.rgba()) +
                       QLatin1Char('|') + QString::number(ratio)];
}

void drawTexts(QPainter& p, const std::vector<AxisLabel>& texts, const QColor& colour, bool opaque,
               qreal ratio) {
    if (texts.empty()) return;
    // The canvas's face is ours, not the desktop's: the desktop's font changes no chart pixel.
    const QFont font = pixelFont(QStringLiteral("Sans"), texts.front().pixels);
    QHash<QString, RenderedText>& cache = renderedTexts(font, colour, ratio);
    for (const AxisLabel& t : texts) {
        auto it = cache.find(t.text);
        if (it == cache.end()) {
            if (cache.size() >= kMostRenderedTexts) cache.clear();
            it = cache.insert(t.text, render(font, colour, t.text, ratio));
        }
        if (opaque) p.fillRect(QRect(t.topLeft, it->box), colors::Black);
        p.drawImage(t.topLeft.x() + it->left, t.topLeft.y(), it->picture);
    }
}

} // namespace

void releaseRenderedTexts() {
    textCache() = {};
}

qsizetype renderedTextCount() {
    qsizetype count = 0;
    for (const auto& texts : std::as_const(textCache()))
        count += texts.size();
    return count;
}

int powerY(int power, int offset) {
    return offset + 50 + (300 - static_cast<int>(std::lround(300.0 * power / 100.0)));
}

std::vector<AxisLabel> valueLabels(int offset) {
    // Each label starts 8 pixels above its line, which centres its 13-pixel digits on the line;
    // "0" 14 above the bottom one. One digit is 8 pixels: "100", "90" and "0" end together.
    static const struct {
        const char* text;
        int x;
        int y;
    } kLabels[] = {{"100", 2, 42},  {"90", 10, 72},  {"80", 10, 102}, {"70", 10, 132},
                   {"60", 10, 162}, {"50", 10, 192}, {"40", 10, 222}, {"30", 10, 252},
                   {"20", 10, 282}, {"10", 10, 312}, {"0", 18, 336}};
    std::vector<AxisLabel> texts;
    texts.reserve(std::size(kLabels));
    for (const auto& l : kLabels)
        texts.push_back(
            {QString::fromLatin1(l.text), QPoint(l.x, offset + l.y), pointsToPixels(10)});
    return texts;
}

std::vector<AxisLabel> dateLabels(DateTime reference, int offset) {
    std::vector<AxisLabel> texts;
    texts.reserve(2 * kSideDays + 1);
    for (int i = 0; i <= 2 * kSideDays; ++i) {
        const DateTime day = reference - kSideDays + i;
        const int y = offset + (i % 2 == 0 ? 354 : 369);
        texts.push_back({QString::fromStdString(formatDayMonth(day)), QPoint(15 + 25 * i, y),
                         pointsToPixels(8)});
    }
    return texts;
}

void paintAxes(QImage& image, DateTime reference, int offset, bool opaqueText) {
    image.fill(colors::Black);
    {
        QPainter p(&image);
        const qreal ratio = image.devicePixelRatio();
        drawTexts(p, valueLabels(offset), colors::White, opaqueText, ratio);
        drawTexts(p, dateLabels(reference, offset), colors::White, opaqueText, ratio);
    }
    Pixels px(image);
    for (int m = 0; m <= 10; ++m) {
        const int y = offset + 50 + 30 * m;
        straightLine(px, QPoint(30, y), QPoint(780, y), 1, colors::White.rgb());
    }
    // Verticals over the horizontals; the reference day's is aqua and 2 pixels wide.
    for (int i = 0; i <= 2 * kSideDays; ++i) {
        const int x = 30 + 25 * i;
        const bool onReference = x == dayX(0);
        straightLine(px, QPoint(x, offset + 50), QPoint(x, offset + 350), onReference ? 2 : 1,
                     (onReference ? colors::Aqua : colors::White).rgb());
    }
}

void paintCurves(QImage& image, DateTime reference, DateTime birthday, const QColor (&colours)[4],
                 int offset) {
    Pixels px(image);
    Powers previous = powersOn(birthday, reference - kSideDays);
    for (int k = -kSideDays + 1; k <= kSideDays; ++k) {
        const Powers current = powersOn(birthday, reference + k);
        for (std::size_t c = 0; c < kCycles.size(); ++c) {
            roundStroke(px, QPoint(dayX(k - 1), powerY(previous.value[c], offset)),
                        QPoint(dayX(k), powerY(current.value[c], offset)), 3, colours[c].rgb());
        }
        previous = current;
    }
}

void paintCurveSegment(QImage& image, QPoint from, QPoint to, int width, const QColor& colour) {
    Pixels px(image);
    roundStroke(px, from, to, width, colour.rgb());
}

} // namespace ondulis::chart
