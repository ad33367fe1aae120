// SPDX-License-Identifier: GPL-3.0-or-later
// The about panel in-process: layout, text, press effects, links and the thank-you note.
#include <QDesktopServices>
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

// Builds the settings text that the window reads at start-up. The fields go through composeLine,
// the program's own codec, so the text follows its format without being spelled out here. Fields
// not named keep the defaults of SettingsFields.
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

// The desktop's opener as Qt reaches it: what it was asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

class AboutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx;
    // Collects the texts of message boxes that come up. The link and donation tests check that
    // this list is still empty at their end.
    std::unique_ptr<MessageBoxAnswerer> boxes;
    // Borrowed from fx->window, so it is valid only between startUp() and cleanup().
    MainWindow* w = nullptr;

    // Start-up run to its end: settings read, banner faded out, window hidden.
    void startUp() {
        fx = std::make_unique<WindowFixture>(settingsLine(), encodeDate(2013, 3, 5) + 0.5);
        boxes = std::make_unique<MessageBoxAnswerer>();
        fx->startWindow();
        w = fx->window.get();
        control<Timer>(*w, ids::banner::settingsLoadTimer)->setEnabled(false);
        fire(*w, ids::banner::settingsLoadTimer);
        QTRY_VERIFY(w->isHidden());
    }

    void openAbout() {
        trigger(*w, ids::tray::aboutItem);
        QTRY_COMPARE(w->fade().alphaBlendValue(), 255);
    }

    // A browser that writes its arguments, one a line, beside itself.
    QString fakeBrowser() {
        // The script and the two files it writes lie in the fixture's folder, so each test has its
        // own and finds no record left by an earlier one.
        const QString path = fx->folder.path() + QStringLiteral("/browser");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        // The .done file is made only after the loop has finished and .args is closed. A test that
        // waits for .done therefore reads a complete record, never half of one. Quoting "$@" keeps
        // an argument with spaces on one line, so the number of lines is the number of arguments.
        f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args\"\n"
                ": > \"$0.done\"\n");
        // Closing writes the buffered script out. The mode that follows adds the execute bits,
        // without which the script could not be started as a program.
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
        QTest::newRow("note after start-up") << ids::about::donationCaption << "start-up" << 13;
        QTest::newRow("thank-you after start-up") << ids::about::thanksText << "start-up" << 40;
        QTest::newRow("about text once shown") << ids::about::aboutText << "shown" << 15;
        QTest::newRow("note once shown") << ids::about::donationCaption << "shown" << 15;
        QTest::newRow("thank-you after a donation click")
            << ids::about::thanksText << "donation" << 40;
    }
    void fontSizesArePointsAt96Dpi() {
        QFETCH(QString, label);
        QFETCH(QString, when);
        QFETCH(int, pixels);
        if (when != QLatin1String("start-up")) openAbout();
        if (when == QLatin1String("donation"))
            QTest::mouseClick(
                control<Image>(panelNamed(*w, ids::about::panel), ids::about::donationPicture),
                Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        const auto* l = control<QLabel>(panelNamed(*w, ids::about::panel), label);
        QVERIFY(l);
        QCOMPARE(l->font().pixelSize(), pixels);
        QCOMPARE(QFontInfo(l->font()).pixelSize(), pixels);
    }

    void opensAtItsSizeCentredWithItsText() {
        openAbout();
        QCOMPARE(w->size(), QSize(519, 512));
        const QRect screen = w->screen()->geometry();
        QCOMPARE(w->pos(), QPoint((screen.width() - 519) / 2, (screen.height() - 512) / 2));
        QCOMPARE(control<Panel>(panelNamed(*w, ids::about::panel), ids::about::panel)->geometry(),
                 QRect(0, 0, 519, 512));
        QVERIFY(!control<Panel>(panelNamed(*w, ids::about::panel), ids::about::panel)->isHidden());
        for (QWidget* other :
             {static_cast<QWidget*>(
                  control<Panel>(panelNamed(*w, ids::today::panel), ids::today::panel)),
              static_cast<QWidget*>(
                  control<Panel>(panelNamed(*w, ids::chart::panel), ids::chart::panel)),
              static_cast<QWidget*>(
                  control<Panel>(panelNamed(*w, ids::statistics::panel), ids::statistics::panel)),
              static_cast<QWidget*>(
                  control<Panel>(panelNamed(*w, ids::setup::panel), ids::setup::panel)),
              static_cast<QWidget*>(
                  control<Panel>(panelNamed(*w, ids::config::panel), ids::config::panel)),
              static_cast<QWidget*>(control<Panel>(panelNamed(*w, ids::dateChooser::panel),
                                                   ids::dateChooser::panel))})
            QVERIFY2(other->isHidden(), qPrintable(other->objectName()));
        QCOMPARE(control<Shape>(panelNamed(*w, ids::about::panel), ids::about::frame)->geometry(),
                 QRect(1, 1, 517, 510));
        QCOMPARE(w->holdsSharedPicture(), true);
        QCOMPARE(panelOf<AboutPanel>(*w).backgroundArmed(), 1);
        QCOMPARE(panelOf<StatisticsPanel>(*w).backgroundArmed(), 0);

        QCOMPARE(control<Label>(panelNamed(*w, ids::about::panel), ids::about::aboutText)->y(), 60);
        QCOMPARE(control<Label>(panelNamed(*w, ids::about::panel), ids::about::aboutText)
                     ->font()
                     .family(),
                 QStringLiteral("Arial"));
        QCOMPARE(control<Label>(panelNamed(*w, ids::about::panel), ids::about::aboutText)
                     ->font()
                     .pixelSize(),
                 15);
        QCOMPARE(control<Label>(panelNamed(*w, ids::about::panel), ids::about::donationCaption)
                     ->font()
                     .family(),
                 QStringLiteral("Arial"));
        QCOMPARE(control<Label>(panelNamed(*w, ids::about::panel), ids::about::donationCaption)
                     ->font()
                     .pixelSize(),
                 15);
        QVERIFY(control<Label>(panelNamed(*w, ids::about::panel), ids::about::donationCaption)
                    ->font()
                    .bold());

        const QString text =
            control<Label>(panelNamed(*w, ids::about::panel), ids::about::aboutText)->text();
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
        const QFontMetrics metrics(
            control<Label>(panelNamed(*w, ids::about::panel), ids::about::aboutText)->font());
        for (const QString& line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <=
                         control<Label>(panelNamed(*w, ids::about::panel), ids::about::aboutText)
                             ->width(),
                     qPrintable(line));
        QVERIFY(control<Label>(panelNamed(*w, ids::about::panel), ids::about::aboutText)->y() +
                    metrics.lineSpacing() * 19 <=
                control<Label>(panelNamed(*w, ids::about::panel), ids::about::projectLink)->y());
        QVERIFY(QFontMetrics(
                    control<Label>(panelNamed(*w, ids::about::panel), ids::about::donationCaption)
                        ->font())
                    .horizontalAdvance(control<Label>(panelNamed(*w, ids::about::panel),
                                                      ids::about::donationCaption)
                                           ->text()) <=
                control<Label>(panelNamed(*w, ids::about::panel), ids::about::donationCaption)
                    ->width());
        // The donation label stands on its own red ground, not on the bands behind it.
        QCOMPARE(w->grab().toImage().pixelColor(
                     control<Label>(panelNamed(*w, ids::about::panel), ids::about::donationCaption)
                             ->x() +
                         1,
                     control<Label>(panelNamed(*w, ids::about::panel), ids::about::donationCaption)
                             ->y() +
                         1),
                 QColor(0xFF, 0x00, 0x00));

        const QString bits =
            sizeof(void*) == 8 ? QStringLiteral(" 64 bits") : QStringLiteral(" 32 bits");
        QCOMPARE(control<Label>(panelNamed(*w, ids::about::panel), ids::about::title)->text(),
                 QStringLiteral("Ondulis by TAVRO v.2.12.11.22") + bits);
        QCOMPARE(
            control<Label>(panelNamed(*w, ids::about::panel), ids::about::projectLink)->geometry(),
            QRect(0, 426, 519, 19));
        QCOMPARE(control<Image>(panelNamed(*w, ids::about::panel), ids::about::donationPicture)
                     ->geometry(),
                 QRect(234, 452, 147, 47));
        QCOMPARE(control<Image>(panelNamed(*w, ids::about::panel), ids::about::donationPicture)
                     ->picture()
                     .size(),
                 QSize(147, 47));

        // The five bands behind the texts: stripes start at 0, 103, 207, 311 and 415.
        const QImage painted =
            control<PaintBox>(panelNamed(*w, ids::about::panel), ids::about::background)
                ->grab()
                .toImage();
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
            << QString::fromLatin1(ids::about::projectLink) << QPoint(1, 427) << QPoint(0, 426);
        QTest::newRow("the donation picture moves one pixel right and down and back")
            << QString::fromLatin1(ids::about::donationPicture) << QPoint(235, 453)
            << QPoint(234, 452);
    }

    void pressEffects() {
        QFETCH(QString, name);
        QFETCH(QPoint, pressed);
        QFETCH(QPoint, released);
        openAbout();
        QWidget* c = control(panelNamed(*w, ids::about::panel), name);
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
            << QString::fromLatin1(ids::about::projectLink) << false;
        QTest::newRow("the donation picture opens the donation form")
            << QString::fromLatin1(ids::about::donationPicture) << true;
        QTest::newRow("the red label opens the donation form too")
            << QString::fromLatin1(ids::about::donationCaption) << true;
    }

    void linksOpenTheirAddresses() {
        QFETCH(QString, name);
        QFETCH(bool, donation);
        openAbout();
        const QString browser = fakeBrowser();
        defaultBrowser().use({browser.toStdString(), ""});
        QWidget* c = control(panelNamed(*w, ids::about::panel), name);
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTRY_VERIFY(QFile::exists(browser + QStringLiteral(".done")));
        QFile record(browser + QStringLiteral(".args"));
        QVERIFY(record.open(QIODevice::ReadOnly));
        const QStringList args =
            QString::fromUtf8(record.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(args.size(), 1);
        if (donation) {
            QVERIFY(args[0].startsWith(QStringLiteral("https://")));
            QVERIFY(
                args[0] !=
                control<Label>(panelNamed(*w, ids::about::panel), ids::about::projectLink)->text());
        } else {
            QCOMPARE(
                args[0],
                control<Label>(panelNamed(*w, ids::about::panel), ids::about::projectLink)->text());
        }
        QCOMPARE(control<Panel>(panelNamed(*w, ids::about::panel), ids::about::thanks)->isHidden(),
                 !donation);
        QVERIFY2(boxes->texts.isEmpty(), qPrintable(boxes->texts.join('\n')));
    }

    // Where the desktop opens the address (a portal, xdg-open), the program's finder is not
    // asked; where it cannot, the finder is.
    void theDesktopOpensTheLinkBeforeTheFinder() {
        openAbout();
        const QString browser = fx->folder.path() + QStringLiteral("/browser");
        QFile f(browser);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.args\"\n: > \"$0.done\"\n");
        f.close();
        QVERIFY(f.setPermissions(f.permissions() | QFile::ExeOwner));
        defaultBrowser().use({browser.toStdString(), ""});
        UrlRecorder desktop;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &desktop, "open");
        auto noHandler =
            qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); });
        QWidget* link = control(panelNamed(*w, ids::about::panel), ids::about::projectLink);
        const QString address =
            control<Label>(panelNamed(*w, ids::about::panel), ids::about::projectLink)->text();
        QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(desktop.urls, QList<QUrl>{QUrl(address)});
        // The desktop cannot (the offscreen platform opens nothing): the finder's browser gets
        // the address, once.
        noHandler.dismiss();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTRY_VERIFY(QFile::exists(browser + QStringLiteral(".done")));
        QFile record(browser + QStringLiteral(".args"));
        QVERIFY(record.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(record.readAll()), address + QLatin1Char('\n'));
        QCOMPARE(desktop.urls.size(), 1);
    }

    void secondDonationClickRestartsTheNote() {
        openAbout();
        // No browser known: the click still shows the note, and says nothing.
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(
            control<Image>(panelNamed(*w, ids::about::panel), ids::about::donationPicture),
            Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(control<Panel>(panelNamed(*w, ids::about::panel), ids::about::thanks)->isVisible());
        QCOMPARE(control<Label>(panelNamed(*w, ids::about::panel), ids::about::thanksText)
                     ->font()
                     .pixelSize(),
                 40);
        QTest::qWait(2000);
        QVERIFY(control<Panel>(panelNamed(*w, ids::about::panel), ids::about::thanks)->isVisible());
        const qint64 second = clock.elapsed();
        QTest::mouseClick(
            control<Image>(panelNamed(*w, ids::about::panel), ids::about::donationPicture),
            Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTRY_VERIFY_WITH_TIMEOUT(
            control<Panel>(panelNamed(*w, ids::about::panel), ids::about::thanks)->isHidden(),
            15000);
        const qint64 shown = clock.elapsed() - second;
        QVERIFY2(shown >= 4900,
                 qPrintable(QStringLiteral("hidden %1 ms after the second click").arg(shown)));
        QVERIFY(
            !control<Timer>(panelNamed(*w, ids::about::panel), ids::about::thanksTimer)->enabled());
        QVERIFY2(boxes->texts.isEmpty(), qPrintable(boxes->texts.join('\n')));
    }

    void noteSurvivesCloseAndReopen() {
        openAbout();
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(
            control<Label>(panelNamed(*w, ids::about::panel), ids::about::donationCaption),
            Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseClick(control<Label>(panelNamed(*w, ids::about::panel), ids::about::okButton),
                          Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTRY_VERIFY(w->isHidden());
        QCOMPARE(panelOf<AboutPanel>(*w).backgroundArmed(), 0);
        QCOMPARE(w->holdsSharedPicture(), false);
        QVERIFY(!control<Panel>(panelNamed(*w, ids::about::panel), ids::about::thanks)->isHidden());
        openAbout();
        QVERIFY(control<Panel>(panelNamed(*w, ids::about::panel), ids::about::thanks)->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(
            control<Panel>(panelNamed(*w, ids::about::panel), ids::about::thanks)->isHidden(),
            15000);
        QVERIFY(clock.elapsed() >= 4900);
        QVERIFY(w->isVisible());
    }

    void reopenedWhileFadingOut() {
        openAbout();
        press(panelNamed(*w, ids::about::panel), ids::about::okButton);
        QTRY_VERIFY(w->fade().alphaBlendValue() < 200);
        trigger(*w, ids::tray::aboutItem);
        QTRY_COMPARE(w->fade().alphaBlendValue(), 255);
        QVERIFY(w->isVisible());
        QVERIFY(!control<Panel>(panelNamed(*w, ids::about::panel), ids::about::panel)->isHidden());
        QCOMPARE(w->holdsSharedPicture(), true);
        QVERIFY(w->sharedPicture());
        QCOMPARE(panelOf<AboutPanel>(*w).backgroundArmed(), 1);
    }
};

// Supplies main() with an application object. The moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(AboutTest)
#include "test_about.moc"
