// SPDX-License-Identifier: GPL-3.0-or-later
// Scaled screens: the panels' bitmaps hold device pixels, drawn by the same functions at the
// screen's ratio, and the white frames stay whole at fractional ratios. Run with
// QT_SCALE_FACTOR set (ctest runs it at 2 and at 1.5).
#include <QtTest>

#include "chart/chart_drawing.h"
#include "guitest.h"
#include "toolkit/colors.h"
#include "toolkit/paint.h"

using namespace ondulis;
using namespace ondulis::test;

namespace {

const DateTime kNow = 41338.5; // 05/03/2013 12:00

void setDate(QLineEdit* year, QLineEdit* month, QLineEdit* day, DateTime t) {
    const Ymd d = decodeDate(t);
    year->setText(QString::number(d.year));
    month->setText(QString::number(d.month));
    day->setText(QString::number(d.day));
}

QImage rgb(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// Aligned 2 x 2 blocks that are not of one colour: none in a picture scaled up from half size.
int mixedBlocks(const QImage& img) {
    int n = 0;
    for (int y = 0; y + 1 < img.height(); y += 2)
        for (int x = 0; x + 1 < img.width(); x += 2) {
            const QRgb c = img.pixel(x, y);
            n += img.pixel(x + 1, y) != c || img.pixel(x, y + 1) != c ||
                 img.pixel(x + 1, y + 1) != c;
        }
    return n;
}

// The device pixels of the white one-pixel outline of shape, in a grab of its parent, that are
// not white: "top 3" when three pixels of the top line are missing.
QString missingFrame(const QImage& grab, const QWidget* shape, qreal ratio) {
    const QRect g = shape->geometry();
    const int left = toDevice(g.left(), ratio), right = toDevice(g.right(), ratio);
    const int top = toDevice(g.top(), ratio), bottom = toDevice(g.bottom(), ratio);
    QStringList missing;
    auto count = [&](const char* side, int x0, int y0, int dx, int dy, int n) {
        int bad = 0;
        for (int i = 0; i < n; ++i)
            bad += grab.pixel(x0 + i * dx, y0 + i * dy) != colors::White.rgb();
        if (bad) missing << QStringLiteral("%1 %2").arg(QLatin1String(side)).arg(bad);
    };
    count("top", left, top, 1, 0, right - left + 1);
    count("bottom", left, bottom, 1, 0, right - left + 1);
    count("left", left, top, 0, 1, bottom - top + 1);
    count("right", right, top, 0, 1, bottom - top + 1);
    return missing.join(QStringLiteral(", "));
}

} // namespace

class HiDpiTest : public QObject {
    Q_OBJECT
    WindowFixture* fx = nullptr;
    MainWindow* w = nullptr;
    qreal ratio = 1.0;

private slots:
    void init() {
        fx = new WindowFixture(QString(), kNow);
        fx->startWindow();
        w = fx->window.get();
        control<Timer>(*w, ids::banner::settingsLoadTimer)->setEnabled(false);
        control<Timer>(*w, ids::window::fadeTimer)->setEnabled(false);
        control<Edit>(panelNamed(*w, ids::setup::panel), ids::setup::person1Name)
            ->setText(QStringLiteral("Ann"));
        control<Edit>(panelNamed(*w, ids::setup::panel), ids::setup::person2Name)
            ->setText(QStringLiteral("Bob"));
        setDate(control<Edit>(panelNamed(*w, ids::setup::panel), ids::setup::person1Year),
                control<Edit>(panelNamed(*w, ids::setup::panel), ids::setup::person1Month),
                control<Edit>(panelNamed(*w, ids::setup::panel), ids::setup::person1Day),
                fromCivil(1980, 6, 15));
        setDate(control<Edit>(panelNamed(*w, ids::setup::panel), ids::setup::person2Year),
                control<Edit>(panelNamed(*w, ids::setup::panel), ids::setup::person2Month),
                control<Edit>(panelNamed(*w, ids::setup::panel), ids::setup::person2Day),
                fromCivil(1975, 6, 2));
        ratio = w->devicePixelRatioF();
        QVERIFY2(ratio > 1.0, "run with QT_SCALE_FACTOR above 1");
    }
    void cleanup() {
        delete fx;
        fx = nullptr;
    }

