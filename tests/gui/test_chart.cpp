// SPDX-License-Identifier: GPL-3.0-or-later
// The chart: the picture drawn around the reference day, its labels, and moving that day by
// the buttons, the date chooser and the animation.
#include <QtTest>

#include "chart/chart_drawing.h"
#include "guitest.h"
#include "toolkit/colors.h"

using namespace ondulis;
using namespace ondulis::test;

namespace {

const DateTime kNow = fromCivil(2013, 3, 5, 14, 0, 0); // the fixed clock: start-up day 05/03/2013

// Fills three date fields from the calendar day of t. The numbers go in without padding, so June
// becomes "6". Callers pass year, month, day, which for person 1 means maskEdit3, 2, 1 and for
// person 2 maskEdit4, 5, 6: the field numbers run in opposite directions, so a swap is easy to
// miss.
void setDate(QLineEdit* year, QLineEdit* month, QLineEdit* day, DateTime t) {
    const Ymd d = decodeDate(t);
    year->setText(QString::number(d.year));
    month->setText(QString::number(d.month));
    day->setText(QString::number(d.day));
}

// A window past start-up with the given persons, the chart opened from the tray menu.
struct ChartWindow {
    // Owns the window that w points into, so it has to live as long as w is used.
    WindowFixture fx{QString(), kNow};
    // Borrowed from fx.window; a further fx.startWindow() would make this pointer stale.
    MainWindow* w = nullptr;

    explicit ChartWindow(DateTime birthday1, DateTime reference = kNow, bool compare = false,
                         DateTime birthday2 = 0) {
        fx.startWindow();
        w = fx.window.get();
        // No settings load and no banner: the test sets the fields itself.
        control<Timer>(*w, ids::banner::settingsLoadTimer)->setEnabled(false);
        control<Timer>(*w, ids::window::fadeTimer)->setEnabled(false);
        control<Edit>(panelNamed(*w, ids::setup::panel), ids::setup::person1Name)
            ->setText(QStringLiteral("Ann"));
        control<Edit>(panelNamed(*w, ids::setup::panel), ids::setup::person2Name)
            ->setText(QStringLiteral("Bob"));
        setDate(control<Edit>(panelNamed(*w, ids::setup::panel), ids::setup::person1Year),
                control<Edit>(panelNamed(*w, ids::setup::panel), ids::setup::person1Month),
                control<Edit>(panelNamed(*w, ids::setup::panel), ids::setup::person1Day),
                birthday1);
        control<QCheckBox>(panelNamed(*w, ids::setup::panel), ids::setup::compareBox)
            ->setChecked(compare);
        if (compare)
            setDate(control<Edit>(panelNamed(*w, ids::setup::panel), ids::setup::person2Year),
                    control<Edit>(panelNamed(*w, ids::setup::panel), ids::setup::person2Month),
                    control<Edit>(panelNamed(*w, ids::setup::panel), ids::setup::person2Day),
                    birthday2);
        w->state().chartDay = reference;
        trigger(*w, ids::tray::chartItem);
    }
    QImage picture() const { return w->sharedPicture() ? *w->sharedPicture() : QImage(); }
    void click(QWidget* label) { QTest::mouseClick(label, Qt::LeftButton); }
};

// Exact match, with no tolerance: a blended edge pixel does not count. A position outside the
// image gives an invalid colour and so matches nothing.
bool isColour(const QImage& img, int x, int y, const QColor& c) {
    return img.pixelColor(x, y) == c;
}

// Share of the pixels of a row (x0..x1) or a column (y0..y1) that have a colour.
double rowShare(const QImage& img, int y, int x0, int x1, const QColor& c) {
    // Both ends are included, so x0 = 30 and x1 = 780 look at 751 pixels. x1 must not be below x0,
    // since the count of pixels is the divisor.
    int n = 0;
    for (int x = x0; x <= x1; ++x)
        n += isColour(img, x, y, c);
    // The cast comes before the division; with integers a share below a full row would become 0.
    return double(n) / (x1 - x0 + 1);
}
// The same for a column, again with both ends included: 5..305 is 301 pixels.
double columnShare(const QImage& img, int x, int y0, int y1, const QColor& c) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        n += isColour(img, x, y, c);
    return double(n) / (y1 - y0 + 1);
}

// QRect::right() and bottom() are the last column and row inside the rectangle, hence the <= in
// both loops.
int countColour(const QImage& img, const QRect& r, const QColor& c) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += isColour(img, x, y, c);
    return n;
}

// Pixels of text ink (anti-aliased white on black) in r.
int countInk(const QImage& img, const QRect& r) {
    // The grey level decides, so a bright curve counts as ink too: pure green has a grey of 127,
    // above the limit of 96. Callers therefore pick rectangles outside the grid, to the left of it
    // or below it.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += qGray(img.pixel(x, y)) > 96;
    return n;
}

} // namespace

// Tests of the chart picture and of the ways to move its reference day. The class has no fields,
// so nothing carries over from one slot to the next; a slot with a matching _data slot runs once
// for each row added there.
class ChartTest : public QObject {
    Q_OBJECT
private slots:
    // the picture
    void curvePoints_data();
    void curvePoints();
    void gridLinesLieOnTheirRowsAndColumns();
    void referenceDayLineIsAquaAndTwoPixelsWide();
    void person2IsDrawnOverPerson1();
    void timeOfDayChangesNothing();
    void segmentIsARoundPenStroke_data();
    void segmentIsARoundPenStroke();
    void dateLabelsAlternateBetweenTwoRows();
    void labelsStandWhereTheirPointSizesPutThem();
    void labels_data();
    void labels();
    void legend_data();
    void legend();
    void drawingPassRunsOtherHandlers();
    // navigation
    void thirtyDaysForwardAndBackGiveTheSamePicture();
    void todayGoesBackToNow();
    void tenTicksForward();
    void directionTurnsAtOnce();
    void clickOnTheChartStopsButKeepsStopShown();
    void stopEndsTheAnimationAtTheNextTick();
    void chooserShowsTheCalendarDayNotTheReference();
    void chooserTakesTheDate_data();
    void chooserTakesTheDate();
    void badChooserEntryChangesNothing_data();
    void badChooserEntryChangesNothing();
    void damagedBirthdayLeavesTheChartAsItWas_data();
    void damagedBirthdayLeavesTheChartAsItWas();
    void damagedBirthdayKeepsTheChartClosed();
    void referenceSurvivesClosingDuringAnAnimation();
    void trayGraphicKeepsARunningAnimation();
    void graphicDoesNothingWhileTheSetupIsOpen();
};

