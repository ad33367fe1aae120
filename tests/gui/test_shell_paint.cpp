// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas rules every painted panel relies on: the integer gradient, the five-band
// background and the panel-button look.
#include <QtTest>

#include "toolkit/paint.h"
#include "toolkit/widgets.h"
#include "guitest.h"

using namespace ondulis;
using ondulis::test::pixelHex;

namespace {
// This marker shows whether a pixel was painted. Its red 0x12 and blue 0x56 differ and both are
// above zero, a mix that none of the band colours expected below can produce, so a leftover pixel
// can't pass for a painted one. Alpha is 0xff because pixel() on an RGB32 image returns opaque
// values, and the background test compares against them directly.
constexpr QRgb kUntouched = 0xff123456;
QImage blank(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kUntouched);
    return img;
}
} // namespace

// Each test paints into its own image or widget and compares single pixels as "#rrggbb" text, so
// rounding is checked to the last unit of a channel. QtTest runs the slots in the order declared
// and pairs a test with its rows through the _data suffix, so both names have to change together.
class ShellPaintTest : public QObject {
    Q_OBJECT
private slots:
    void gradientRule_data();
    void gradientRule();
    void gradientDrawsNothingOnAnEmptyRectangle();
    void gradientClipsAtTheImageEdge();
    void stripeBorders_data();
    void stripeBorders();
    void backgroundCoversTheWholeBitmap();
    void panelButtonShowsTheGreyStrip();
};

// The rows pin one rule: at step i of n a channel is from + (to - from) * i / n with the fraction
// dropped, where n is the full width or height. For tenWide n is 10 and column 2 is step 0. Column
// 7 is step 5, 255 * 5 / 10 = 127.5, giving 127 or 0x7f; column 11 is step 9, 229.5, giving 0xe5.
void ShellPaintTest::gradientRule_data() {
    QTest::addColumn<QRect>("rect"); // left, top, width, height
    QTest::addColumn<QColor>("from");
    QTest::addColumn<QColor>("to");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<QString>("expected");

    const QRect tenWide(2, 1, 10, 4);
    QTest::newRow("the first column is the start colour")
        << tenWide << QColor(Qt::black) << QColor(Qt::red) << true << QPoint(2, 1) << "#000000";
    QTest::newRow("the middle column is half way, truncated")
        << tenWide << QColor(Qt::black) << QColor(Qt::red) << true << QPoint(7, 3) << "#7f0000";
    QTest::newRow("the last column stops one step short of the end colour")
        << tenWide << QColor(Qt::black) << QColor(Qt::red) << true << QPoint(11, 4) << "#e50000";
    // Row 199 is step 199 of 200: -192 * 199 / 200 = -191.04. Truncated toward zero this is -191
    // and leaves 192 - 191 = 1; rounding down would give -192 and a pure black pixel.
    QTest::newRow("a falling channel truncates toward zero, not down")
        << QRect(0, 0, 3, 200) << QColor(0xC0, 0xC0, 0xC0) << QColor(Qt::black) << false
        << QPoint(1, 199) << "#010101";
    // Step 1 of 3 moves each channel by 255 / 3 = 85: the falling ones reach 170 (0xaa), the
    // rising one 85 (0x55).
    QTest::newRow("rising and falling channels in one line")
        << QRect(0, 0, 3, 2) << QColor(0xFF, 0x00, 0xFF) << QColor(0x00, 0xFF, 0x00) << true
        << QPoint(1, 1) << "#aa55aa";
    QTest::newRow("a one-line fill draws the start colour only")
        << QRect(0, 5, 6, 1) << QColor(Qt::white) << QColor(Qt::black) << false << QPoint(5, 5)
        << "#ffffff";
    QTest::newRow("a one-line fill with equal colours draws a plain line")
        << QRect(0, 5, 6, 1) << QColor(Qt::black) << QColor(Qt::black) << false << QPoint(3, 5)
        << "#000000";
    QTest::newRow("equal colours draw a plain rectangle, last corner included")
        << QRect(1, 1, 5, 5) << QColor(0x30, 0x11, 0x11) << QColor(0x30, 0x11, 0x11) << true
        << QPoint(5, 5) << "#301111";
    // This row and the next probe the first pixel outside the rectangle, which must still hold the
    // marker. Both use equal colours, so the plain fill is held to the same bounds as a gradient.
    QTest::newRow("right is exclusive")
        << QRect(0, 0, 4, 4) << QColor(Qt::white) << QColor(Qt::white) << true << QPoint(4, 0)
        << QColor(kUntouched).name();
    QTest::newRow("bottom is exclusive")
        << QRect(0, 0, 4, 4) << QColor(Qt::white) << QColor(Qt::white) << false << QPoint(0, 4)
        << QColor(kUntouched).name();
}

