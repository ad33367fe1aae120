// SPDX-License-Identifier: GPL-3.0-or-later
// The result grids' cells: gradients and text styles of the draw-cell handlers, the drawing
// order, and a grid that paints only the rows in view.
#include <QScrollBar>
#include <QTest>

#include "statistics/search.h"
#include "test_statistics_fixture.h"

using namespace ondulis;
using namespace ondulis::test;

namespace {

// The result grid of that objectName number (1..11, 13..16).
StringGrid* gridNumber(MainWindow* w, int number) {
    // The lists in the grids' number order, which has no 12.
    const int index = number < 12 ? number - 1 : number - 2;
    return control<StringGrid>(panelNamed(*w, ids::statistics::panel),
                               ids::statistics::lists[index]);
}

// Pixels of a cell whose three channels are all above (light) or all below (dark) a bound.
int countPixels(const QImage& image, const QRect& area, bool light) {
    int n = 0;
    // QRect's bottom() and right() are the last line and column inside it, hence the <=. An area
    // of QRect(0, 0, 89, 19) covers x 0 to 88 and y 0 to 18, which keeps the grid lines at x = 89
    // and y = 19 out of the count.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int lo = std::min({c.red(), c.green(), c.blue()});
            const int hi = std::max({c.red(), c.green(), c.blue()});
            // A saturated colour counts as neither light nor dark: yellow has lo = 0 and hi = 255.
            // That is how text can be told from the gradient behind it.
            if (light ? lo > 200 : hi < 80) ++n;
        }
    return n;
}

} // namespace

class TestStatisticsCells : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void gradients_data();
    void gradients();
    void textStyles_data();
    void textStyles();
    void textStandsOnTheGradient();
    void withoutACellPainterTheGridsOwnDrawingShows();
    void onlyTheRowsInViewArePainted();
    void scrollBarOnlyWhenNeeded_data();
    void scrollBarOnlyWhenNeeded();
    void currentRowAndTopRow();
    void editingAListKeepsItsOtherRows_data();
    void editingAListKeepsItsOtherRows();
    void everyGridsColours_data();
    void everyGridsColours();

private:
    std::unique_ptr<StatisticsWindow> s;
};

void TestStatisticsCells::init() {
    s = std::make_unique<StatisticsWindow>();
    trigger(*s->w, ids::tray::statisticsItem); // best days of 15/06/1980
}

void TestStatisticsCells::cleanup() {
    // Runs even when a check has failed and left the test early. Freeing the window here also
    // means that init() doesn't build a new one while the old one still exists.
    s.reset();
}