// ---- the picture ----

void ChartTest::curvePoints_data() {
    // Negative means born before the reference day: -7 puts the reference day at phase 7 of the
    // curves.
    QTest::addColumn<int>("birthdayFromReference"); // days
    // A day d from the reference lies at x = 405 + 25 * d, a power p at y = 305 - 3 * p. One day
    // later at power 61 is therefore 430, 122.
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<QColor>("colour");

    // Birthday on the reference day: all four curves pass (405, 155); intuitive is drawn last.
    QTest::newRow("birthday on the reference day: curves meet at 405,155, intuitive on top")
        << 0 << QPoint(405, 155) << colors::Fuchsia;
    // A 28-day wave around 50 gives 50 + 50 * sin(2 * pi / 28) = 61.1 after one day, drawn as 61:
    // 305 - 183 = 122.
    QTest::newRow("a day later emotional is at 61") << 0 << QPoint(430, 122) << colors::Red;
    QTest::newRow("a day later physical is at 63") << 0 << QPoint(430, 116) << colors::Lime;
    QTest::newRow("a day later intuitive is at 58") << 0 << QPoint(430, 131) << colors::Fuchsia;
    // The day before mirrors the day after around 50: emotional 61 becomes 39, so y is 305 - 117 =
    // 188.
    QTest::newRow("a day before emotional is at 39") << 0 << QPoint(380, 188) << colors::Red;
    QTest::newRow("a day before intellectual is at 41") << 0 << QPoint(380, 182) << colors::Yellow;
    QTest::newRow("a day before physical is at 37") << 0 << QPoint(380, 194) << colors::Lime;
    QTest::newRow("a day before intuitive is at 42") << 0 << QPoint(380, 179) << colors::Fuchsia;
    // A quarter of the 28 days is the crest: power 100, y = 305 - 300 = 5.
    QTest::newRow("emotional phase 7 lies on the top line") << -7 << QPoint(405, 5) << colors::Red;
    // x 755 is (755 - 405) / 25 = 14 days after the reference day, so phase 7 + 14 = 21, the
    // trough with power 0.
    QTest::newRow("emotional phase 21 lies on the bottom line")
        << -7 << QPoint(755, 305) << colors::Red;
    // Phase -7 is the same point of the wave as phase 21. A phase that was cut to 0 or made
    // positive would give power 50 or 100 here.
    QTest::newRow("a birthday after the reference day keeps the wave: phase -7 is power 0")
        << 7 << QPoint(405, 305) << colors::Red;
    // x 30 is day -15, the left edge of the grid. Emotional phase 13 lies one day before the half
    // wave at 14, so its power equals that of phase 1.
    QTest::newRow("the first day of the chart is drawn at x 30")
        << 0 << QPoint(30, 305 - 3 * 61) << colors::Red;
}

// Probes one pixel for its exact colour in a chart with one person, so no second set of curves can
// cover it. The probes at x 405 also show that curves are drawn after the aqua line of the
// reference day, which runs through the same column.
void ChartTest::curvePoints() {
    QFETCH(int, birthdayFromReference);
    QFETCH(QPoint, probe);
    QFETCH(QColor, colour);
    // Day -15 of a birthday on the reference day is emotional phase -15 = 13: power 61.
    ChartWindow c(kNow + birthdayFromReference);
    QCOMPARE(pixelHex(c.picture(), probe.x(), probe.y()), colour.name());
}

// Finds the grid by the absence of black instead of by white, because curves cross the lines in
// other colours. Rows stand 30 pixels apart (ten power points), columns 25 (one day).
void ChartTest::gridLinesLieOnTheirRowsAndColumns() {
    ChartWindow c(fromCivil(1980, 6, 15));
    const QImage img = c.picture();
    // Checked first: a pixel outside an image equals no colour, so the "no black" checks below
    // would also hold for an empty picture.
    QCOMPARE(img.size(), QSize(804, 340));
    // A grid line leaves no black pixel in its row or column (curves may lie over it); the rows
    // and columns half way between the lines stay mostly black.
    auto row = [&](int y) { return rowShare(img, y, 30, 780, colors::Black); };
    auto column = [&](int x) { return columnShare(img, x, 5, 305, colors::Black); };
    for (int m = 0; m <= 10; ++m) {
        const int y = 5 + 30 * m;
        QVERIFY2(row(y) == 0, qPrintable(QString::number(y)));
        // Halfway between two lines, for example row 20 between 5 and 35. The last line at 305 has
        // no interval after it. The 0.8 leaves room for the curves.
        if (m < 10) QVERIFY2(row(y + 15) > 0.8, qPrintable(QString::number(y + 15)));
    }
    // Rows 4 and 306 are just outside the outer lines, so these two checks pin the edges of the
    // grid and the one-pixel width of its border lines.
    QVERIFY(row(4) > 0.8);
    QVERIFY(row(306) > 0.8);
    for (int i = 0; i <= 30; ++i) {
        const int x = 30 + 25 * i;
        QVERIFY2(column(x) == 0, qPrintable(QString::number(x)));
        if (i < 30) QVERIFY2(column(x + 12) > 0.8, qPrintable(QString::number(x + 12)));
    }
    // The same for the left and right edges, at x 30 and 780.
    QVERIFY(column(29) > 0.8);
    QVERIFY(column(781) > 0.8);
    // The lines are white where no curve lies over them.
    for (int m = 1; m < 10; ++m)
        QVERIFY(rowShare(img, 5 + 30 * m, 30, 780, colors::White) > 0.8);
    // Column 15 is left out because x = 405 carries the aqua line of the reference day. The lower
    // limit leaves room for the curves that cross each column.
    for (int i = 0; i <= 30; ++i)
        if (i != 15) QVERIFY(columnShare(img, 30 + 25 * i, 5, 305, colors::White) > 0.6);
}

