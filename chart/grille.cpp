#include "chart/grille.h"

#include <QPainter>
#include <cmath>

#include "app/toolkit/colors.h"
#include "model/cycles.h"

namespace ondulis::chart {

namespace {

// Round caps and joins, like the default pen of the canvas the chart was designed on: the
// wide curve segments then join without notches.
QPen pen(const QColor& colour, int width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void line(QPainter& p, int x1, int y1, int x2, int y2) {
    const QPoint points[2] = {QPoint(x1, y1), QPoint(x2, y2)};
    p.drawPolyline(points, 2);
}

// Texts are placed by their top left corner, as a canvas text-out does.
void drawTexts(QPainter& p, const std::vector<Text>& texts) {
    if (texts.empty()) return;
    QFont font = p.font();
    font.setPointSize(texts.front().pointSize);
    p.setFont(font);
    const int ascent = p.fontMetrics().ascent();
    for (const Text& t : texts)
        p.drawText(t.topLeft.x(), t.topLeft.y() + ascent, t.text);
}

} // namespace

int powerY(int power, int offset) {
    return offset + 50 + (300 - static_cast<int>(std::lround(300.0 * power / 100.0)));
}

std::vector<Text> valueLabels(int offset) {
    // Each label starts 8 pixels above its line; "0" 14 above the bottom one.
    static const struct {
        const char* text;
        int x;
        int y;
    } kLabels[] = {{"100", 2, 42},  {"90", 10, 72},  {"80", 10, 102}, {"70", 10, 132},
                   {"60", 10, 162}, {"50", 10, 192}, {"40", 10, 222}, {"30", 10, 252},
                   {"20", 10, 282}, {"10", 10, 312}, {"0", 18, 336}};
    std::vector<Text> texts;
    texts.reserve(std::size(kLabels));
    for (const auto& l : kLabels)
        texts.push_back({QString::fromLatin1(l.text), QPoint(l.x, offset + l.y), 10});
    return texts;
}

std::vector<Text> dateLabels(DateTime reference, int offset) {
    std::vector<Text> texts;
    texts.reserve(2 * kSideDays + 1);
    for (int i = 0; i <= 2 * kSideDays; ++i) {
        const DateTime day = reference - kSideDays + i;
        const int y = offset + (i % 2 == 0 ? 354 : 369);
        texts.push_back({QString::fromStdString(formatDayMonth(day)), QPoint(15 + 25 * i, y), 8});
    }
    return texts;
}

void paintGrid(QImage& image, DateTime reference, int offset, bool opaqueText) {
    QPainter p(&image);
    p.setBackgroundMode(opaqueText ? Qt::OpaqueMode : Qt::TransparentMode);
    p.setBackground(colors::Black);
    p.fillRect(image.rect(), colors::Black);

    p.setPen(pen(colors::White, 1));
    drawTexts(p, valueLabels(offset));
    drawTexts(p, dateLabels(reference, offset));

    p.setPen(pen(colors::White, 1));
    for (int m = 0; m <= 10; ++m) {
        const int y = offset + 50 + 30 * m;
        line(p, 30, y, 780, y);
    }
    // Verticals over the horizontals; the pen is set for the next line after each one.
    for (int i = 0; i <= 2 * kSideDays; ++i) {
        const int x = 30 + 25 * i;
        line(p, x, offset + 50, x, offset + 350);
        const bool nextIsReference = 30 + 25 * (i + 1) == dayX(0);
        p.setPen(nextIsReference ? pen(colors::Aqua, 2) : pen(colors::White, 1));
    }
}

void paintCurves(QImage& image, DateTime reference, DateTime birthday, const QColor (&colours)[4],
                 int offset) {
    QPainter p(&image);
    QPen curve = pen(colors::White, 3);
    Powers previous = powersOn(birthday, reference - kSideDays);
    for (int k = -kSideDays + 1; k <= kSideDays; ++k) {
        const Powers current = powersOn(birthday, reference + k);
        for (std::size_t c = 0; c < kCycles.size(); ++c) {
            curve.setColor(colours[c]);
            p.setPen(curve);
            line(p, dayX(k - 1), powerY(previous.value[c], offset), dayX(k),
                 powerY(current.value[c], offset));
        }
        previous = current;
    }
}

} // namespace ondulis::chart