    void chartIsDrawnAtTheScreensResolution_data() {
        QTest::addColumn<bool>("compare");
        QTest::newRow("one person") << false;
        QTest::newRow("two persons") << true;
    }
    void chartIsDrawnAtTheScreensResolution() {
        QFETCH(bool, compare);
        control<QCheckBox>(panelNamed(*w, ids::setup::panel), ids::setup::compareBox)
            ->setChecked(compare);
        w->state().chartDay = kNow;
        trigger(*w, ids::tray::chartItem);
        fadeToEnd(*w);
        QImage expected = canvasImage(chart::kWidth, chart::kHeight, ratio, QImage::Format_RGB32);
        chart::paintAxes(expected, kNow, chart::kOffset, false);
        chart::paintCurves(expected, kNow, fromCivil(1980, 6, 15), colors::Person1, chart::kOffset);
        if (compare)
            chart::paintCurves(expected, kNow, fromCivil(1975, 6, 2), colors::Person2,
                               chart::kOffset);
        const QImage shown =
            rgb(control<PaintBox>(panelNamed(*w, ids::chart::panel), ids::chart::plot)->grab());
        QCOMPARE(shown.size(), expected.size());
        QCOMPARE(firstDifference(shown, expected), QString());
        if (ratio == 2.0) QVERIFY(mixedBlocks(shown) > 1000);
        QCOMPARE(
            missingFrame(
                rgb(control<Panel>(panelNamed(*w, ids::chart::panel), ids::chart::panel)->grab()),
                control<Shape>(panelNamed(*w, ids::chart::panel), ids::chart::frame), ratio),
            QString());
    }

    void todaysPowerIsDrawnAtTheScreensResolution() {
        const int powers[4] = {100, 50, 7, 0};
        w->state().report.person1.value[0] = 100, w->state().report.person1.value[1] = 50,
        w->state().report.person1.value[2] = 7, w->state().report.person1.value[3] = 0;
        press(*w, ids::window::todayOpener);
        fadeToEnd(*w);
        // The same picture drawn at the ratio: bands, white-framed wells, bars with a black top.
        QImage expected = canvasImage(655, 284, ratio, QImage::Format_RGB32);
        paintFiveBands(expected, 655, 284);
        const auto fill = [&](int l, int t, int r, int b, const QColor& from, const QColor& to) {
            gradientFill(expected, l, t, r, b, from, to, GradientDirection::Vertical);
        };
        for (int c = 0; c < 4; ++c) {
            const int x0 = 10 + 160 * c, bar = 2 * powers[c];
            fill(x0 - 1, 39, x0 + 151, 241, colors::White, colors::White);
            fill(x0, 40, x0 + 150, 240, colors::Silver, colors::Black);
            if (bar == 0) continue;
            fill(x0, 240 - bar, x0 + 150, 240, colors::Person1[c], colors::Black);
            fill(x0, 240 - bar, x0 + 150, 241 - bar, colors::Black, colors::Black);
        }
        const QImage shown = rgb(
            control<PaintBox>(panelNamed(*w, ids::today::panel), ids::today::background)->grab());
        QCOMPARE(shown.size(), expected.size());
        // At a fractional ratio the last device column may hang half outside the box: the box
        // paints the device pixels its logical rectangle covers whole.
        const QRect whole(0, 0, int(655 * ratio), int(284 * ratio));
        QCOMPARE(firstDifference(shown.copy(whole), expected.copy(whole)), QString());
        QCOMPARE(
            missingFrame(
                rgb(control<Panel>(panelNamed(*w, ids::today::panel), ids::today::panel)->grab()),
                control<Shape>(panelNamed(*w, ids::today::panel), ids::today::frame), ratio),
            QString());
        // The texts over it are drawn at the same resolution.
        if (ratio == 2.0) {
            const QImage label =
                rgb(control<Label>(panelNamed(*w, ids::today::panel), ids::today::person1Emotional)
                        ->grab());
            QVERIFY(mixedBlocks(label) > 20);
        }
    }

    void statisticsAreDrawnAtTheScreensResolution() {
        trigger(*w, ids::tray::statisticsItem);
        fadeToEnd(*w);
        QTRY_VERIFY_WITH_TIMEOUT(
            control<Panel>(panelNamed(*w, ids::statistics::panel), ids::statistics::progressBanner)
                ->isHidden(),
            20000);
        QVERIFY(!control<Panel>(panelNamed(*w, ids::statistics::panel), ids::statistics::panel)
                     ->isHidden());
        QVERIFY(control<StringGrid>(panelNamed(*w, ids::statistics::panel),
                                    ids::statistics::emotionalDays)
                    ->rowCount() > 1);
        QCOMPARE(
            missingFrame(
                rgb(control<Panel>(panelNamed(*w, ids::statistics::panel), ids::statistics::panel)
                        ->grab()),
                control<Shape>(panelNamed(*w, ids::statistics::panel), ids::statistics::frame),
                ratio),
            QString());
        // The five bands behind the grids, and the grids' cells, hold device pixels.
        QImage bands = canvasImage(w->width(), w->height(), ratio, QImage::Format_RGB32);
        paintFiveBands(bands, w->width(), w->height());
        const QImage shown = rgb(
            control<PaintBox>(panelNamed(*w, ids::statistics::panel), ids::statistics::background)
                ->grab());
        const QRect top(0, 0, int(w->width() * ratio), toDevice(3, ratio));
        QCOMPARE(firstDifference(shown.copy(top), bands.copy(top)), QString());
        if (ratio == 2.0)
            QVERIFY(mixedBlocks(rgb(control<StringGrid>(panelNamed(*w, ids::statistics::panel),
                                                        ids::statistics::emotionalDays)
                                        ->grab())) > 50);
    }
};

QTEST_MAIN(HiDpiTest)
#include "test_hidpi.moc"