// The line must cover column 405 and exactly one neighbour; which side the second pixel falls on
// is left open.
void ChartTest::referenceDayLineIsAquaAndTwoPixelsWide() {
    ChartWindow c(fromCivil(1980, 6, 15));
    const QImage img = c.picture();
    QVERIFY(columnShare(img, 405, 5, 305, colors::Aqua) > 0.8);
    // Picks the neighbour that is aqua; if neither is, 406 is tried and the next check fails. The
    // count at the end then starts at the smaller of the two columns, 404 or 405, and takes two
    // columns over the full height of 340.
    const int beside = columnShare(img, 404, 5, 305, colors::Aqua) > 0.8 ? 404 : 406;
    QVERIFY(columnShare(img, beside, 5, 305, colors::Aqua) > 0.8);
    // Nothing else is aqua.
    QCOMPARE(countColour(img, img.rect(), colors::Aqua),
             countColour(img, QRect(std::min(beside, 405), 0, 2, 340), colors::Aqua));
}

// Relies on the two persons having separate palettes with the cycles in the same order, so index i
// names the same curve in Person1 and Person2.
void ChartTest::person2IsDrawnOverPerson1() {
    // The same birthday twice: person 2's curves cover person 1's pixel for pixel.
    const DateTime birthday = fromCivil(1980, 6, 15);
    ChartWindow c(birthday, kNow, true, birthday);
    const QImage img = c.picture();
    for (int i = 0; i < 4; ++i) {
        // A count of 0 for person 1 is meaningful only together with the check below, which shows
        // that curves were drawn at all.
        QCOMPARE(countColour(img, img.rect(), colors::Person1[i]), 0);
        QVERIFY(countColour(img, img.rect(), colors::Person2[i]) > 100);
    }
    // Two different persons: both are drawn.
    ChartWindow two(kNow, kNow, true, fromCivil(1975, 6, 2));
    // Here the birthdays differ, so the curves part and both palettes must appear. The rectangle
    // of the first picture can be reused because both charts have the same size.
    for (int i = 0; i < 4; ++i) {
        QVERIFY(countColour(two.picture(), img.rect(), colors::Person1[i]) > 100);
        QVERIFY(countColour(two.picture(), img.rect(), colors::Person2[i]) > 100);
    }
}

void ChartTest::timeOfDayChangesNothing() {
    const DateTime birthday = fromCivil(1980, 6, 15);
    ChartWindow c(birthday, fromCivil(2013, 3, 5, 0, 0, 0));
    const QImage midnight = c.picture();
    c.w->state().chartDay = fromCivil(2013, 3, 5, 23, 59, 59);
    panelOf<ChartPanel>(*c.w).drawChart();
    QCOMPARE(firstDifference(c.picture(), midnight), QString());
}

// The sample image is 36 by 60 pixels, and the first rows span 25 pixels across, the width of one
// day in the chart.
void ChartTest::segmentIsARoundPenStroke_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("a rising day") << QPoint(5, 40) << QPoint(30, 3);
    QTest::newRow("a falling day") << QPoint(5, 10) << QPoint(30, 51);
    QTest::newRow("a flat day") << QPoint(5, 20) << QPoint(30, 20);
    QTest::newRow("a gentle slope") << QPoint(5, 20) << QPoint(30, 22);
    QTest::newRow("drawn from right to left") << QPoint(30, 22) << QPoint(5, 40);
    QTest::newRow("vertical") << QPoint(12, 5) << QPoint(12, 30);
    // From and to are equal, so the segment has no direction: the case in which a division by its
    // length has to be avoided.
    QTest::newRow("a single point is a round dot") << QPoint(12, 12) << QPoint(12, 12);
    // Parts of the stroke fall on negative coordinates; they must be dropped, and the visible rest
    // must keep its shape.
    QTest::newRow("clipped at the top and the left edges") << QPoint(-3, 1) << QPoint(20, -1);
    QTest::newRow("clipped at the bottom and the right edges") << QPoint(20, 58) << QPoint(40, 60);
}

void ChartTest::segmentIsARoundPenStroke() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QImage actual(36, 60, QImage::Format_RGB32);
    actual.fill(Qt::black);
    chart::paintCurveSegment(actual, from, to, 3, colors::Lime);
    // The definition: every pixel whose centre lies within 1.5 of the segment.
    QImage expected(actual.size(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    const QPointF a(from), d(to - from);
    const double len2 = QPointF::dotProduct(d, d);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QPointF p(x, y);
            const double t =
                len2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0);
            const QPointF foot = a + t * d;
            const QPointF gap = p - foot;
            if (QPointF::dotProduct(gap, gap) <= 2.25 + 1e-9)
                expected.setPixelColor(x, y, colors::Lime);
        }
    QCOMPARE(firstDifference(actual, expected), QString());
}

void ChartTest::dateLabelsAlternateBetweenTwoRows() {
    const std::vector<chart::AxisLabel> texts = chart::dateLabels(fromCivil(2012, 12, 25), -45);
    QCOMPARE(int(texts.size()), 31);
    QCOMPARE(texts[0].text, QStringLiteral("10/12"));
    QCOMPARE(texts[0].topLeft, QPoint(15, 309));
    QCOMPARE(texts[1].topLeft, QPoint(40, 324));
    QCOMPARE(texts[15].text, QStringLiteral("25/12"));
    QCOMPARE(texts[15].topLeft, QPoint(390, 324));
    QCOMPARE(texts[22].text, QStringLiteral("01/01"));
    QCOMPARE(texts[30].text, QStringLiteral("09/01"));
    QCOMPARE(texts[30].topLeft, QPoint(765, 309));
    QCOMPARE(texts[0].pixels, 11);
    QCOMPARE(chart::valueLabels(-45).front().pixels, 13);
    QCOMPARE(chart::valueLabels(-45).front().topLeft, QPoint(2, -3));
    QCOMPARE(chart::valueLabels(-45).back().topLeft, QPoint(18, 291));

    // In the picture: the first label on the upper row, the second on the lower one, each with
    // nothing below or above it.
    ChartWindow c(fromCivil(1980, 6, 15), fromCivil(2012, 12, 25));
    const QImage img = c.picture();
    QVERIFY(countInk(img, QRect(15, 309, 24, 14)) > 0);
    QCOMPARE(countInk(img, QRect(15, 324, 24, 14)), 0);
    QVERIFY(countInk(img, QRect(40, 324, 24, 14)) > 0);
    QCOMPARE(countInk(img, QRect(52, 309, 12, 14)), 0);
}

