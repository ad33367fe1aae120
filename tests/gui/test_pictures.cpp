// SPDX-License-Identifier: GPL-3.0-or-later
// Where the tray pictures are found, the copy built into the program, and a first start whose
// pictures are missing.
#include <QPainter>
#include <QtTest>

#include "guitest.h"
#include "model/cycles.h"
#include "powers/today_report.h"
#include "resources/pictures.h"
#include "tray_access.h"

using namespace ondulis;
using namespace ondulis::test;

namespace {

// Checks the search for the picture folder on directory trees made in a temporary folder, then
// compares tray icons with reference images. The references are the .ico files beside the test
// program, Qt's own icon of a whole file, or the heart that stands in for a picture that cannot be
// read. Tests about absent pictures remove the fixture's icobio folder before they start the
// window, and the last one deletes a single file while an icon for it is already held.
const DateTime kToday = fromCivil(2013, 3, 5, 14, 0, 0);

// A file that cannot be opened gives an empty array, so a picture unreadable on one side differs
// from the other side's bytes.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The drawn heart goes through QIcon and back at 22 pixels, the same way the tray icons are read,
// so the two images can be compared exactly.
QImage heart() {
    return QIcon(QPixmap::fromImage(pictures::heartPicture(22))).pixmap(22).toImage();
}

QImage paintedAt(const QIcon& icon, int size, qreal ratio) {
    // The buffer is in device pixels and the rectangle painted below in logical ones: size 20 at
    // ratio 1.5 gives 30 by 30 pixels for a 20 by 20 rectangle.
    QImage image(QSize(size, size) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage has undefined contents; without the fill, two equal icons could compare as
    // different.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(0, 0, size, size));
    return image;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void lookupOrder_data();
    void lookupOrder();
    void builtInPicturesAreTheDrawnOnes();
    void trayFromTheBuiltInPictures();
    void firstSetupSavesWithoutPictures();
    void picturesReadWhenDrawnLookAsHeld_data();
    void picturesReadWhenDrawnLookAsHeld();
    void pictureGoneLaterDrawsTheHeart();
    void picturesHeldOnce();
    void iconsChangeOnlyWithTheirPicture();
};

void PicturesTest::lookupOrder_data() {
    // Folders that exist under <root>: prefix/bin/icobio (beside the program),
    // prefix/share/ondulis/icobio (relative to it), data/icobio (the configured one).
    QTest::addColumn<QStringList>("folders");
    // Relative to the temporary root, except for a path that starts with a colon, which is a Qt
    // resource and is compared as it stands.
    QTest::addColumn<QString>("expected");
    QTest::newRow("beside the program comes first")
        << QStringList{"prefix/bin/icobio", "prefix/share/ondulis/icobio", "data/icobio"}
        << QStringLiteral("prefix/bin/icobio/");
    QTest::newRow("then ../share/ondulis/icobio relative to the program")
        << QStringList{"prefix/share/ondulis/icobio", "data/icobio"}
        << QStringLiteral("prefix/share/ondulis/icobio/");
    QTest::newRow("then the configured data folder")
        << QStringList{"data/icobio"} << QStringLiteral("data/icobio/");
    // The "file:" prefix makes lookupOrder create an empty file of that name instead of a folder.
    QTest::newRow("a file named icobio beside the program is passed over")
        << QStringList{"file:prefix/bin/icobio", "data/icobio"} << QStringLiteral("data/icobio/");
    // The share folder is there but has no icobio inside, so the parent alone must not count as a
    // find.
    QTest::newRow("else the pictures built into the program")
        << QStringList{"prefix/share/ondulis"} << QStringLiteral(":/icobio/");
}

void PicturesTest::lookupOrder() {
    QFETCH(QStringList, folders);
    QFETCH(QString, expected);
    QTemporaryDir root;
    // The program's folder has to exist in each row, also because opening a file for writing does
    // not create its parent folders.
    QDir().mkpath(root.path() + QStringLiteral("/prefix/bin"));
    for (const QString& f : folders) {
        if (f.startsWith(QStringLiteral("file:"))) {
            QFile file(root.filePath(f.mid(5)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkpath(root.filePath(f)));
        }
    }
    // The program folder is passed with a trailing slash and the data folder without one, yet the
    // result must end in a slash in both cases.
    const QString found = resolvePictureFolder(root.path() + QStringLiteral("/prefix/bin/"),
                                               root.path() + QStringLiteral("/data/icobio"));
    QCOMPARE(found, expected.startsWith(':') ? expected : root.path() + '/' + expected);
}

void PicturesTest::builtInPicturesAreTheDrawnOnes() {
    const QString drawn = QCoreApplication::applicationDirPath() + QStringLiteral("/icobio/");
    const QStringList names = QDir(drawn).entryList({QStringLiteral("*.ico")}, QDir::Files);
    // The fixed count keeps the test from passing on two empty folders, whose lists would be
    // equal.
    QCOMPARE(names.size(), 48);
    // Both lists come sorted by name, so they compare directly. The resource side has no *.ico
    // filter, so a stray file there fails too.
    QCOMPARE(QDir(QStringLiteral(":/icobio")).entryList(QDir::Files), names);
    for (const QString& name : names)
        QVERIFY2(fileBytes(QStringLiteral(":/icobio/") + name) == fileBytes(drawn + name),
                 qPrintable(name));
}

void PicturesTest::trayFromTheBuiltInPictures() {
    WindowFixture fx(QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n"), kToday);
    QVERIFY(QDir(fx.folder.path() + QStringLiteral("/icobio")).removeRecursively());
    fx.startWindow();
    MainWindow& w = *fx.window;
    // A lone program: nothing beside it, no share folder, no installed data folder.
    w.state().pictureFolder =
        resolvePictureFolder(w.state().programFolder, fx.folder.path() + QStringLiteral("/none"));
    QCOMPARE(w.state().pictureFolder, QStringLiteral(":/icobio/"));
    MessageBoxAnswerer answers;
    fire(w, ids::banner::settingsLoadTimer);
    QCOMPARE(answers.texts, QStringList());
    const Powers p = powersOn(encodeDate(1980, 6, 15), kToday);
    const QString drawn = QCoreApplication::applicationDirPath() + QStringLiteral("/icobio/");
    TrayItem* icons[4] = {control<TrayItem>(w, ids::tray::emotionalIcon),
                          control<TrayItem>(w, ids::tray::intellectualIcon),
                          control<TrayItem>(w, ids::tray::physicalIcon),
                          control<TrayItem>(w, ids::tray::intuitiveIcon)};
    for (int i = 0; i < 4; ++i) {
        const QString file = drawn + QString::fromLatin1(pictures::kStems[i]) +
                             QString::number(level(p.value[i])) + QStringLiteral(".ico");
        QCOMPARE(icons[i]->icon().pixmap(24).toImage(), QIcon(file).pixmap(24).toImage());
    }
}

void PicturesTest::firstSetupSavesWithoutPictures() {
    WindowFixture fx(QString(), kToday);
    // The folder beside the program is there, so it is the one used, but it holds nothing.
    const QString icobio = fx.folder.path() + QStringLiteral("/icobio");
    QVERIFY(QDir(icobio).removeRecursively());
    QVERIFY(QDir().mkdir(icobio));
    fx.startWindow();
    MainWindow& w = *fx.window;
    MessageBoxAnswerer answers;
    fire(w, ids::banner::settingsLoadTimer); // no settings: the birthday setup opens and the icons
                                             // animate
    QTRY_VERIFY(!control<Timer>(w, ids::window::fadeTimer)->enabled());
    QVERIFY(control<Timer>(w, ids::tray::iconAnimationTimer)->enabled());
    QTRY_COMPARE(answers.texts.size(), 1);
    QVERIFY2(answers.texts[0].startsWith(QStringLiteral("Cannot load the picture ") + icobio),
             qPrintable(answers.texts[0]));
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Name)
        ->setText(QStringLiteral("Ann"));
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Year)
        ->setText(QStringLiteral("1980"));
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Month)
        ->setText(QStringLiteral("06"));
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Day)
        ->setText(QStringLiteral("15"));
    press(panelNamed(w, ids::setup::panel), ids::setup::okButton);
    QCOMPARE(answers.texts.size(), 1); // reported once, never as a date error
    QCOMPARE(w.state().reportComputed, 1);
    QVERIFY(!control<Timer>(w, ids::tray::iconAnimationTimer)->enabled());
    QVERIFY2(fx.readSettings().startsWith(QStringLiteral("Ann;1980;06;15;")),
             qPrintable(fx.readSettings()));
    for (TrayItem* icon : {control<TrayItem>(w, ids::tray::emotionalIcon),
                           control<TrayItem>(w, ids::tray::intellectualIcon),
                           control<TrayItem>(w, ids::tray::physicalIcon),
                           control<TrayItem>(w, ids::tray::intuitiveIcon)})
        QCOMPARE(icon->icon().pixmap(22).toImage(), heart());
    QVERIFY(control<TrayItem>(w, ids::tray::emotionalIcon)
                ->toolTip()
                .startsWith(QStringLiteral("Hello Ann. Today you have ")));
}

