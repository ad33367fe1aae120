// SPDX-License-Identifier: GPL-3.0-or-later
// The real program read by the real screen reader: Orca on the test's display, the keys a blind
// user presses (the panels opened with --show, not through the tray), and what Orca speaks (its
// debug log).
#include <QtTest>

#include "harness.h"
#include "screen_reader.h"

using namespace ondulis::e2e;

namespace {

const QString kSettings = QStringLiteral("Ann;1980;06;15;Other Name\"1900;12;31;0;0;1\n");
const QString kStart = QStringLiteral("@2013-03-05 14:00:00");

bool focusInProgram() {
    const QString focus = focusedWindow();
    if (focus.isEmpty()) return false;
    for (const XWindow& w : programWindows())
        if (w.id.compare(focus, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The size of the window each panel shows in.
QSize panelSize(const QString& panel) {
    static const QHash<QString, QSize> sizes = {{QStringLiteral("setup"), QSize(238, 314)},
                                                {QStringLiteral("today"), QSize(655, 284)},
                                                {QStringLiteral("chart"), QSize(812, 430)},
                                                {QStringLiteral("statistics"), QSize(692, 464)}};
    return sizes.value(panel);
}

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void plainQtWindowIsRead();
    void panelIsRead_data();
    void panelIsRead();

private:
    ScreenReader reader_;
};

void ScreenReaderTest::initTestCase() {
    // A machine without Orca cannot say whether the program is read: that is a failure to see,
    // not a pass.
    QVERIFY2(reader_.start(), qPrintable(reader_.log()));
}

void ScreenReaderTest::cleanupTestCase() {
    reader_.stop();
}

// Orca on this machine reads a plain Qt window in full: where the program is not read, the
// fault is the program's.
void ScreenReaderTest::plainQtWindowIsRead() {
    QProcess window;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(ScreenReader::programEnvironment());
    window.setProcessEnvironment(env);
    reader_.forget();
    window.start(QFileInfo(qEnvironmentVariable("ONDULIS_PROGRAM")).absolutePath() +
                 QStringLiteral("/ondulis_reference_window"));
    QVERIFY(window.waitForStarted(30000));
    QVERIFY2(reader_.waitToHear(QStringLiteral("Name field text")), qPrintable(reader_.heard()));
    key(QStringLiteral("Tab"));
    QVERIFY2(reader_.waitToHear(QStringLiteral("First button push button")),
             qPrintable(reader_.heard()));
    window.terminate();
    QVERIFY(window.waitForFinished(30000));
}

// Each row opens one panel, presses keys, and names what Orca says after the last one.
void ScreenReaderTest::panelIsRead_data() {
    QTest::addColumn<QString>("panel");   // "setup" is the first start's
    QTest::addColumn<QString>("arrival"); // what Orca says as the panel opens
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("heard");

    const QStringList tab{QStringLiteral("Tab")};
    QTest::newRow("first start: the first field with its name")
        << QStringLiteral("setup") << QStringLiteral("Birthday Setup") << QStringList()
        << QStringLiteral("Name, person 1 text");
    QTest::newRow("first start: Tab to the year")
        << QStringLiteral("setup") << QStringLiteral("Birthday Setup") << tab
        << QStringLiteral("Year of birth, person 1 text");
    QTest::newRow("first start: Tab to the day")
        << QStringLiteral("setup") << QStringLiteral("Birthday Setup") << tab + tab + tab
        << QStringLiteral("Day of birth, person 1 text");
    QTest::newRow("first start: Tab to the comparison")
        << QStringLiteral("setup") << QStringLiteral("Birthday Setup") << tab + tab + tab + tab
        << QStringLiteral("Compare with : check box");
    QTest::newRow("first start: Enter says what happened")
        << QStringLiteral("setup") << QStringLiteral("Birthday Setup")
        << QStringList{QStringLiteral("Return")} << QStringLiteral("Saved.");
    QTest::newRow("today: the powers")
        << QStringLiteral("today") << QStringLiteral("Biorhythm of Ann for today") << QStringList()
        << QStringLiteral("Emotional: 5 %");
    QTest::newRow("today: a button's name and role on Tab")
        << QStringLiteral("today") << QStringLiteral("Biorhythm of Ann for today") << tab
        << QStringLiteral("Graphic push button");
    QTest::newRow("chart: Page Up speaks the day")
        << QStringLiteral("chart") << QStringLiteral("Biorhythm from") << QStringList{"Prior"}
        << QStringLiteral("03/02/2013");
    // The current row is the last date, as the lists open for everyone; Home goes to the first.
    QTest::newRow("statistics: Home and Down speak the items")
        << QStringLiteral("statistics") << QStringLiteral("The best days of Ann")
        << QStringList{"Home", "Down"} << QStringLiteral("20/07/1980, emotional, best");
}

void ScreenReaderTest::panelIsRead() {
    QFETCH(QString, panel);
    QFETCH(QString, arrival);
    QFETCH(QStringList, keys);
    QFETCH(QString, heard);

    const bool firstStart = panel == QLatin1String("setup");
    const bool startWithIt = panel == QLatin1String("chart");
    const QString show = QStringLiteral("--show=") + panel;
    Program program(firstStart ? QString() : kSettings);
    reader_.forget();
    program.start(kStart, ScreenReader::programEnvironment(), {},
                  startWithIt ? QStringList{show} : QStringList());
    if (!firstStart && !startWithIt) {
        QTRY_COMPARE_WITH_TIMEOUT(trayIcons().size(), 4, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 10000); // the banner is gone
        // The keyboard's way in: no tray icon is clicked.
        QString said;
        QVERIFY2(program.startAgain({show}, &said) == 0, qPrintable(said));
    }
    QTRY_VERIFY_WITH_TIMEOUT(shownWindow(panelSize(panel)), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(focusInProgram(), 10000);
    QVERIFY2(reader_.waitToHear(arrival), qPrintable(reader_.heard()));
    for (const QString& k : keys)
        key(k);
    QVERIFY2(reader_.waitToHear(heard), qPrintable(reader_.heard()));
}

QTEST_MAIN(ScreenReaderTest)
#include "test_screen_reader.moc"
