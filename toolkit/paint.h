// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Canvas helpers: the integer gradient rule, the five-band background, the text style.
// Rectangles and lines are given in logical pixels; an image made at a device pixel ratio d
// (QImage::devicePixelRatio) gets every device pixel whose centre lies inside the logical shape,
// so at d = 1 each logical pixel is one image pixel and nothing changes.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

namespace ondulis {

enum class GradientDirection { Horizontal, Vertical };

// Fills rect (right and bottom exclusive, as left/top/right/bottom) one line at a time:
// channel of line i = start + (i * (end - start)) / n, truncating; the last line stops one
// step short of the end colour.
void gradientFill(QImage& image, int left, int top, int right, int bottom, const QColor& from,
                  const QColor& to, GradientDirection direction);

// The first device pixel whose centre lies after the logical edge (a centre on the edge goes to
// the pixel before it, as Qt's own fills place it): [toDevice(a), toDevice(b)) are the device
// pixels of the logical span [a, b), and toDevice(width) is the device width Qt gives a widget.
int toDevice(int logical, qreal ratio);

// An image of the given logical size made at a device pixel ratio.
QImage canvasImage(int width, int height, qreal ratio, QImage::Format format);

// Five full-height stripes at k*W/5, each a left-to-right gradient.
void paintFiveBands(QImage& image, int width, int height);

// Text style used for centred canvas texts: centred, transparent background, no wrapping.
struct TextStyle {
    bool centred = true;
    bool opaque = false;
    bool wordBreak = false;
    bool singleLine = false;
    bool clipping = false;
    int alignmentFlags() const;
};

// Fonts by the names the panels use; "Arial", "Arial Narrow" and "Sans" map to installed faces.
void installFontSubstitutes();
// Every font the panels set goes through these: a height in pixels as it is, a size in points
// at a fixed 96 dpi (see pointsToPixels).
int pointsToPixels(int points);
QFont pixelFont(const QString& family, int pixels, bool bold = false, bool italic = false);
QFont pointFont(const QString& family, int points, bool bold = false, bool italic = false);
void setPixelHeight(QFont& font, int pixels);
void setPointSize(QFont& font, int points);

} // namespace ondulis