void ShellPaintTest::gradientRule() {
    QFETCH(QRect, rect);
    QFETCH(QColor, from);
    QFETCH(QColor, to);
    QFETCH(bool, horizontal);
    QFETCH(QPoint, probe);
    QFETCH(QString, expected);
    // 210 rows leave room for the row that is 200 high, so no clipping takes part in this test.
    QImage img = blank(20, 210);
    // gradientFill takes edges, not a size, with right and bottom exclusive. They are built from
    // width() and height() because QRect::right() is left + width - 1 and would lose the last
    // column: tenWide becomes 2, 1, 12, 5.
    gradientFill(img, rect.left(), rect.top(), rect.left() + rect.width(),
                 rect.top() + rect.height(), from, to,
                 horizontal ? GradientDirection::Horizontal : GradientDirection::Vertical);
    QCOMPARE(pixelHex(img, probe.x(), probe.y()), expected);
}

// Three ways to be empty: left equals right, top equals bottom, and right lies left of left. In
// none of them may a pixel change, and a step count of zero must not end in a division.
void ShellPaintTest::gradientDrawsNothingOnAnEmptyRectangle() {
    QImage img = blank(8, 8);
    // The copy shares its pixels with img until one of them is written to, and then keeps the old
    // ones.
    const QImage before = img;
    gradientFill(img, 4, 2, 4, 6, Qt::white, Qt::black, GradientDirection::Horizontal);
    gradientFill(img, 2, 5, 6, 5, Qt::white, Qt::black, GradientDirection::Vertical);
    gradientFill(img, 6, 2, 3, 6, Qt::white, Qt::black, GradientDirection::Horizontal);
    QCOMPARE(ondulis::test::firstDifference(img, before), QString());
}

void ShellPaintTest::gradientClipsAtTheImageEdge() {
    QImage img = blank(8, 8);
    // The colour steps are counted over the whole rectangle, not the visible part.
    gradientFill(img, -4, -2, 4, 12, Qt::black, QColor(0x80, 0, 0), GradientDirection::Horizontal);
    // The rectangle is 8 wide and starts at -4, so column 0 is step 4: 128 * 4 / 8 = 64 or 0x40.
    // Column 3 is step 7, 112 or 0x70. Counting from the visible edge would give black at column
    // 0.
    QCOMPARE(pixelHex(img, 0, 0), QStringLiteral("#400000"));
    QCOMPARE(pixelHex(img, 3, 7), QStringLiteral("#700000"));
    QCOMPARE(pixelHex(img, 4, 7), QColor(kUntouched).name());
}

// Stripe k starts at width * k / 5 with the fraction dropped: 692 gives 138, 276, 415 and 553, so
// the stripes are 138 or 139 columns wide. Both widths leave a remainder when divided by five,
// which is where a fixed stripe width would drift.
void ShellPaintTest::stripeBorders_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("border");     // first column of a stripe
    QTest::addColumn<QString>("first");  // its colour: the stripe's start colour
    QTest::addColumn<QString>("before"); // the last column of the stripe before it

    QTest::newRow("692: red starts at 138") << 692 << 138 << "#ff0000"
                                            << "#fd0000";
    // Column 275 is step 137 of 138 from red to olive: red loses 127 * 137 / 138, cut to 126, and
    // is 129 (0x81); green gains 127 (0x7f).
    QTest::newRow("692: olive starts at 276") << 692 << 276 << "#808000"
                                              << "#817f00";
    QTest::newRow("692: green starts at 415") << 692 << 415 << "#008000"
                                              << "#018000";
    QTest::newRow("692: fuchsia starts at 553") << 692 << 553 << "#ff00ff"
                                                << "#fd01fd";
    // No stripe begins at the image's right edge, so this row has no first colour and checks just
    // the last column: step 138 of 139 from 255 takes off 253 and leaves 2.
    QTest::newRow("692: the last stripe ends at 691 short of black")
        << 692 << 692 << QString() << "#020002";
    QTest::newRow("519: red starts at 103") << 519 << 103 << "#ff0000"
                                            << "#fc0000";
    QTest::newRow("519: olive starts at 207") << 519 << 207 << "#808000"
                                              << "#827e00";
    QTest::newRow("519: green starts at 311") << 519 << 311 << "#008000"
                                              << "#028000";
    QTest::newRow("519: fuchsia starts at 415") << 519 << 415 << "#ff00ff"
                                                << "#fc02fc";
    QTest::newRow("519: the last stripe ends at 518 short of black")
        << 519 << 519 << QString() << "#030003";
}

