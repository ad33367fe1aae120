// SPDX-License-Identifier: GPL-3.0-or-later
// The about panel in-process: layout, text, press effects, links and the thank-you note.
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QtTest>
#include <sys/stat.h>

#include "guitest.h"
#include "model/datetime.h"
#include "settings/settings_codec.h"
#include "weblink/browser.h"

using namespace ondulis;
using namespace ondulis::test;

namespace {

QString settingsLine() {
    SettingsFields f;
    f.name1 = "Ann";
    f.year1 = "1980";
    f.month1 = "6";
    f.day1 = "15";
    f.name2 = "Bob";
    f.year2 = "1975";
    f.month2 = "1";
    f.day2 = "2";
    return QString::fromStdString(composeLine(f).line);
}

} // namespace

class AboutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx;
    std::unique_ptr<MessageBoxAnswerer> boxes;
    MainWindow* w = nullptr;

    // Start-up run to its end: settings read, banner faded out, window hidden.
    void startUp() {
        fx = std::make_unique<WindowFixture>(settingsLine(), encodeDate(2013, 3, 5) + 0.5);
        boxes = std::make_unique<MessageBoxAnswerer>();
        fx->startWindow();
        w = fx->window.get();
        control<Timer>(*w, "Timer1")->setEnabled(false);
        fire(*w, "Timer1");
        QTRY_VERIFY(w->isHidden());
    }

    void openAbout() {
        trigger(*w, "MenuItem4");
        QTRY_COMPARE(w->alphaBlendValue(), 255);
    }

    // A browser that writes its arguments, one a line, beside itself.
    QString fakeBrowser() {
        const QString path = fx->folder.path() + QStringLiteral("/browser");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args\"\n"
                ": > \"$0.done\"\n");
        f.close();
        ::chmod(QFile::encodeName(path).constData(), 0755);
        return path;
    }

