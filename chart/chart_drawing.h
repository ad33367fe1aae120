// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart picture: grid, value and date labels, and the curves of one person around a
// reference day, drawn into an image. No widgets: the window decides where the image goes.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <vector>

#include "model/datetime.h"

namespace ondulis::chart {

inline constexpr int kWidth = 804;
inline constexpr int kHeight = 340;
inline constexpr int kOffset = -45;  // vertical offset of every y while the chart is drawn
inline constexpr int kSideDays = 15; // days shown each side of the reference day

// Column of day reference + k, k = -15 .. 15.
constexpr int dayX(int k) {
    return 405 + 25 * k;
}
// Row of a power 0..100.
int powerY(int power, int offset);

// A text of the value or the date axis, drawn at its top left corner.
struct AxisLabel {
    QString text;
    QPoint topLeft;
    int pixels; // font height
};
// "100" .. "0" at the left of the grid, at 10 points.
std::vector<AxisLabel> valueLabels(int offset);
// "dd/mm" of the 31 days under the grid, at 8 points: wider than a day's 25 pixels, so they
// alternate between two rows.
std::vector<AxisLabel> dateLabels(DateTime reference, int offset);

// Black ground, value and date labels, then the horizontal and vertical grid lines (the
// reference day's in aqua, 2 pixels wide: columns 404 and 405). Lines set both end pixels.
// Positions are logical pixels: an image with a device pixel ratio above 1 gets its lines,
// curves and texts drawn at its own resolution.
void paintAxes(QImage& image, DateTime reference, int offset, bool opaqueText);

// The four curves of one person, 30 segments each, interleaved segment by segment in cycle
// order, pen width 3. colours are in cycle order.
void paintCurves(QImage& image, DateTime reference, DateTime birthday, const QColor (&colours)[4],
                 int offset);

// One curve segment: the pixels whose centres lie within width / 2 of the segment (a stroke
// with round caps), logical pixel (x, y) centred on the point (x, y); at a device pixel ratio d
// the same holds for device pixels, whose centres lie 1 / d apart.
void paintCurveSegment(QImage& image, QPoint from, QPoint to, int width, const QColor& colour);

// Lets go of the texts rendered for the charts drawn so far (they are rendered again when
// next needed).
void releaseRenderedTexts();
// How many rendered texts are held, of every font and colour.
qsizetype renderedTextCount();

} // namespace ondulis::chart