// The labels' places were laid out for their point sizes: the value labels' digits centred on
// their grid lines, the date labels wider than a day, so that each row holds every other one.
void ChartTest::labelsStandWhereTheirPointSizesPutThem() {
    QImage img(chart::kWidth, chart::kHeight, QImage::Format_RGB32);
    chart::paintAxes(img, fromCivil(2012, 12, 25), chart::kOffset, false);
    // Left of the grid (x 30 on) only the value labels have ink.
    for (int power = 10; power <= 90; power += 10) {
        const int line = chart::powerY(power, chart::kOffset);
        int top = -1, bottom = -1;
        for (int y = line - 14; y <= line + 14; ++y)
            if (countInk(img, QRect(0, y, 29, 1)) > 0) {
                if (top < 0) top = y;
                bottom = y;
            }
        QVERIFY2(top >= 0, qPrintable(QString::number(power)));
        const double centre = (top + bottom) / 2.0;
        QVERIFY2(qAbs(centre - line) <= 1.0, qPrintable(QStringLiteral("%1: ink %2..%3, line %4")
                                                            .arg(power)
                                                            .arg(top)
                                                            .arg(bottom)
                                                            .arg(line)));
    }
    // The first date label on the upper row, below the grid: its ink runs past the next day's
    // column, but ends before the next label of its row.
    const int upperTop = chart::kOffset + 354;
    int left = -1, right = -1;
    for (int x = 0; x < 65; ++x)
        if (countInk(img, QRect(x, upperTop, 1, 14)) > 0) {
            if (left < 0) left = x;
            right = x;
        }
    QVERIFY(left >= 0);
    const int width = right - left + 1;
    QVERIFY2(width > 25 && width < 50, qPrintable(QString::number(width)));
}

void ChartTest::labels_data() {
    QTest::addColumn<bool>("compare");
    QTest::addColumn<DateTime>("reference");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("person1Names");
    QTest::addColumn<QString>("person2Names");
    QTest::addColumn<QString>("referenceDay");

    // The chart covers 15 days either way: 5 March 2013 minus 15 is 18 February, plus 15 is 20
    // March. Person 2's name labels are filled even without a comparison; legend() checks that
    // they are hidden then.
    QTest::newRow("one person: the title ends with the trimmed name, no names under person 1")
        << false << kNow << "Biorhythm from 18/02/2013 to 20/03/2013 of Ann Lee"
        << ""
        << "Bob"
        << "05/03/2013";
    QTest::newRow("two persons: ' and ' and the second trimmed name")
        << true << kNow << "Biorhythm from 18/02/2013 to 20/03/2013 of Ann Lee and Bob"
        << "Ann Lee"
        << "Bob"
        << "05/03/2013";
    // 25 December minus 15 is the 10th, plus 15 is 9 January, so the title needs the year on both
    // dates.
    QTest::newRow("a range across a year end shows both years")
        << false << fromCivil(2012, 12, 25, 8, 30, 0)
        << "Biorhythm from 10/12/2012 to 09/01/2013 of Ann Lee"
        << ""
        << "Bob"
        << "25/12/2012";
}

void ChartTest::labels() {
    QFETCH(bool, compare);
    QFETCH(DateTime, reference);
    QFETCH(QString, title);
    QFETCH(QString, person1Names);
    QFETCH(QString, person2Names);
    QFETCH(QString, referenceDay);
    ChartWindow c(fromCivil(1980, 6, 15), reference, compare, fromCivil(1975, 6, 2));
    control<Edit>(panelNamed(*c.w, ids::setup::panel), ids::setup::person1Name)
        ->setText(QStringLiteral("  Ann Lee \t"));
    control<Edit>(panelNamed(*c.w, ids::setup::panel), ids::setup::person2Name)
        ->setText(QStringLiteral(" Bob  "));
    panelOf<ChartPanel>(*c.w).drawChart();
    QCOMPARE(control<Label>(panelNamed(*c.w, ids::chart::panel), ids::chart::title)->text(), title);
    QCOMPARE(control<Label>(panelNamed(*c.w, ids::chart::panel), ids::chart::dayLabel)->text(),
             referenceDay);
    QCOMPARE(control<Label>(panelNamed(*c.w, ids::chart::panel), ids::chart::dayLabel)->pos(),
             QPoint(370, 36));
    QVERIFY(control<Label>(panelNamed(*c.w, ids::chart::panel), ids::chart::dayLabel)->width() >=
            control<Label>(panelNamed(*c.w, ids::chart::panel), ids::chart::dayLabel)
                ->sizeHint()
                .width());
    for (Label* l :
         {control<Label>(panelNamed(*c.w, ids::chart::panel), ids::chart::person1EmotionalName),
          control<Label>(panelNamed(*c.w, ids::chart::panel), ids::chart::person1IntellectualName),
          control<Label>(panelNamed(*c.w, ids::chart::panel), ids::chart::person1PhysicalName),
          control<Label>(panelNamed(*c.w, ids::chart::panel), ids::chart::person1IntuitiveName)})
        QCOMPARE(l->text(), person1Names);
    for (Label* l :
         {control<Label>(panelNamed(*c.w, ids::chart::panel), ids::chart::person2EmotionalName),
          control<Label>(panelNamed(*c.w, ids::chart::panel), ids::chart::person2IntellectualName),
          control<Label>(panelNamed(*c.w, ids::chart::panel), ids::chart::person2PhysicalName),
          control<Label>(panelNamed(*c.w, ids::chart::panel), ids::chart::person2IntuitiveName)})
        QCOMPARE(l->text(), person2Names);
}

// The number of lefts tells the test how many boxes are shown. With two persons the first four
// move 45 to the left, and each box of person 2 stands 92 to the right of person 1's for the same
// cycle: 90 of width and a gap of 2, for example 4 and 96.
void ChartTest::legend_data() {
    QTest::addColumn<bool>("compare");
    QTest::addColumn<QList<int>>("lefts"); // Labelemo1..4, then 5..8 when shown
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("height");
    QTest::newRow("one person: four boxes from 49")
        << false << QList<int>{49, 233, 487, 671} << 26 << 18;
    // The last box ends at 718 + 90 = 808, inside the window's width of 812.
    QTest::newRow("two persons: eight boxes from 4 to 718")
        << true << QList<int>{4, 188, 442, 626, 96, 280, 534, 718} << 22 << 28;
}