// Probes at x = 1, left of the centred text. Rows are 20 pixels, the last line of each
// (y = 19 for the title) being the grid line.
void TestStatisticsCells::gradients_data() {
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("current"); // row to make current first, 0 to leave it
    // Counted from the top of the rendered image: 0 to 19 is the title, 20 to 39 the first row in
    // view, 40 to 59 the second.
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("colour");
    QTest::newRow("Emotion title starts red") << 1 << 0 << 0 << "#ff0000";
    // Ten lines down, red is 255 + 10 * (0 - 255) / 20 = 255 - 127 = 128, or 0x80.
    QTest::newRow("Emotion title is half way to black at its middle") << 1 << 0 << 10 << "#800000";
    QTest::newRow("an Emotion row is red to black") << 1 << 0 << 20 << "#ff0000";
    QTest::newRow("the selected Emotion row starts dark red") << 1 << 2 << 40 << "#b70000";
    QTest::newRow("Emo+Intel title runs red to yellow, one step short")
        << 5 << 0 << 18 << "#ffe500";
    QTest::newRow("Emo+Intel rows start yellow") << 5 << 0 << 20 << "#ffff00";
    QTest::newRow("Phy+Intel rows run yellow to lime") << 8 << 0 << 50 << "#80ff00";
    // Green falls only from 255 to 128 here: 255 + 10 * (128 - 255) / 20 = 255 - 63 = 192, or
    // 0xc0.
    QTest::newRow("the selected Phy+Intel row runs yellow to green") << 8 << 2 << 50 << "#80c000";
    QTest::newRow("Em+Int+Intui title: first half red to yellow") << 13 << 0 << 9 << "#ffe500";
    QTest::newRow("Em+Int+Intui title: second half starts yellow") << 13 << 0 << 10 << "#ffff00";
    QTest::newRow("Em+Int+Intui title: second half ends near fuchsia")
        << 13 << 0 << 18 << "#ff33cc";
    // The first band is six lines high, so its last line has green at 255 * 5 / 6 = 212, or 0xd4.
    QTest::newRow("All together title: first band red to yellow") << 16 << 0 << 5 << "#ffd400";
    QTest::newRow("All together title: second band starts yellow") << 16 << 0 << 6 << "#ffff00";
    QTest::newRow("All together title: second band runs to lime") << 16 << 0 << 12 << "#92ff00";
    QTest::newRow("All together title: third band covers the rest from lime")
        << 16 << 0 << 13 << "#00ff00";
    // Five lines into the third band the change is 255 * 5 / 7 = 182 (0xb6), which leaves green at
    // 73 (0x49).
    QTest::newRow("All together title: third band ends near fuchsia") << 16 << 0 << 18 << "#b649b6";
    QTest::newRow("All together's selected first row starts aqua") << 16 << 0 << 20 << "#00ffff";
    // Truncation shows in the two channels that cross: red rises to 127 (0x7f) while green falls
    // to 128 (0x80).
    QTest::newRow("All together's rows run aqua to fuchsia") << 16 << 0 << 30 << "#7f80ff";
}

void TestStatisticsCells::gradients() {
    QFETCH(int, grid);
    QFETCH(int, current);
    QFETCH(int, y);
    QFETCH(QString, colour);
    StringGrid* g = gridNumber(s->w, grid);
    // setRow() may scroll, so the top row is put back to 1 afterwards. The probes rely on row 2
    // lying at y 40 to 59.
    if (current > 0) {
        g->setRow(current);
        g->setTopRow(1);
    }
    const QImage cells = g->renderCells();
    QCOMPARE(pixelHex(cells, 1, y), colour);
    // The grid lines come last, over the gradient.
    QCOMPARE(pixelHex(cells, 89, y), QStringLiteral("#c0c0c0"));
}

void TestStatisticsCells::textStyles_data() {
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("colour");
    // Held as ints because the state column is declared int, and a data row insists that each
    // value has its column's type.
    const int fixed = StringGrid::Fixed, selected = StringGrid::Selected,
              focused = StringGrid::Focused, normal = StringGrid::Normal;
    QTest::newRow("single-cycle titles are white bold italic")
        << 1 << 0 << fixed << true << true << "#ffffff";
    QTest::newRow("Emo+Intel title is black italic")
        << 5 << 0 << fixed << false << true << "#000000";
    QTest::newRow("Phys+Emo title is white italic")
        << 6 << 0 << fixed << false << true << "#ffffff";
    QTest::newRow("All together title is black italic")
        << 16 << 0 << fixed << false << true << "#000000";
    QTest::newRow("a selected row is white italic")
        << 1 << 3 << selected << false << true << "#ffffff";
    QTest::newRow("a focused row counts as selected")
        << 16 << 3 << focused << false << true << "#ffffff";
    QTest::newRow("Phy+Intel's selected row is black italic")
        << 8 << 3 << selected << false << true << "#000000";
    QTest::newRow("other rows are regular") << 16 << 3 << normal << false << false << "#ffffff";
    QTest::newRow("Emo+Intel's other rows are black")
        << 5 << 3 << normal << false << false << "#000000";
}

