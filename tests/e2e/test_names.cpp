// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a real X display with names far longer than any label shows.
#include <QFile>
#include <QtTest>

#include "harness.h"
#include "model/cycles.h"
#include "model/datetime.h"

using namespace ondulis;
using namespace ondulis::e2e;

namespace {

// Resident memory of a process in KiB, from /proc/<pid>/status; -1 when it cannot be read.
long residentKiB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

QString longName(const QString& start) {
    QString name = start;
    while (name.size() < 5'000'000)
        name += QStringLiteral(" de la Fontaine-Dupont");
    return name;
}

// The size of the tooltip the emotional tray icon shows under the pointer.
void hintSize(const QString& name, QSize* size) {
    Program program(name + QStringLiteral(";1980;06;15;Bob\"1975;06;02;0;0;1\n"));
    program.start(QStringLiteral("@2013-03-05 14:00:00"));
    QList<XWindow> icons;
    QTRY_COMPARE_WITH_TIMEOUT((icons = trayIcons()).size(), 4, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 10000);
    const QPoint centre = icons.last().geometry.center(); // the emotional icon
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            // A small move each time, so the tray icon sees the pointer arrive and rest.
            run(QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QString::number(centre.x() - 3),
                 QString::number(centre.y())});
            run(QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QString::number(centre.x()),
                 QString::number(centre.y())});
            // The hint comes once the pointer has rested a moment; else move again.
            QList<XWindow> windows;
            if (!QTest::qWaitFor([&] { return !(windows = programWindows()).isEmpty(); }, 3000))
                return false;
            *size = windows.first().geometry.size();
            return true;
        }(),
        60000);
    run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
    program.stop();
}

} // namespace

class NamesTest : public QObject {
    Q_OBJECT
private slots:
    void longNameStartUp_data();
    void longNameStartUp();
    void markupInHintShownAsTyped_data();
    void markupInHintShownAsTyped();
};

void NamesTest::longNameStartUp_data() {
    QTest::addColumn<QString>("name1");
    QTest::addColumn<QString>("name2");
    QTest::addColumn<bool>("oneIcon");
    QTest::newRow("a 5 MB name for person 1, four icons")
        << longName(QStringLiteral("Ann")) << QStringLiteral("Bob") << false;
    QTest::newRow("a 5 MB name for person 2 compared with, one icon")
        << QStringLiteral("Ann") << longName(QStringLiteral("Bob")) << true;
}

// Start-up with such a name reaches the tray as with a short one and stays small: the name is
// held once, never laid out whole.
void NamesTest::longNameStartUp() {
    QFETCH(QString, name1);
    QFETCH(QString, name2);
    QFETCH(bool, oneIcon);
    Program program(name1 + QStringLiteral(";1980;06;15;") + name2 +
                    QStringLiteral("\"1975;06;02;1;") +
                    (oneIcon ? QStringLiteral("1") : QStringLiteral("0")) + QStringLiteral(";1\n"));
    program.start(QStringLiteral("@2013-03-05 14:00:00"));
    const QStringList expected =
        expectedTrayPictures(encodeDate(1980, 6, 15), encodeDate(2013, 3, 5), oneIcon);
    QTRY_COMPARE_WITH_TIMEOUT(trayPictures(program), expected, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 10000);
    const long kib = residentKiB(program.process().processId());
    QVERIFY2(kib > 0, "no resident size");
    qInfo("%ld KiB resident", kib);
    QVERIFY2(kib < 50 * 1024, qPrintable(QStringLiteral("%1 KiB resident").arg(kib)));
    const QStringList warnings = program.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    program.stop();
    // Nothing was saved: the file still holds both names whole.
    QVERIFY(program.settings().startsWith(name1 + QStringLiteral(";1980;06;15;") + name2 + '"'));
}

void NamesTest::markupInHintShownAsTyped_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sameLength"); // plain text of the same characters' count
    QTest::newRow("a line break tag")
        << QStringLiteral("Ann<br>Lee") << QStringLiteral("Ann bb Lee");
    QTest::newRow("a large picture tag") << QStringLiteral("<img src=x width=900 height=900>")
                                         << QStringLiteral("Ann src x width 900 height 900 ");
}

// On the XEmbed tray the hint is a Qt tooltip: read as rich text, a line break tag would make
// it two lines high and a picture tag as large as the picture. Shown as typed, it is one line,
// as high as the hint of a plain name.
void NamesTest::markupInHintShownAsTyped() {
    QFETCH(QString, name);
    QFETCH(QString, sameLength);
    QSize plain;
    hintSize(sameLength, &plain);
    if (QTest::currentTestFailed()) return;
    QSize marked;
    hintSize(name, &marked);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(marked.height(), plain.height());
    QVERIFY2(
        qAbs(marked.width() - plain.width()) < plain.width() / 3,
        qPrintable(
            QStringLiteral("%1 against %2 pixels wide").arg(marked.width()).arg(plain.width())));
}

QTEST_MAIN(NamesTest)
#include "test_names.moc"