void ChartTest::legend() {
    QFETCH(bool, compare);
    QFETCH(QList<int>, lefts);
    QFETCH(int, top);
    QFETCH(int, height);
    ChartWindow c(fromCivil(1980, 6, 15), kNow, compare, fromCivil(1975, 6, 2));
    MainWindow& w = *c.w;
    const QList<Label*> boxes{
        control<Label>(panelNamed(w, ids::chart::panel), ids::chart::person1EmotionalLegend),
        control<Label>(panelNamed(w, ids::chart::panel), ids::chart::person1IntellectualLegend),
        control<Label>(panelNamed(w, ids::chart::panel), ids::chart::person1PhysicalLegend),
        control<Label>(panelNamed(w, ids::chart::panel), ids::chart::person1IntuitiveLegend),
        control<Label>(panelNamed(w, ids::chart::panel), ids::chart::person2EmotionalLegend),
        control<Label>(panelNamed(w, ids::chart::panel), ids::chart::person2IntellectualLegend),
        control<Label>(panelNamed(w, ids::chart::panel), ids::chart::person2PhysicalLegend),
        control<Label>(panelNamed(w, ids::chart::panel), ids::chart::person2IntuitiveLegend)};
    const QList<Label*> names{
        control<Label>(panelNamed(w, ids::chart::panel), ids::chart::person1EmotionalName),
        control<Label>(panelNamed(w, ids::chart::panel), ids::chart::person1IntellectualName),
        control<Label>(panelNamed(w, ids::chart::panel), ids::chart::person1PhysicalName),
        control<Label>(panelNamed(w, ids::chart::panel), ids::chart::person1IntuitiveName),
        control<Label>(panelNamed(w, ids::chart::panel), ids::chart::person2EmotionalName),
        control<Label>(panelNamed(w, ids::chart::panel), ids::chart::person2IntellectualName),
        control<Label>(panelNamed(w, ids::chart::panel), ids::chart::person2PhysicalName),
        control<Label>(panelNamed(w, ids::chart::panel), ids::chart::person2IntuitiveName)};
    for (int i = 0; i < 8; ++i) {
        const bool shown = i < lefts.size();
        QCOMPARE(boxes[i]->isHidden(), !shown);
        QCOMPARE(names[i]->isHidden(), !shown);
        if (!shown) continue;
        QCOMPARE(boxes[i]->x(), lefts[i]);
        QCOMPARE(names[i]->x(), lefts[i]);
        QCOMPARE(names[i]->y(), 34);
        // Person 2's boxes are always 22, 28.
        QCOMPARE(boxes[i]->geometry(),
                 i < 4 ? QRect(lefts[i], top, 90, height) : QRect(lefts[i], 22, 90, 28));
    }
    // The boxes are filled with their cycle's colour (left of the centred caption and name).
    const QImage shot = w.grab().toImage();
    for (int i = 0; i < lefts.size(); ++i) {
        const QRect box = boxes[i]->geometry();
        const QColor colour = i < 4 ? colors::Person1[i] : colors::Person2[i - 4];
        QCOMPARE(pixelHex(shot, box.left() + 1, box.bottom()), colour.name());
    }
    // The rest of the layout: window, panel, chart and the button row.
    QCOMPARE(w.size(), QSize(812, 430));
    QCOMPARE(control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::panel)->geometry(),
             QRect(0, 0, 812, 430));
    QCOMPARE(control<PaintBox>(panelNamed(w, ids::chart::panel), ids::chart::plot)->geometry(),
             QRect(4, 52, 804, 340));
    QCOMPARE(control<Shape>(panelNamed(w, ids::chart::panel), ids::chart::frame)->geometry(),
             QRect(1, 1, 810, 428));
    QCOMPARE(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::title)->geometry(),
             QRect(0, 2, 812, 22));
    for (QWidget* b :
         {control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::okButtonBox),
          control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::chooseDateButtonBox),
          control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::todayButtonBox),
          control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::back30ButtonBox),
          control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::forward30ButtonBox),
          control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::setupButtonBox),
          control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::statisticsButtonBox),
          control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::animateForwardButtonBox),
          control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::animateBackwardButtonBox),
          control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::stopAnimationButtonBox)})
        QCOMPARE(b->y(), 395);
    QVERIFY(!control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::panel)->isHidden());
    QVERIFY(control<Timer>(w, ids::window::fadeTimer)->enabled());
    QCOMPARE(w.fade().direction(), FadeDirection::In);
}

void ChartTest::drawingPassRunsOtherHandlers() {
    ChartWindow c(fromCivil(1980, 6, 15));
    MainWindow& w = *c.w;
    // "+ 30" runs inside the drawing's event pass: its drawing replaces the bitmap, and the
    // interrupted drawing carries on, on that bitmap, with the new day.
    QTimer::singleShot(
        0, &w, [&w] { press(panelNamed(w, ids::chart::panel), ids::chart::forward30Button); });
    panelOf<ChartPanel>(w).drawChart();
    QCOMPARE(w.state().chartDay, kNow + 30);
    QCOMPARE(w.holdsSharedPicture(), true);
    ChartWindow fresh(fromCivil(1980, 6, 15), kNow + 30);
    QCOMPARE(firstDifference(c.picture(), fresh.picture()), QString());

    // The end of a fade-out inside the pass closes the chart and releases the bitmap: the
    // drawing stops there instead of drawing on nothing.
    QTimer::singleShot(0, &w, [&w] { w.finishFadeOut(); });
    panelOf<ChartPanel>(w).drawChart();
    QVERIFY(!w.sharedPicture());
    QCOMPARE(w.holdsSharedPicture(), false);
    QVERIFY(control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::panel)->isHidden());
}

// ---- navigation ----

void ChartTest::thirtyDaysForwardAndBackGiveTheSamePicture() {
    ChartWindow c(fromCivil(1980, 6, 15));
    const QImage before = c.picture();
    c.click(control<Label>(panelNamed(*c.w, ids::chart::panel), ids::chart::forward30Button));
    QCOMPARE(c.w->state().chartDay, kNow + 30);
    QCOMPARE(control<Label>(panelNamed(*c.w, ids::chart::panel), ids::chart::dayLabel)->text(),
             QStringLiteral("04/04/2013"));
    QVERIFY(!firstDifference(c.picture(), before).isEmpty());
    c.click(control<Label>(panelNamed(*c.w, ids::chart::panel), ids::chart::back30Button));
    QCOMPARE(c.w->state().chartDay, kNow);
    QCOMPARE(firstDifference(c.picture(), before), QString());
    QCOMPARE(control<Label>(panelNamed(*c.w, ids::chart::panel), ids::chart::dayLabel)->text(),
             QStringLiteral("05/03/2013"));
}