void ShellPaintTest::stripeBorders() {
    QFETCH(int, width);
    QFETCH(int, border);
    QFETCH(QString, first);
    QFETCH(QString, before);
    QImage img = blank(width, 6);
    paintFiveBands(img, width, 6);
    // The two probes use the bottom and the top row, so a stripe that doesn't run the full height
    // fails here too.
    if (!first.isEmpty()) QCOMPARE(pixelHex(img, border, 5), first);
    QCOMPARE(pixelHex(img, border - 1, 0), before);
}

void ShellPaintTest::backgroundCoversTheWholeBitmap() {
    QImage img = blank(655, 284);
    paintFiveBands(img, 655, 284);
    QCOMPARE(pixelHex(img, 0, 0), QStringLiteral("#000000"));
    QCOMPARE(pixelHex(img, 0, 283), QStringLiteral("#000000"));
    // Every row of a column holds the same colour: the stripes run the full height.
    for (int x : {0, 65, 131, 393, 654})
        for (int y : {1, 142, 283})
            QCOMPARE(pixelHex(img, x, y), pixelHex(img, x, 0));
    // The sampled columns could miss a gap between two stripes, so the whole bitmap is searched
    // for the marker. The first hit ends the test and reports its position.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == kUntouched)
                QFAIL(qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

// The picture is checked by grabbing the real widget, the rest through the three widgets the
// builder returns. Their object names end in the number passed in, here 99.
void ShellPaintTest::panelButtonShowsTheGreyStrip() {
    QWidget host;
    host.resize(100, 60);
    // 34 rows high, so that every row of the strip lands on exactly one row of the button.
    const PanelButton b =
        makePanelButton(&host, 99, QRect(5, 5, 40, 34), QString(), QStringLiteral("a hint"));
    host.show();
    const QImage shot = b.panel->grab().toImage();
    // One grey level per button row, from top to bottom. The array length has to equal the
    // button's height, or rows would be stretched or dropped and the values no longer line up.
    static constexpr int kGrey[34] = {125, 0,   89, 150, 147, 143, 140, 137, 132, 129, 123, 120,
                                      117, 115, 58, 56,  55,  55,  57,  60,  64,  71,  61,  79,
                                      81,  89,  97, 109, 119, 132, 141, 86,  0,   125};
    // The left edge, the middle and the right edge must agree, which shows that the strip fills
    // the full width of 40.
    for (int y = 0; y < 34; ++y)
        for (int x : {0, 20, 39})
            QCOMPARE(pixelHex(shot, x, y), QColor(kGrey[y], kGrey[y], kGrey[y]).name());
    QCOMPARE(b.panel->objectName(), QStringLiteral("pbutton99"));
    QCOMPARE(b.image->objectName(), QStringLiteral("ibutton99"));
    QCOMPARE(b.label->objectName(), QStringLiteral("lbutton99"));
    QCOMPARE(b.label->font().pixelSize(), 13);
    QCOMPARE(b.label->textColor(), QColor(Qt::white));
    QCOMPARE(b.label->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    QCOMPARE(b.label->toolTip(), QStringLiteral("a hint"));
    // Only the label takes the mouse; it alone joins the Tab chain, and a click gives it no focus.
    QCOMPARE(host.childAt(25, 20), static_cast<QWidget*>(b.label));
    for (QWidget* w : {static_cast<QWidget*>(b.panel), static_cast<QWidget*>(b.image)})
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);
    QCOMPARE(b.label->focusPolicy(), Qt::TabFocus);
    // The spy has to exist before the click, since it counts just the signals sent after it was
    // connected.
    QSignalSpy clicks(b.label, &Label::clicked);
    QTest::mouseClick(b.label, Qt::LeftButton, {}, QPoint(20, 17));
    QCOMPARE(clicks.count(), 1);
}

// The class is declared in a .cpp file, so its moc output has to be included after it for Q_OBJECT
// to link.
QTEST_MAIN(ShellPaintTest)
#include "test_shell_paint.moc"
