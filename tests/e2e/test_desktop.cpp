// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a desktop of two monitors side by side (one X screen split with xrandr
// monitors, as a multi-head desktop presents it), and the titles its windows carry.
#include <QtTest>

#include "harness.h"

using namespace ondulis::e2e;

namespace {

const QSize kBanner(232, 40);

// Left: 800 × 1024 at the origin. Right: 481 × 601 at 800, 200, so its centre is offset in
// both directions and its odd sizes need the truncating division.
const QRect kLeftMonitor(0, 0, 800, 1024);
const QRect kRightMonitor(800, 200, 481, 601);

QString monitorSpec(const QRect& r) {
    // Millimetres do not matter here; one per pixel.
    return QStringLiteral("%1/%1x%2/%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

QString windowName(const QString& id) {
    const QString text = xprop(id, QStringLiteral("_NET_WM_NAME"));
    const qsizetype quote = text.indexOf('"');
    return quote < 0 ? QString() : text.mid(quote + 1).chopped(1);
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void bannerCentredOnThePointersMonitor_data();
    void bannerCentredOnThePointersMonitor();
    void messageBoxCarriesTheApplicationTitle_data();
    void messageBoxCarriesTheApplicationTitle();
};

void DesktopTest::initTestCase() {
    int status = -1;
    run(QStringLiteral("xrandr"),
        {QStringLiteral("--setmonitor"), QStringLiteral("left"), monitorSpec(kLeftMonitor),
         QStringLiteral("none")},
        &status);
    QCOMPARE(status, 0);
    run(QStringLiteral("xrandr"),
        {QStringLiteral("--setmonitor"), QStringLiteral("right"), monitorSpec(kRightMonitor),
         QStringLiteral("none")},
        &status);
    QCOMPARE(status, 0);
}

void DesktopTest::cleanupTestCase() {
    for (const char* name : {"left", "right"})
        run(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"), QString::fromLatin1(name)});
}

void DesktopTest::bannerCentredOnThePointersMonitor_data() {
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QRect>("monitor");
    QTest::newRow("pointer on the left monitor") << QPoint(100, 900) << kLeftMonitor;
    QTest::newRow("pointer on the right monitor, offset and odd-sized")
        << QPoint(1000, 700) << kRightMonitor;
}

void DesktopTest::bannerCentredOnThePointersMonitor() {
    QFETCH(QPoint, pointer);
    QFETCH(QRect, monitor);
    run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QString::number(pointer.x()), QString::number(pointer.y())});
    Program program(QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n"));
    program.start(QStringLiteral("@2013-03-05 14:00:00"));
    XWindow banner;
    QTRY_VERIFY_WITH_TIMEOUT(mappedWindow(kBanner, &banner), 10000);
    const QPoint expected(monitor.x() + (monitor.width() - kBanner.width()) / 2,
                          monitor.y() + (monitor.height() - kBanner.height()) / 2);
    QCOMPARE(banner.geometry.topLeft(), expected);
}

void DesktopTest::messageBoxCarriesTheApplicationTitle_data() {
    QTest::addColumn<QString>("settings"); // null: first start, the birthday setup opens
    QTest::addColumn<QString>("missingPicture");
    // 30 February is no date: the first computation fails and warns.
    QTest::newRow("warning") << QStringLiteral("Ann;1980;02;30;Bob\"1975;06;02;0;0;1\n")
                             << QString();
    // The setup's icon animation meets a picture that is gone: an error box.
    QTest::newRow("error") << QString() << QStringLiteral("phy3");
}

void DesktopTest::messageBoxCarriesTheApplicationTitle() {
    QFETCH(QString, settings);
    QFETCH(QString, missingPicture);
    Program program(settings);
    if (!missingPicture.isEmpty()) QVERIFY(QFile::remove(program.picture(missingPicture)));
    program.start(QStringLiteral("@2013-03-05 14:00:00"));
    const QString wordSize =
        sizeof(void*) == 8 ? QStringLiteral(" 64 bits") : QStringLiteral(" 32 bits");
    const QString title = QStringLiteral("Ondulis by TAVRO") + wordSize;
    auto titles = [] {
        QStringList out;
        for (const XWindow& w : programWindows())
            out << windowName(w.id);
        return out;
    };
    QTRY_VERIFY_WITH_TIMEOUT(titles().contains(title), 10000);
    // The window itself keeps its own caption, with nothing added to it.
    for (const QString& t : titles())
        QVERIFY2(t == title || t == QStringLiteral("Ondulis by TAVRO"), qPrintable(t));
}

QTEST_MAIN(DesktopTest)
#include "test_desktop.moc"