void ChartTest::todayGoesBackToNow() {
    ChartWindow c(fromCivil(1980, 6, 15), fromCivil(2001, 1, 1));
    press(panelNamed(*c.w, ids::chart::panel), ids::chart::animateForwardButton);
    c.fx.clock = fromCivil(2013, 3, 6, 9, 15, 0);
    c.click(control<Label>(panelNamed(*c.w, ids::chart::panel), ids::chart::todayButton));
    QCOMPARE(c.w->state().chartDay, fromCivil(2013, 3, 6, 9, 15, 0));
    QCOMPARE(control<Label>(panelNamed(*c.w, ids::chart::panel), ids::chart::dayLabel)->text(),
             QStringLiteral("06/03/2013"));
    QCOMPARE(panelOf<ChartPanel>(*c.w).animation(), ChartAnimation::Stopped);
}

void ChartTest::tenTicksForward() {
    ChartWindow c(fromCivil(1980, 6, 15));
    MainWindow& w = *c.w;
    QVERIFY(control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::stopAnimationButtonBox)
                ->isHidden());
    c.click(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::animateForwardButton));
    QVERIFY(!control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::stopAnimationButtonBox)
                 ->isHidden());
    QVERIFY(
        control<Timer>(panelNamed(w, ids::chart::panel), ids::chart::animationTimer)->enabled());
    QCOMPARE(
        control<Timer>(panelNamed(w, ids::chart::panel), ids::chart::animationTimer)->interval(),
        30);
    // Ticks run by hand: each one switches its timer off first, so no other tick slips in.
    for (int i = 0; i < 10; ++i) {
        fire(panelNamed(w, ids::chart::panel), ids::chart::animationTimer);
        QVERIFY(control<Timer>(panelNamed(w, ids::chart::panel), ids::chart::animationTimer)
                    ->enabled());
    }
    QCOMPARE(w.state().chartDay, kNow + 10);
    QCOMPARE(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::title)->text(),
             QStringLiteral("Biorhythm from 28/02/2013 to 30/03/2013 of Ann"));
    // Copied first: the timer is on again and would move on while another window opens.
    const QImage afterTicks = c.picture();
    ChartWindow fresh(fromCivil(1980, 6, 15), kNow + 10);
    QCOMPARE(firstDifference(afterTicks, fresh.picture()), QString());
}

void ChartTest::directionTurnsAtOnce() {
    ChartWindow c(fromCivil(1980, 6, 15));
    MainWindow& w = *c.w;
    c.click(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::animateForwardButton));
    fire(panelNamed(w, ids::chart::panel), ids::chart::animationTimer);
    QCOMPARE(w.state().chartDay, kNow + 1);
    c.click(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::animateBackwardButton));
    fire(panelNamed(w, ids::chart::panel), ids::chart::animationTimer);
    QCOMPARE(w.state().chartDay, kNow);
    fire(panelNamed(w, ids::chart::panel), ids::chart::animationTimer);
    QCOMPARE(w.state().chartDay, kNow - 1);
    c.click(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::animateForwardButton));
    fire(panelNamed(w, ids::chart::panel), ids::chart::animationTimer);
    QCOMPARE(w.state().chartDay, kNow);
    // The real timer runs it on.
    QTRY_VERIFY(w.state().chartDay >= kNow + 3);
    c.click(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::stopAnimationButton));
}

void ChartTest::clickOnTheChartStopsButKeepsStopShown() {
    ChartWindow c(fromCivil(1980, 6, 15));
    MainWindow& w = *c.w;
    c.click(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::animateForwardButton));
    fire(panelNamed(w, ids::chart::panel), ids::chart::animationTimer);
    c.click(control<PaintBox>(panelNamed(w, ids::chart::panel), ids::chart::plot));
    QCOMPARE(panelOf<ChartPanel>(w).animation(), ChartAnimation::Stopped);
    const DateTime stoppedAt = w.state().chartDay;
    fire(panelNamed(w, ids::chart::panel), ids::chart::animationTimer);
    QCOMPARE(w.state().chartDay, stoppedAt);
    QVERIFY(
        !control<Timer>(panelNamed(w, ids::chart::panel), ids::chart::animationTimer)->enabled());
    QVERIFY(!control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::stopAnimationButtonBox)
                 ->isHidden());
    // Clicking "stop" afterwards only hides it.
    c.click(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::stopAnimationButton));
    QVERIFY(control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::stopAnimationButtonBox)
                ->isHidden());
    QCOMPARE(w.state().chartDay, stoppedAt);
}

void ChartTest::stopEndsTheAnimationAtTheNextTick() {
    ChartWindow c(fromCivil(1980, 6, 15));
    MainWindow& w = *c.w;
    c.click(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::animateBackwardButton));
    fire(panelNamed(w, ids::chart::panel), ids::chart::animationTimer);
    QCOMPARE(w.state().chartDay, kNow - 1);
    c.click(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::stopAnimationButton));
    QVERIFY(control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::stopAnimationButtonBox)
                ->isHidden());
    QVERIFY(control<Timer>(panelNamed(w, ids::chart::panel), ids::chart::animationTimer)
                ->enabled()); // left on for one last tick
    QTRY_VERIFY(
        !control<Timer>(panelNamed(w, ids::chart::panel), ids::chart::animationTimer)->enabled());
    QCOMPARE(w.state().chartDay, kNow - 1);
    // "+ 30" stops a run too, without hiding "stop".
    c.click(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::animateForwardButton));
    c.click(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::forward30Button));
    QCOMPARE(panelOf<ChartPanel>(w).animation(), ChartAnimation::Stopped);
    QVERIFY(!control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::stopAnimationButtonBox)
                 ->isHidden());
}