private slots:
    void init() { startUp(); }

    void cleanup() {
        defaultBrowser().use({});
        boxes.reset();
        fx.reset();
        w = nullptr;
    }

    // A size in points is its pixel height at 96 dpi, whatever the screen's dpi: the texts keep
    // the size their fixed labels were laid out for. The about text and the note stay at 15
    // pixels while shown: at 20 they would not fit their labels.
    void fontSizesArePointsAt96Dpi_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("when");
        QTest::addColumn<int>("pixels");
        QTest::newRow("note after start-up") << "Label23"
                                             << "start-up" << 13;
        QTest::newRow("thank-you after start-up") << "Label24"
                                                  << "start-up" << 40;
        QTest::newRow("about text once shown") << "Label21"
                                               << "shown" << 15;
        QTest::newRow("note once shown") << "Label23"
                                         << "shown" << 15;
        QTest::newRow("thank-you after a donation click") << "Label24"
                                                          << "donation" << 40;
    }
    void fontSizesArePointsAt96Dpi() {
        QFETCH(QString, label);
        QFETCH(QString, when);
        QFETCH(int, pixels);
        if (when != QLatin1String("start-up")) openAbout();
        if (when == QLatin1String("donation"))
            QTest::mouseClick(control<Image>(*w, "Image1"), Qt::LeftButton, Qt::NoModifier,
                              QPoint(10, 10));
        const auto* l = control<QLabel>(*w, label);
        QVERIFY(l);
        QCOMPARE(l->font().pixelSize(), pixels);
        QCOMPARE(QFontInfo(l->font()).pixelSize(), pixels);
    }

    void opensAtItsSizeCentredWithItsText() {
        openAbout();
        QCOMPARE(w->size(), QSize(519, 512));
        const QRect screen = w->screen()->geometry();
        QCOMPARE(w->pos(), QPoint((screen.width() - 519) / 2, (screen.height() - 512) / 2));
        QCOMPARE(control<Panel>(*w, "Panel8")->geometry(), QRect(0, 0, 519, 512));
        QVERIFY(!control<Panel>(*w, "Panel8")->isHidden());
        for (QWidget* other : {static_cast<QWidget*>(control<Panel>(*w, "Panel5")),
                               static_cast<QWidget*>(control<Panel>(*w, "Panel2")),
                               static_cast<QWidget*>(control<Panel>(*w, "Panel10")),
                               static_cast<QWidget*>(control<Panel>(*w, "Panel12")),
                               static_cast<QWidget*>(control<Panel>(*w, "Panel14")),
                               static_cast<QWidget*>(control<Panel>(*w, "Panel4"))})
            QVERIFY2(other->isHidden(), qPrintable(other->objectName()));
        QCOMPARE(control<Shape>(*w, "Shape6")->geometry(), QRect(1, 1, 517, 510));
        QCOMPARE(w->holdsSharedPicture(), true);
        QCOMPARE(w->about().backgroundArmed(), 1);
        QCOMPARE(w->statistics().backgroundArmed(), 0);

        QCOMPARE(control<Label>(*w, "Label21")->y(), 60);
        QCOMPARE(control<Label>(*w, "Label21")->font().family(), QStringLiteral("Arial"));
        QCOMPARE(control<Label>(*w, "Label21")->font().pixelSize(), 15);
        QCOMPARE(control<Label>(*w, "Label23")->font().family(), QStringLiteral("Arial"));
        QCOMPARE(control<Label>(*w, "Label23")->font().pixelSize(), 15);
        QVERIFY(control<Label>(*w, "Label23")->font().bold());

        const QString text = control<Label>(*w, "Label21")->text();
        QVERIFY(!text.endsWith('\n'));
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 19);
        QVERIFY(!text.contains(QRegularExpression(QStringLiteral("[^\r]\n|\r[^\n]"))));
        const QStringList fixed{
            QStringLiteral("Your Biorhythm in icons traybar..."),
            QStringLiteral("Emotional, Intellectual, Physical and Intuitive power of the day."),
            QString()};
        QCOMPARE(lines.mid(0, 3), fixed);
        const QStringList cycles{QString(),
                                 QStringLiteral("Most biorhythm models use four cycles:"),
                                 QStringLiteral("a 23-day \"physical\" cycle,"),
                                 QStringLiteral("a 28-day \"emotional\" cycle,"),
                                 QStringLiteral("a 33-day \"intellectual\" cycle,"),
                                 QStringLiteral("a 38-day  \"intuitive\" cycle."),
                                 QString()};
        QCOMPARE(lines.mid(9, 7), cycles);
        for (int i : {3, 4, 5, 6, 7, 8, 16, 17, 18})
            QVERIFY2(!lines[i].isEmpty(), qPrintable(QString::number(i + 1)));
        // Every line fits the label's width, and the last one ends above the link.
        const QFontMetrics metrics(control<Label>(*w, "Label21")->font());
        for (const QString& line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= control<Label>(*w, "Label21")->width(),
                     qPrintable(line));
        QVERIFY(control<Label>(*w, "Label21")->y() + metrics.lineSpacing() * 19 <=
                control<Label>(*w, "OvcURL1")->y());
        QVERIFY(QFontMetrics(control<Label>(*w, "Label23")->font())
                    .horizontalAdvance(control<Label>(*w, "Label23")->text()) <=
                control<Label>(*w, "Label23")->width());
        // The donation label stands on its own red ground, not on the bands behind it.
        QCOMPARE(w->grab().toImage().pixelColor(control<Label>(*w, "Label23")->x() + 1,
                                                control<Label>(*w, "Label23")->y() + 1),
                 QColor(0xFF, 0x00, 0x00));

        const QString bits =
            sizeof(void*) == 8 ? QStringLiteral(" 64 bits") : QStringLiteral(" 32 bits");
        QCOMPARE(control<Label>(*w, "Label20")->text(),
                 QStringLiteral("Ondulis by TAVRO v.2.12.11.22") + bits);
        QCOMPARE(control<Label>(*w, "OvcURL1")->geometry(), QRect(0, 426, 519, 19));
        QCOMPARE(control<Image>(*w, "Image1")->geometry(), QRect(234, 452, 147, 47));
        QCOMPARE(control<Image>(*w, "Image1")->picture().size(), QSize(147, 47));

        // The five bands behind the texts: stripes start at 0, 103, 207, 311 and 415.
        const QImage painted = control<PaintBox>(*w, "PB3")->grab().toImage();
        QCOMPARE(pixelHex(painted, 0, 250), QStringLiteral("#000000"));
        QCOMPARE(pixelHex(painted, 103, 250), QStringLiteral("#ff0000"));
        QCOMPARE(pixelHex(painted, 207, 250), QStringLiteral("#808000"));
        QCOMPARE(pixelHex(painted, 311, 250), QStringLiteral("#008000"));
        QCOMPARE(pixelHex(painted, 415, 250), QStringLiteral("#ff00ff"));
    }

    void pressEffects_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("pressed");
        QTest::addColumn<QPoint>("released");
        QTest::newRow("the link moves one pixel right and down and back")
            << QStringLiteral("OvcURL1") << QPoint(1, 427) << QPoint(0, 426);
        QTest::newRow("the donation picture moves one pixel right and down and back")
            << QStringLiteral("Image1") << QPoint(235, 453) << QPoint(234, 452);
    }

    void pressEffects() {
        QFETCH(QString, name);
        QFETCH(QPoint, pressed);
        QFETCH(QPoint, released);
        openAbout();
        QWidget* c = control(*w, name);
        QTest::mousePress(c, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(c->pos(), pressed);
        // A second press does not push it further.
        QTest::mousePress(c, Qt::RightButton, Qt::NoModifier, QPoint(6, 6));
        QCOMPARE(c->pos(), pressed);
        QTest::mouseRelease(c, Qt::RightButton, Qt::NoModifier, QPoint(6, 6));
        QCOMPARE(c->pos(), released);
        // Released after being moved elsewhere: back to the fixed place, not old place + 1.
        c->move(40, 40);
        QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, QPoint(-30, -30));
        QCOMPARE(c->pos(), released);
    }

    void linksOpenTheirAddresses_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("donation");
        QTest::newRow("the link opens the project page it shows")
            << QStringLiteral("OvcURL1") << false;
        QTest::newRow("the donation picture opens the donation form")
            << QStringLiteral("Image1") << true;
        QTest::newRow("the red label opens the donation form too")
            << QStringLiteral("Label23") << true;
    }

    void linksOpenTheirAddresses() {
        QFETCH(QString, name);
        QFETCH(bool, donation);
        openAbout();
        const QString browser = fakeBrowser();
        defaultBrowser().use({browser.toStdString(), ""});
        QWidget* c = control(*w, name);
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTRY_VERIFY(QFile::exists(browser + QStringLiteral(".done")));
        QFile record(browser + QStringLiteral(".args"));
        QVERIFY(record.open(QIODevice::ReadOnly));
        const QStringList args =
            QString::fromUtf8(record.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(args.size(), 1);
        if (donation) {
            QVERIFY(args[0].startsWith(QStringLiteral("https://")));
            QVERIFY(args[0] != control<Label>(*w, "OvcURL1")->text());
        } else {
            QCOMPARE(args[0], control<Label>(*w, "OvcURL1")->text());
        }
        QCOMPARE(control<Panel>(*w, "Panel9")->isHidden(), !donation);
        QVERIFY2(boxes->texts.isEmpty(), qPrintable(boxes->texts.join('\n')));
    }

    void secondDonationClickRestartsTheNote() {
        openAbout();
        // No browser known: the click still shows the note, and says nothing.
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(control<Image>(*w, "Image1"), Qt::LeftButton, Qt::NoModifier,
                          QPoint(10, 10));
        QVERIFY(control<Panel>(*w, "Panel9")->isVisible());
        QCOMPARE(control<Label>(*w, "Label24")->font().pixelSize(), 40);
        QTest::qWait(2000);
        QVERIFY(control<Panel>(*w, "Panel9")->isVisible());
        const qint64 second = clock.elapsed();
        QTest::mouseClick(control<Image>(*w, "Image1"), Qt::LeftButton, Qt::NoModifier,
                          QPoint(10, 10));
        QTRY_VERIFY_WITH_TIMEOUT(control<Panel>(*w, "Panel9")->isHidden(), 15000);
        const qint64 shown = clock.elapsed() - second;
        QVERIFY2(shown >= 4900,
                 qPrintable(QStringLiteral("hidden %1 ms after the second click").arg(shown)));
        QVERIFY(!control<Timer>(*w, "Timer5")->enabled());
        QVERIFY2(boxes->texts.isEmpty(), qPrintable(boxes->texts.join('\n')));
    }

    void noteSurvivesCloseAndReopen() {
        openAbout();
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(control<Label>(*w, "Label23"), Qt::LeftButton, Qt::NoModifier,
                          QPoint(10, 10));
        QTest::mouseClick(control<Label>(*w, "lbutton12"), Qt::LeftButton, Qt::NoModifier,
                          QPoint(10, 10));
        QTRY_VERIFY(w->isHidden());
        QCOMPARE(w->about().backgroundArmed(), 0);
        QCOMPARE(w->holdsSharedPicture(), false);
        QVERIFY(!control<Panel>(*w, "Panel9")->isHidden());
        openAbout();
        QVERIFY(control<Panel>(*w, "Panel9")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(control<Panel>(*w, "Panel9")->isHidden(), 15000);
        QVERIFY(clock.elapsed() >= 4900);
        QVERIFY(w->isVisible());
    }

    void reopenedWhileFadingOut() {
        openAbout();
        press(*w, "lbutton12");
        QTRY_VERIFY(w->alphaBlendValue() < 200);
        trigger(*w, "MenuItem4");
        QTRY_COMPARE(w->alphaBlendValue(), 255);
        QVERIFY(w->isVisible());
        QVERIFY(!control<Panel>(*w, "Panel8")->isHidden());
        QCOMPARE(w->holdsSharedPicture(), true);
        QVERIFY(w->sharedPicture());
        QCOMPARE(w->about().backgroundArmed(), 1);
    }
};

QTEST_MAIN(AboutTest)
#include "test_about.moc"