// The tray's pictures are read from their files whenever they are drawn; every size, scale and
// way of drawing gives what Qt's icon of the whole file, held in memory, gives: exact sizes and
// scaled ones.
void PicturesTest::picturesReadWhenDrawnLookAsHeld_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("ratio");
    // Three ratios times ten sizes make 30 rows. Odd sizes matter at 1.5: 23 logical pixels become
    // 34.5, which has to be rounded the same way on both sides.
    for (const qreal ratio : {1.0, 1.5, 2.0})
        for (const int size : {16, 20, 22, 23, 24, 32, 40, 48, 64, 96})
            QTest::addRow("%d px at %.1f", size, ratio) << size << ratio;
}

void PicturesTest::picturesReadWhenDrawnLookAsHeld() {
    QFETCH(int, size);
    QFETCH(qreal, ratio);
    WindowFixture fx(QString(), kToday);
    fx.startWindow();
    const QIcon drawn = TrayIconsTestAccess::picture(fx.window->tray(), QStringLiteral("phy7"));
    const QIcon held = QIcon(fx.window->state().pictureFolder + QStringLiteral("phy7.ico"));
    QCOMPARE(drawn.availableSizes(), held.availableSizes());
    QCOMPARE(drawn.actualSize(QSize(size, size)), held.actualSize(QSize(size, size)));
    const QPixmap drawnPixmap = drawn.pixmap(QSize(size, size), ratio);
    const QPixmap heldPixmap = held.pixmap(QSize(size, size), ratio);
    QCOMPARE(drawnPixmap.devicePixelRatio(), heldPixmap.devicePixelRatio());
    QCOMPARE(drawnPixmap.toImage(), heldPixmap.toImage());
    QCOMPARE(paintedAt(drawn, size, ratio), paintedAt(held, size, ratio));
}