void ChartTest::chooserShowsTheCalendarDayNotTheReference() {
    ChartWindow c(fromCivil(1980, 6, 15), fromCivil(2001, 7, 9));
    MainWindow& w = *c.w;
    c.click(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::animateForwardButton));
    c.click(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::chooseDateButton));
    QCOMPARE(panelOf<ChartPanel>(w).animation(), ChartAnimation::Stopped);
    QCOMPARE(
        control<Edit>(panelNamed(w, ids::dateChooser::panel), ids::dateChooser::yearEdit)->text(),
        QStringLiteral("2013"));
    QCOMPARE(
        control<Edit>(panelNamed(w, ids::dateChooser::panel), ids::dateChooser::monthEdit)->text(),
        QStringLiteral("03"));
    QCOMPARE(
        control<Edit>(panelNamed(w, ids::dateChooser::panel), ids::dateChooser::dayEdit)->text(),
        QStringLiteral("05"));
    QVERIFY(!control<Panel>(panelNamed(w, ids::dateChooser::panel), ids::dateChooser::panel)
                 ->isHidden());
    QCOMPARE(
        control<Panel>(panelNamed(w, ids::dateChooser::panel), ids::dateChooser::panel)->geometry(),
        QRect(277, 64, 258, 302));
    QCOMPARE(
        control<QCalendarWidget>(panelNamed(w, ids::dateChooser::panel), ids::dateChooser::calendar)
            ->x(),
        16);
    QCOMPARE(w.state().chartDay, fromCivil(2001, 7, 9));
}

void ChartTest::chooserTakesTheDate_data() {
    QTest::addColumn<bool>("byDoubleClick");
    QTest::newRow("a click fills the fields, OK for that Date takes them") << false;
    QTest::newRow("a double click on the calendar takes the date at once") << true;
}

void ChartTest::chooserTakesTheDate() {
    QFETCH(bool, byDoubleClick);
    ChartWindow c(fromCivil(1980, 6, 15));
    MainWindow& w = *c.w;
    c.click(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::chooseDateButton));
    c.click(
        control<Label>(panelNamed(w, ids::chart::panel),
                       ids::chart::animateForwardButton)); // the animation state is left as it is
    const QDate picked(2012, 12, 31);
    control<QCalendarWidget>(panelNamed(w, ids::dateChooser::panel), ids::dateChooser::calendar)
        ->setSelectedDate(picked);
    emit control<QCalendarWidget>(panelNamed(w, ids::dateChooser::panel),
                                  ids::dateChooser::calendar)
        ->clicked(picked);
    QCOMPARE(
        control<Edit>(panelNamed(w, ids::dateChooser::panel), ids::dateChooser::yearEdit)->text() +
            control<Edit>(panelNamed(w, ids::dateChooser::panel), ids::dateChooser::monthEdit)
                ->text() +
            control<Edit>(panelNamed(w, ids::dateChooser::panel), ids::dateChooser::dayEdit)
                ->text(),
        QStringLiteral("20121231"));
    if (byDoubleClick)
        emit control<QCalendarWidget>(panelNamed(w, ids::dateChooser::panel),
                                      ids::dateChooser::calendar)
            ->activated(picked);
    else
        c.click(control<Label>(panelNamed(w, ids::dateChooser::panel), ids::dateChooser::okButton));
    QVERIFY(control<Panel>(panelNamed(w, ids::dateChooser::panel), ids::dateChooser::panel)
                ->isHidden());
    QCOMPARE(w.state().chartDay, fromCivil(2012, 12, 31));
    QCOMPARE(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::dayLabel)->text(),
             QStringLiteral("31/12/2012"));
    QCOMPARE(panelOf<ChartPanel>(w).animation(), ChartAnimation::Forward);
    c.click(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::stopAnimationButton));
    // The calendar keeps the last pick for the next opening.
    c.click(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::chooseDateButton));
    QCOMPARE(
        control<Edit>(panelNamed(w, ids::dateChooser::panel), ids::dateChooser::dayEdit)->text(),
        QStringLiteral("31"));
}

void ChartTest::badChooserEntryChangesNothing_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("dayOfMonth");
    QTest::newRow("month 13") << "2013"
                              << "13"
                              << "05";
    QTest::newRow("a letter in the day") << "2013"
                                         << "03"
                                         << "o5";
    QTest::newRow("an empty year") << ""
                                   << "03"
                                   << "05";
    // 2013 is not a leap year, so the date fails although each number alone is in range.
    QTest::newRow("29 February of a common year") << "2013"
                                                  << "02"
                                                  << "29";
}

void ChartTest::badChooserEntryChangesNothing() {
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(QString, dayOfMonth);
    ChartWindow c(fromCivil(1980, 6, 15));
    MainWindow& w = *c.w;
    c.click(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::chooseDateButton));
    c.click(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::animateForwardButton));
    const QImage before = c.picture();
    control<Edit>(panelNamed(w, ids::dateChooser::panel), ids::dateChooser::yearEdit)
        ->setText(year);
    control<Edit>(panelNamed(w, ids::dateChooser::panel), ids::dateChooser::monthEdit)
        ->setText(month);
    control<Edit>(panelNamed(w, ids::dateChooser::panel), ids::dateChooser::dayEdit)
        ->setText(dayOfMonth);
    MessageBoxAnswerer answerer;
    c.click(control<Label>(panelNamed(w, ids::dateChooser::panel), ids::dateChooser::okButton));
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY(!answerer.texts[0].isEmpty());
    QVERIFY(control<Panel>(panelNamed(w, ids::dateChooser::panel), ids::dateChooser::panel)
                ->isHidden());
    QCOMPARE(w.state().chartDay, kNow);
    QCOMPARE(panelOf<ChartPanel>(w).animation(), ChartAnimation::Stopped);
    QCOMPARE(firstDifference(c.picture(), before), QString());
    QCOMPARE(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::dayLabel)->text(),
             QStringLiteral("05/03/2013"));
}

void ChartTest::damagedBirthdayLeavesTheChartAsItWas_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("action");
    QTest::newRow("+ 30") << ids::chart::panel << ids::chart::forward30Button;
    QTest::newRow("- 30") << ids::chart::panel << ids::chart::back30Button;
    QTest::newRow("Today") << ids::chart::panel << ids::chart::todayButton;
    QTest::newRow("a tick of the animation") << ids::chart::panel << ids::chart::animationTimer;
    QTest::newRow("OK for that Date") << ids::dateChooser::panel << ids::dateChooser::okButton;
}