// The state is passed to the handler by hand, so the result doesn't depend on which row is current
// or in view.
void TestStatisticsCells::textStyles() {
    QFETCH(int, grid);
    QFETCH(int, row);
    QFETCH(int, state);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, colour);
    StringGrid* g = gridNumber(s->w, grid);
    QImage scratch(90, 20, QImage::Format_RGB32);
    // A reference to the grid's own canvas: what is set through it is what the handler finds, and
    // what the handler changes can be read back here.
    StringGrid::Canvas& c = g->canvas();
    c.image = &scratch;
    // A canvas left bold and italic by the cell before: each handler sets its own style.
    c.font = g->font();
    c.font.setBold(true);
    c.font.setItalic(true);
    c.style = TextStyle{};
    // Starts as the opposite of what is expected, so that the check for centred text passes only
    // if the handler sets it.
    c.style.centred = false;
    g->onDrawCell(0, row, QRect(0, 0, 90, 20), state);
    QCOMPARE(c.font.bold(), bold);
    QCOMPARE(c.font.italic(), italic);
    QCOMPARE(c.textColor.name(), colour);
    QVERIFY(c.style.centred);
    QVERIFY(!c.style.opaque);
    QVERIFY(!c.style.wordBreak);
    QVERIFY(!c.style.clipping);
    // The canvas belongs to the grid and outlives the local image, so it must not keep the
    // pointer.
    c.image = nullptr;
}

void TestStatisticsCells::textStandsOnTheGradient() {
    // White title text on red to black; black title text on red to yellow, where the
    // gradient itself has no dark pixel.
    const QRect title(0, 0, 89, 19);
    QVERIFY(countPixels(control<StringGrid>(panelNamed(*s->w, ids::statistics::panel),
                                            ids::statistics::emotionalDays)
                            ->renderCells(),
                        title, true) > 20);
    QVERIFY(countPixels(control<StringGrid>(panelNamed(*s->w, ids::statistics::panel),
                                            ids::statistics::emotionalIntellectualDays)
                            ->renderCells(),
                        title, false) > 20);
    // A row's date in white on aqua to fuchsia.
    QVERIFY(countPixels(control<StringGrid>(panelNamed(*s->w, ids::statistics::panel),
                                            ids::statistics::allCyclesDays)
                            ->renderCells(),
                        QRect(0, 40, 89, 19), true) > 20);
}

void TestStatisticsCells::withoutACellPainterTheGridsOwnDrawingShows() {
    StringGrid* g = control<StringGrid>(panelNamed(*s->w, ids::statistics::panel),
                                        ids::statistics::intellectualDays);
    g->onDrawCell = nullptr;
    const QImage cells = g->renderCells();
    QCOMPARE(pixelHex(cells, 1, 1), QStringLiteral("#f0f0f0"));
    QCOMPARE(pixelHex(cells, 1, 21), QStringLiteral("#ffffff"));
    // Its own text in black, left-aligned.
    QVERIFY(countPixels(cells, QRect(0, 20, 30, 19), false) > 10);
}

void TestStatisticsCells::onlyTheRowsInViewArePainted() {
    StringGrid* g = control<StringGrid>(panelNamed(*s->w, ids::statistics::panel),
                                        ids::statistics::physicalDays);
    QCOMPARE(g->rowCount(), 1907);
    QList<int> drawn;
    auto handler = g->onDrawCell;
    g->onDrawCell = [&](int col, int row, const QRect& rect, int state) {
        drawn << row;
        handler(col, row, rect, state);
    };
    g->setTopRow(1000);
    g->renderCells();
    QCOMPARE(drawn, QList<int>({0, 1000, 1001, 1002, 1003, 1004}));
    // The rows are strings, not widgets or items.
    StringGrid empty(
        control<Panel>(panelNamed(*s->w, ids::statistics::panel), ids::statistics::panel),
        QStringLiteral("empty"), QRect(0, 0, 107, 120), "title");
    QCOMPARE(g->findChildren<QObject*>().size(), empty.findChildren<QObject*>().size());
}