void PicturesTest::pictureGoneLaterDrawsTheHeart() {
    WindowFixture fx(QString(), kToday);
    fx.startWindow();
    const QString path = fx.window->state().pictureFolder + QStringLiteral("emo3.ico");
    const QIcon icon = TrayIconsTestAccess::picture(fx.window->tray(), QStringLiteral("emo3"));
    QCOMPARE(icon.pixmap(22).toImage(), QIcon(path).pixmap(22).toImage());
    QVERIFY(QFile::remove(path));
    QCOMPARE(icon.pixmap(22).toImage(), heart());
}

// A picture asked for again, drawn again or read again by a StatusNotifier tray is the same
// icon handing out the same pixmaps: nothing is decoded twice, nothing piles up in Qt's caches.
void PicturesTest::picturesHeldOnce() {
    WindowFixture fx(QString(), kToday);
    fx.startWindow();
    const QIcon first = TrayIconsTestAccess::picture(fx.window->tray(), QStringLiteral("phy7"));
    const QIcon again = TrayIconsTestAccess::picture(fx.window->tray(), QStringLiteral("phy7"));
    QCOMPARE(again.cacheKey(), first.cacheKey());
    for (const int size : {16, 20, 22, 24, 32, 48, 64}) {
        const QPixmap drawn = first.pixmap(size);
        QCOMPARE(drawn.size(), QSize(size, size));
        QCOMPARE(again.pixmap(size).cacheKey(), drawn.cacheKey());
    }
    QVERIFY(TrayIconsTestAccess::picture(fx.window->tray(), QStringLiteral("phy8")).cacheKey() !=
            first.cacheKey());
}

// Every change of an icon repaints its tray window (an X round trip each on XEmbed trays, a
// NewIcon read on StatusNotifier ones): a frame changes each icon once, the same picture none.
void PicturesTest::iconsChangeOnlyWithTheirPicture() {
    WindowFixture fx(QString(), kToday);
    fx.startWindow();
    MainWindow& w = *fx.window;
    std::array<int, 4> changes{};
    for (int i = 0; i < 4; ++i)
        connect(control<TrayItem>(w, ids::tray::icons[i]), &TrayItem::iconChanged, &w,
                [&changes, i] { ++changes[std::size_t(i)]; });
    const auto frame = [&w](int level) {
        TrayIconsTestAccess::setNextAnimationLevel(w.tray(), level);
        fire(w, ids::tray::iconAnimationTimer);
        control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
    };
    frame(3);
    QCOMPARE(changes, (std::array<int, 4>{1, 1, 1, 1}));
    frame(3); // the same frame again
    frame(3);
    QCOMPARE(changes, (std::array<int, 4>{1, 1, 1, 1}));
    frame(4);
    QCOMPARE(changes, (std::array<int, 4>{2, 2, 2, 2}));
    TodayReport today;
    today.person1 = w.state().report.person1;
    w.tray().showReport(today, w.settings().oneIcon());
    const std::array<int, 4> shown = changes;
    w.tray().showReport(today, w.settings().oneIcon()); // today's pictures again
    QCOMPARE(changes, shown);
}

QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"
