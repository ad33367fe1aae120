// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in the desktop's language: the tray menu is, pixel for pixel, a menu with the
// translated items as Qt draws it here, and today's power is headed by the translated heading,
// as wide as that text is in the heading's font. English (C) shows that the comparisons are
// faithful.
#include <QMenu>
#include <QTranslator>
#include <QtTest>
#include <cstdlib>

#include "language/language.h"
#include "harness.h"

using namespace ondulis::e2e;

namespace {

const QString kSettings = QStringLiteral("Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n");

QImage expectedMenu() {
    QMenu menu;
    for (const char* item :
         {"Today's power", "Graphic", "Statistic", "Setup birthdays", "Config", "About", "Quit"})
        menu.addAction(QCoreApplication::translate("ondulis::TrayIcons", item));
    menu.adjustSize();
    return menu.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The first differing pixel, or empty when both pictures are the same.
QString difference(const QImage& shown, const QImage& expected) {
    if (shown.size() != expected.size())
        return QStringLiteral("size %1 x %2, expected %3 x %4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(expected.width())
            .arg(expected.height());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF))
                return QStringLiteral("%1,%2: %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(colourName(shown.pixel(x, y)), colourName(expected.pixel(x, y)));
    return {};
}

// How wide the white text of the heading row is: from its first to its last column holding a
// white pixel, inside the panel's frame.
int headingInkWidth(const QImage& today) {
    int first = -1, last = -1;
    for (int x = 3; x < today.width() - 3; ++x)
        for (int y = 4; y < 21; ++y)
            if ((today.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

int textWidth(const QString& text) {
    // The heading's font: bold Arial, which the fonts' aliases make Liberation Sans.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(16);
    font.setBold(true);
    return QFontMetrics(font).boundingRect(text).width();
}

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void trayMenuAndTodayInTheLanguage_data();
    void trayMenuAndTodayInTheLanguage();
};

void LanguagesTest::trayMenuAndTodayInTheLanguage_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("translation");
    QTest::newRow("C") << QStringLiteral("C.UTF-8") << QString();
    QTest::newRow("German") << QStringLiteral("de_DE.UTF-8") << QStringLiteral("de");
    QTest::newRow("Japanese") << QStringLiteral("ja_JP.UTF-8") << QStringLiteral("ja");
}

void LanguagesTest::trayMenuAndTodayInTheLanguage() {
    QFETCH(QString, lang);
    QFETCH(QString, translation);
    QTranslator translator;
    if (!translation.isEmpty()) {
        QVERIFY(ondulis::loadTranslation(translator, translation));
        QCoreApplication::installTranslator(&translator);
    }
    const QString heading =
        QCoreApplication::translate("ondulis::TodayPanel", "Biorhythm of %1 for today : %2")
            .arg(QStringLiteral("Ann"), QStringLiteral("05/03/2013"));
    const QImage menuPicture = expectedMenu();
    QCoreApplication::removeTranslator(&translator);
    if (!translation.isEmpty()) {
        // The two texts differ enough in width for the heading's measure to tell them apart.
        const int english = textWidth(QStringLiteral("Biorhythm of Ann for today : 05/03/2013"));
        QVERIFY2(std::abs(textWidth(heading) - english) > 10, qPrintable(heading));
        QVERIFY(difference(menuPicture, expectedMenu()) != QString());
    }

    Program program(kSettings);
    QProcessEnvironment env;
    env.insert(QStringLiteral("LANG"), lang);
    program.start(
        QStringLiteral("@2013-03-05 14:00:00"), env,
        {QStringLiteral("LANGUAGE"), QStringLiteral("LC_ALL"), QStringLiteral("LC_MESSAGES")});
    QTRY_COMPARE_WITH_TIMEOUT(trayIcons().size(), 4, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 10000);

    XWindow menu;
    QVERIFY(openTrayMenu(&menu));
    QTRY_COMPARE_WITH_TIMEOUT(
        difference(grab(menu).convertToFormat(QImage::Format_RGB32), menuPicture), QString(),
        20000);
    // Its first item, today's power, from the same menu: the items are rows of one height.
    click(menu.geometry.center().x(), menu.geometry.top() + menu.geometry.height() / 14);
    XWindow today;
    QTRY_VERIFY_WITH_TIMEOUT(shownWindow(QSize(655, 284), &today), 10000);
    const int ink = headingInkWidth(grab(today));
    QVERIFY2(std::abs(ink - textWidth(heading)) <= 3,
             qPrintable(QStringLiteral("the heading's text is %1 pixels wide; '%2' is %3")
                            .arg(ink)
                            .arg(heading)
                            .arg(textWidth(heading))));
    const QStringList warnings = program.unexpectedWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QTEST_MAIN(LanguagesTest)
#include "test_languages.moc"