void TestStatisticsCells::scrollBarOnlyWhenNeeded_data() {
    QTest::addColumn<int>("dates");
    QTest::addColumn<bool>("bar");
    QTest::newRow("title only: no bar") << 0 << false;
    // The title and five rows take 6 * 20 = 120 pixels, the whole height; a sixth date would need
    // 140.
    QTest::newRow("five dates fill the grid exactly: no bar") << 5 << false;
    QTest::newRow("six dates: a bar") << 6 << true;
}

void TestStatisticsCells::scrollBarOnlyWhenNeeded() {
    QFETCH(int, dates);
    QFETCH(bool, bar);
    StringGrid* g = control<StringGrid>(panelNamed(*s->w, ids::statistics::panel),
                                        ids::statistics::allCyclesDays);
    g->setRowCount(1);
    for (int i = 0; i < dates; ++i)
        g->appendRow(QStringLiteral("0%1/01/2000").arg(i + 1));
    QTRY_COMPARE(g->verticalScrollBar()->isVisible(), bar);
    QCOMPARE(g->defaultRowHeight(), 20);
    QCOMPARE(g->cell(0), QStringLiteral("All together"));
}

void TestStatisticsCells::currentRowAndTopRow() {
    StringGrid* g = control<StringGrid>(panelNamed(*s->w, ids::statistics::panel),
                                        ids::statistics::emotionalDays);
    // Making a row current brings it into view; the top row can then move away from it.
    g->setRow(1566);
    QCOMPARE(g->topRow(), 1562);
    g->setTopRow(1);
    QCOMPARE(g->row(), 1566);
    QCOMPARE(g->topRow(), 1);
    g->setTopRow(5000);
    QCOMPARE(g->topRow(), 1562);
    // Keys move the current row.
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Home);
    QCOMPARE(g->row(), 1);
    QTest::keyClick(g, Qt::Key_Down);
    QCOMPARE(g->row(), 2);
    // A click picks the row under the mouse; the title row is never current.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(40, 70));
    QCOMPARE(g->row(), 3);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(40, 5));
    QCOMPARE(g->row(), 3);
}

// The start of each fill and its colour ten rows of pixels down (half way through a 20-pixel
// row: start + 10 * (end - start) / 20 per channel, truncated toward zero).
// The lists make their rows' texts on demand; a row set, added or cut by hand keeps the rest.
void TestStatisticsCells::editingAListKeepsItsOtherRows_data() {
    QTest::addColumn<QString>("edit");
    QTest::newRow("a cell set") << "set";
    QTest::newRow("a row appended") << "append";
    QTest::newRow("fewer rows") << "fewer";
    QTest::newRow("more rows") << "more";
}

void TestStatisticsCells::editingAListKeepsItsOtherRows() {
    QFETCH(QString, edit);
    StringGrid* g = gridNumber(s->w, 5);
    QStringList expected;
    for (int r = 0; r < g->rowCount(); ++r)
        expected << g->cell(r);
    QVERIFY(expected.size() > 10);
    const QString spoken = g->accessibleItemName(2);
    QCOMPARE(spoken, expected[2] + QStringLiteral(", emotional and intellectual, best"));
    const QString added = QStringLiteral("01/01/2001");
    if (edit == "set") {
        g->setCell(3, added);
        expected[3] = added;
    } else if (edit == "append") {
        g->appendRow(added);
        expected << added;
    } else if (edit == "fewer") {
        g->setRowCount(6);
        expected = expected.mid(0, 6);
    } else {
        g->setRowCount(static_cast<int>(expected.size()) + 2);
        expected << QString() << QString();
    }
    QCOMPARE(g->rowCount(), expected.size());
    for (int r = 0; r < g->rowCount(); ++r)
        QCOMPARE(g->cell(r), expected[r]);
    QCOMPARE(g->accessibleItemName(2), spoken);
}

