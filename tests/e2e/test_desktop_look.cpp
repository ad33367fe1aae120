// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on scaled screens and under a dark desktop theme: today's power and the chart
// are drawn at the screen's resolution with whole white frames, and a dark theme changes none
// of their pixels.
#include <QtTest>
#include <cmath>

#include "harness.h"

using namespace ondulis::e2e;

namespace {

const QString kSettings = QStringLiteral("Ann;2013;03;05;Other Name\"1900;12;31;0;0;1\n");
const QString kStart = QStringLiteral("@2013-03-05 14:00:00");

int device(int logical, double ratio) {
    return int(std::floor(logical * ratio + 0.5));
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

// Non-white pixels of the one-pixel white frame drawn 1 logical pixel inside a panel of the
// given logical size, per side; empty when the frame is whole.
QString missingFrame(const QImage& shown, const QSize& logical, double ratio) {
    const int left = device(1, ratio), top = device(1, ratio);
    const int right = device(logical.width() - 2, ratio);
    const int bottom = device(logical.height() - 2, ratio);
    QStringList missing;
    auto side = [&](const char* name, int x0, int y0, int dx, int dy, int n) {
        int bad = 0;
        for (int i = 0; i < n; ++i)
            bad += (shown.pixel(x0 + i * dx, y0 + i * dy) & 0xFFFFFF) != 0xFFFFFF;
        if (bad) missing << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(bad);
    };
    side("top", left, top, 1, 0, right - left + 1);
    side("bottom", left, bottom, 1, 0, right - left + 1);
    side("left", left, top, 0, 1, bottom - top + 1);
    side("right", right, top, 0, 1, bottom - top + 1);
    return missing.join(QStringLiteral(", "));
}

struct Shown {
    QImage today;
    QImage chart;
    QImage setup;
};

// Today's power, the chart and the birthday setup, opened from the tray menu one after the
// other, as they show when faded in.
Shown showPanels(Program& program, double ratio) {
    Shown s;
    const QSize today(device(655, ratio), device(284, ratio));
    const QSize chart(device(812, ratio), device(430, ratio));
    if (!QTest::qWaitFor([] { return trayIcons().size() == 4; }, 20000)) return s;
    if (!QTest::qWaitFor([] { return programWindows().isEmpty(); }, 10000)) return s;
    XWindow w;
    if (!chooseTrayMenuItem(QStringLiteral("Today's power"))) return s;
    if (!QTest::qWaitFor([&] { return shownWindow(today, &w); }, 10000)) return s;
    s.today = settledGrab(program, w);
    if (!chooseTrayMenuItem(QStringLiteral("Graphic"))) return s;
    if (!QTest::qWaitFor([&] { return shownWindow(chart, &w); }, 10000)) return s;
    s.chart = settledGrab(program, w);
    if (!chooseTrayMenuItem(QStringLiteral("Setup birthdays"))) return s;
    if (!QTest::qWaitFor([&] { return shownWindow(QSize(238, 314), &w); }, 10000)) return s;
    s.setup = settledGrab(program, w);
    return s;
}

QProcessEnvironment environment(const QStringList& variables) {
    QProcessEnvironment env;
    for (const QString& v : variables)
        env.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
    return env;
}

QString firstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return QStringLiteral("sizes %1x%2 and %3x%4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                return QStringLiteral("%1,%2: %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(colourName(a.pixel(x, y)), colourName(b.pixel(x, y)));
    return QString();
}

} // namespace

class DesktopLookTest : public QObject {
    Q_OBJECT
    QTemporaryDir qt6ctConfig;

private slots:
    void initTestCase() {
        // qt6ct's own settings: the "darker" scheme it ships, a 16-point bold serif font.
        QVERIFY(QDir().mkpath(qt6ctConfig.filePath(QStringLiteral("qt6ct"))));
        QFile conf(qt6ctConfig.filePath(QStringLiteral("qt6ct/qt6ct.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                   "custom_palette=true\nstyle=Fusion\n"
                   "[Fonts]\ngeneral=\"DejaVu Serif,16,-1,5,75,0,0,0,0,0\"\n");
    }

    void scaledScreen_data() {
        QTest::addColumn<double>("ratio");
        QTest::newRow("scale 2") << 2.0;
        QTest::newRow("scale 1.5") << 1.5;
    }
    void scaledScreen() {
        QFETCH(double, ratio);
        Program program(kSettings);
        program.start(kStart,
                      environment({QStringLiteral("QT_SCALE_FACTOR=") + QString::number(ratio)}));
        const Shown s = showPanels(program, ratio);
        QVERIFY(!s.today.isNull());
        QVERIFY(!s.chart.isNull());
        QCOMPARE(missingFrame(s.today, QSize(655, 284), ratio), QString());
        QCOMPARE(missingFrame(s.chart, QSize(812, 430), ratio), QString());
        if (ratio == 2.0) {
            // Drawn at the screen's resolution, not a half-size picture doubled: curve edges and
            // the digits' anti-aliased edges fall between device pixels.
            const QImage picture = s.chart.copy(QRect(8, 104, 1608, 680));
            QVERIFY2(mixedBlocks(picture) > 1000,
                     qPrintable(QString::number(mixedBlocks(picture))));
            QVERIFY(mixedBlocks(s.today) > 200);
        }
        const QStringList warnings = program.unexpectedWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    void darkThemeChangesNothing_data() {
        QTest::addColumn<QStringList>("theme");
        QTest::newRow("gtk3, Adwaita dark") << QStringList{
            QStringLiteral("QT_QPA_PLATFORMTHEME=gtk3"), QStringLiteral("GTK_THEME=Adwaita:dark")};
        QTest::newRow("qt6ct, darker colours and a large serif font")
            << QStringList{QStringLiteral("QT_QPA_PLATFORMTHEME=qt6ct"),
                           QStringLiteral("XDG_CONFIG_HOME=") + qt6ctConfig.path()};
    }
    void darkThemeChangesNothing() {
        QFETCH(QStringList, theme);
        Shown light, dark;
        {
            Program program(kSettings);
            program.start(kStart);
            light = showPanels(program, 1.0);
        }
        {
            Program program(kSettings);
            program.start(kStart, environment(theme));
            dark = showPanels(program, 1.0);
        }
        QVERIFY(!light.setup.isNull());
        QVERIFY(!dark.setup.isNull());
        QCOMPARE(firstDifference(dark.setup, light.setup), QString());
        QCOMPARE(firstDifference(dark.today, light.today), QString());
        QCOMPARE(firstDifference(dark.chart, light.chart), QString());
    }
};

QTEST_MAIN(DesktopLookTest)
#include "test_desktop_look.moc"