void ChartTest::damagedBirthdayLeavesTheChartAsItWas() {
    QFETCH(QString, panel);
    QFETCH(QString, action);
    ChartWindow c(fromCivil(1980, 6, 15), fromCivil(2001, 7, 9), true, fromCivil(1975, 6, 2));
    MainWindow& w = *c.w;
    c.click(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::animateForwardButton));
    control<Timer>(panelNamed(w, ids::chart::panel), ids::chart::animationTimer)
        ->setEnabled(false); // the test runs the tick
    const QImage before = c.picture();
    const DateTime reference = w.state().chartDay;
    control<Edit>(panelNamed(w, ids::dateChooser::panel), ids::dateChooser::yearEdit)
        ->setText(QStringLiteral("2005"));
    control<Edit>(panelNamed(w, ids::dateChooser::panel), ids::dateChooser::monthEdit)
        ->setText(QStringLiteral("05"));
    control<Edit>(panelNamed(w, ids::dateChooser::panel), ids::dateChooser::dayEdit)
        ->setText(QStringLiteral("05"));
    // As if restored from a damaged settings file.
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Day)
        ->setText(QStringLiteral("3l"));
    MessageBoxAnswerer answerer;
    if (action == ids::chart::animationTimer)
        fire(panelNamed(w, panel), action);
    else
        press(panelNamed(w, panel), action);
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("\"3l\" is an invalid integer")});
    QCOMPARE(w.state().chartDay, reference);
    QCOMPARE(firstDifference(c.picture(), before), QString());
    QCOMPARE(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::dayLabel)->text(),
             QStringLiteral("09/07/2001"));
    QCOMPARE(panelOf<ChartPanel>(w).animation(), ChartAnimation::Stopped);
    QVERIFY(
        !control<Timer>(panelNamed(w, ids::chart::panel), ids::chart::animationTimer)->enabled());
}

void ChartTest::damagedBirthdayKeepsTheChartClosed() {
    WindowFixture fx(QString(), kNow);
    fx.startWindow();
    MainWindow& w = *fx.window;
    control<Timer>(w, ids::banner::settingsLoadTimer)->setEnabled(false);
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Day)
        ->setText(QStringLiteral("30"));
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Month)
        ->setText(QStringLiteral("2")); // 30 February
    QTRY_COMPARE(w.fade().alphaBlendValue(), 255);
    MessageBoxAnswerer answerer;
    trigger(w, ids::tray::chartItem);
    QCOMPARE(answerer.texts.size(), 1);
    // No fade-in starts: the window stays invisible.
    QCOMPARE(w.fade().alphaBlendValue(), 0);
    QVERIFY(!control<Timer>(w, ids::window::fadeTimer)->enabled());
    QCOMPARE(w.holdsSharedPicture(), false);
}

void ChartTest::referenceSurvivesClosingDuringAnAnimation() {
    ChartWindow c(fromCivil(1980, 6, 15));
    MainWindow& w = *c.w;
    c.click(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::animateForwardButton));
    QTRY_VERIFY(w.state().chartDay >= kNow + 2);
    c.click(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::okButton));
    QTRY_VERIFY(!w.isVisible());
    QCOMPARE(panelOf<ChartPanel>(w).animation(), ChartAnimation::Stopped);
    QCOMPARE(w.holdsSharedPicture(), false);
    QVERIFY(!w.sharedPicture());
    QTRY_VERIFY(
        !control<Timer>(panelNamed(w, ids::chart::panel), ids::chart::animationTimer)->enabled());
    const DateTime stoppedAt = w.state().chartDay;
    trigger(w, ids::tray::chartItem);
    QCOMPARE(w.state().chartDay, stoppedAt);
    QCOMPARE(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::dayLabel)->text(),
             QString::fromStdString(formatDate(stoppedAt)));
    QVERIFY(!control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::stopAnimationButtonBox)
                 ->isHidden());
    QTRY_COMPARE(w.fade().alphaBlendValue(), 255);
}

// "Graphic" from the tray shows the chart again; only a stop ends a running animation.
void ChartTest::trayGraphicKeepsARunningAnimation() {
    ChartWindow c(fromCivil(1980, 6, 15));
    MainWindow& w = *c.w;
    QTRY_COMPARE(w.fade().alphaBlendValue(), 255);
    c.click(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::animateForwardButton));
    QTRY_VERIFY(w.state().chartDay >= kNow + 2);
    trigger(w, ids::tray::chartItem);
    QCOMPARE(panelOf<ChartPanel>(w).animation(), ChartAnimation::Forward);
    QVERIFY(!control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::stopAnimationButtonBox)
                 ->isHidden());
    const DateTime shownAgainAt = w.state().chartDay;
    QTRY_VERIFY(w.state().chartDay >= shownAgainAt + 2);
    QVERIFY(!control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::panel)->isHidden());
    QTRY_COMPARE(w.fade().alphaBlendValue(), 255);
    QCOMPARE(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::dayLabel)->text(),
             QString::fromStdString(formatDate(w.state().chartDay)));
    c.click(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::stopAnimationButton));
    QTRY_VERIFY(
        !control<Timer>(panelNamed(w, ids::chart::panel), ids::chart::animationTimer)->enabled());
}

void ChartTest::graphicDoesNothingWhileTheSetupIsOpen() {
    ChartWindow c(fromCivil(1980, 6, 15));
    MainWindow& w = *c.w;
    c.click(control<Label>(panelNamed(w, ids::chart::panel), ids::chart::okButton));
    QTRY_VERIFY(!w.isVisible());
    // The setup's state and its icon animation.
    ShellTestAccess::setSetupOpen(w, true);
    control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(true);
    trigger(w, ids::tray::chartItem);
    press(panelNamed(w, ids::statistics::panel), ids::statistics::chartButton);
    QVERIFY(control<Panel>(panelNamed(w, ids::chart::panel), ids::chart::panel)->isHidden());
    QVERIFY(!control<Timer>(w, ids::window::fadeTimer)->enabled());
    QCOMPARE(w.shell().nextPanel(), PanelId::None);
    ShellTestAccess::setSetupOpen(w, false);
    control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
    // Otherwise "Graphic" fades out towards the chart.
    press(panelNamed(w, ids::statistics::panel), ids::statistics::chartButton);
    QCOMPARE(w.shell().nextPanel(), PanelId::Chart);
    QCOMPARE(w.fade().direction(), FadeDirection::Out);
}

// Supplies main() with an application object, which the widgets need, and runs the slots above.
QTEST_MAIN(ChartTest)
#include "test_chart.moc"