// The start of each fill and its colour ten rows of pixels down (half way through a 20-pixel
// row: start + 10 * (end - start) / 20 per channel, truncated toward zero).
void TestStatisticsCells::everyGridsColours_data() {
    QTest::addColumn<int>("grid");
    QTest::addColumn<QColor>("title"); // the title fill's first colour
    QTest::addColumn<QColor>("selectedFrom");
    QTest::addColumn<QColor>("selectedTo");
    QTest::addColumn<QColor>("otherFrom");
    QTest::addColumn<QColor>("otherTo");
    const QColor red(0xFF, 0, 0), yellow(0xFF, 0xFF, 0), lime(0, 0xFF, 0), fuchsia(0xFF, 0, 0xFF),
        olive(0x80, 0x80, 0), green(0, 0x80, 0), purple(0x80, 0, 0x80), maroon(0x80, 0, 0),
        aqua(0, 0xFF, 0xFF), black(0, 0, 0), darkRed(0xB7, 0, 0);
    QTest::newRow("Emotion") << 1 << red << darkRed << black << red << black;
    QTest::newRow("Intellect") << 2 << yellow << olive << black << yellow << black;
    QTest::newRow("Physical") << 3 << lime << green << black << lime << black;
    QTest::newRow("Intuitive") << 4 << fuchsia << purple << black << fuchsia << black;
    QTest::newRow("Emo+Intel") << 5 << red << olive << red << yellow << red;
    QTest::newRow("Phys+Emo") << 6 << red << green << red << lime << red;
    QTest::newRow("Emo+Intui") << 7 << red << fuchsia << maroon << fuchsia << red;
    QTest::newRow("Phy+Intel") << 8 << lime << yellow << green << yellow << lime;
    QTest::newRow("Intel+Intui") << 9 << fuchsia << olive << fuchsia << yellow << fuchsia;
    QTest::newRow("Phys+Intui") << 10 << lime << fuchsia << green << fuchsia << lime;
    // From here on the selected and the other rows share one fill, so only the text style tells
    // them apart.
    QTest::newRow("Phy+Em+Int") << 11 << red << red << lime << red << lime;
    QTest::newRow("Em+Int+Intui") << 13 << red << red << purple << red << purple;
    QTest::newRow("Phy+Int+Intui") << 14 << yellow << yellow << purple << yellow << purple;
    QTest::newRow("Phy+Em+Intui") << 15 << fuchsia << fuchsia << lime << fuchsia << lime;
    QTest::newRow("All together") << 16 << red << aqua << fuchsia << aqua << fuchsia;
}

void TestStatisticsCells::everyGridsColours() {
    QFETCH(int, grid);
    QFETCH(QColor, title);
    QFETCH(QColor, selectedFrom);
    QFETCH(QColor, selectedTo);
    QFETCH(QColor, otherFrom);
    QFETCH(QColor, otherTo);
    // The division is done on the difference alone, and C++ truncates it toward zero. From dark
    // red to black this gives 183 - 91 = 92, or #5c0000; dividing after adding the start would
    // give 91.
    auto halfWay = [](const QColor& from, const QColor& to) {
        return QColor(from.red() + 10 * (to.red() - from.red()) / 20,
                      from.green() + 10 * (to.green() - from.green()) / 20,
                      from.blue() + 10 * (to.blue() - from.blue()) / 20)
            .name();
    };
    StringGrid* g = gridNumber(s->w, grid);
    // Row 1 is probed as the selected row and row 2 as the other; without a second date, y = 40
    // would lie below the last row.
    QVERIFY2(g->rowCount() >= 3, "two dates at least, one selected and one not");
    // The opening leaves the last date current, so the selection is moved to the row under the
    // title.
    g->setRow(1);
    g->setTopRow(1);
    const QImage cells = g->renderCells();
    QCOMPARE(pixelHex(cells, 1, 0), title.name());
    QCOMPARE(pixelHex(cells, 1, 20), selectedFrom.name());
    QCOMPARE(pixelHex(cells, 1, 30), halfWay(selectedFrom, selectedTo));
    QCOMPARE(pixelHex(cells, 1, 40), otherFrom.name());
    QCOMPARE(pixelHex(cells, 1, 50), halfWay(otherFrom, otherTo));
}

QTEST_MAIN(TestStatisticsCells)
#include "test_statistics_cells.moc"
