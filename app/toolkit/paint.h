#pragma once
// Canvas helpers: the integer gradient rule, the five-band background, the text style.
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

// Five full-height stripes at k*W/5, each a left-to-right gradient.
void paintFiveBands(QImage& image, int width, int height);

// Text style used for centred canvas texts: centred, transparent background, no wrapping.
struct TextStyle {
    bool centred = true;
    bool opaque = false;
    bool systemFont = false;
    bool wordBreak = false;
    bool singleLine = false;
    bool clipping = false;
    int alignmentFlags() const;
};

// Fonts by the names the panels use; "Arial", "Arial Narrow" and "Sans" map to installed faces.
void installFontSubstitutes();
QFont pixelFont(const QString& family, int pixelHeight, bool bold = false, bool italic = false);
QFont pointFont(const QString& family, int pointSize, bool bold = false, bool italic = false);

} // namespace ondulis
