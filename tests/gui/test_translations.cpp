// SPDX-License-Identifier: GPL-3.0-or-later
// Every translation built into the program fits the window's fixed layout: each caption is
// measured with the font its control draws it in, against the control's own box.
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QtTest>
#include <set>

#include "app/language.h"
#include "app/toolkit/stringgrid.h"
#include "guitest.h"
#include "model/convert.h"
#include "model/datetime.h"
#include "settings/settings_codec.h"

using namespace ondulis;
using namespace ondulis::test;

namespace {

// Two persons with short names, compared: every heading and legend is in use.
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
    f.compare = true;
    return QString::fromStdString(composeLine(f).line);
}

QStringList linesOf(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.split(QLatin1Char('\n'));
}

// "name: 'text' needs W x H pixels, the control has w x h", or empty when the text fits.
QString misfit(const QString& name, const QString& text, const QFont& font, const QSize& room) {
    const QFontMetrics m(font);
    const QStringList lines = linesOf(text);
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, m.horizontalAdvance(line));
    // One line only has to be as wide as its box; several also stack within its height.
    const int height = lines.size() > 1 ? int(lines.size()) * m.lineSpacing() : 0;
    if (width <= room.width() && height <= room.height()) return {};
    return QStringLiteral("%1: '%2' needs %3 x %4 pixels, the control has %5 x %6")
        .arg(name, text)
        .arg(width)
        .arg(height)
        .arg(room.width())
        .arg(room.height());
}

// The room a check box or radio button leaves its caption beside the indicator.
QSize captionRoom(QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle::SubElement element = qobject_cast<QRadioButton*>(button)
                                           ? QStyle::SE_RadioButtonContents
                                           : QStyle::SE_CheckBoxContents;
    return button->style()->subElementRect(element, &option, button).size();
}

// Every caption under the window as it stands now.
void collectMisfits(const QWidget& window, std::set<QString>& found) {
    for (Label* label : window.findChildren<Label*>()) {
        if (label->text().isEmpty()) continue;
        const QString problem =
            misfit(label->objectName(), label->text(), label->font(), label->contentsRect().size());
        if (!problem.isEmpty()) found.insert(problem);
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QCheckBox*>(button) && !qobject_cast<QRadioButton*>(button)) continue;
        const QString problem =
            misfit(button->objectName(), button->text(), button->font(), captionRoom(button));
        if (!problem.isEmpty()) found.insert(problem);
    }
    for (StringGrid* grid : window.findChildren<StringGrid*>()) {
        // Titles are drawn italic, and bold on some grids: the wider is measured. They start
        // two pixels in and may run to the column's edge.
        QFont title = grid->titleFont();
        title.setBold(true);
        title.setItalic(true);
        const QRect cell = grid->cellRect(0).adjusted(2, 0, 0, 0);
        const QString problem = misfit(grid->objectName() + QStringLiteral(" title"), grid->cell(0),
                                       title, cell.size());
        if (!problem.isEmpty()) found.insert(problem);
    }
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void languagesAreBuiltIn();
    void everyCaptionFits_data();
    void everyCaptionFits();
    void languageFromDesktopList_data();
    void languageFromDesktopList();
    void warningBoxButtonsInTheLanguage();
};

void TranslationsTest::languagesAreBuiltIn() {
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({"ondulis_*.qm"});
    for (const char* language : {"fr", "de", "es", "it", "pt_BR", "nl", "pl", "ru", "ja", "zh_CN"})
        QVERIFY2(files.contains(QStringLiteral("ondulis_%1.qm").arg(QLatin1String(language))),
                 language);
}

void TranslationsTest::everyCaptionFits_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({"ondulis_*.qm"})) {
        const QString language = file.mid(8, file.size() - 8 - 3);
        QTest::newRow(qPrintable(language)) << language;
    }
}

void TranslationsTest::everyCaptionFits() {
    QFETCH(QString, language);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(loadTranslation(translator, language));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    {
        WindowFixture fx(settingsLine(), encodeDate(2013, 3, 5) + 0.5);
        MessageBoxAnswerer boxes;
        fx.settle();
        MainWindow& w = *fx.window;
        std::set<QString> found;
        collectMisfits(w, found);
        // Each panel opened through the menu, with what its show routine writes.
        for (const char* item : {"MenuItem3", "MenuItem1", "MenuItem5", "MenuItem8", "MenuItem4"}) {
            trigger(w, QString::fromLatin1(item));
            QTRY_COMPARE(w.alphaBlendValue(), 255);
            collectMisfits(w, found);
            if (QByteArray(item) == "MenuItem1") {
                press(w, QStringLiteral("lbutton3")); // the date chooser over the chart
                collectMisfits(w, found);
            }
            if (QByteArray(item) == "MenuItem5") press(w, QStringLiteral("lbutton18"));
            if (QByteArray(item) == "MenuItem8") press(w, QStringLiteral("lbutton20"));
        }
        trigger(w, QStringLiteral("MenuItem7"));
        QTRY_VERIFY(w.built<StatisticsPanel>() && w.built<StatisticsPanel>()->computed());
        QTRY_COMPARE(w.alphaBlendValue(), 255);
        collectMisfits(w, found);
        press(w, QStringLiteral("CheckBox2")); // the worst days: the other title
        QTRY_VERIFY(w.built<StatisticsPanel>()->computed());
        collectMisfits(w, found);
        // The progress banner's captions come and go while the lists are computed.
        auto* progress = control<Label>(w, "Panel11Caption");
        for (const char* caption :
             {"Calculating...", "Preparing Calculation...", "Calculating Top Emotional...",
              "Calculating Top Intellectual...", "Calculating Top Physical...",
              "Calculating Top Intuitive..."}) {
            const QString problem =
                misfit(progress->objectName(),
                       QCoreApplication::translate("ondulis::StatisticsPanel", caption),
                       progress->font(), progress->contentsRect().size());
            if (!problem.isEmpty()) found.insert(problem);
        }
        QStringList problems(found.begin(), found.end());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
    QCoreApplication::removeTranslator(&translator);
}

void TranslationsTest::languageFromDesktopList_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("C") << QStringList{"C"} << QString();
    QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << QString();
    QTest::newRow("German of Austria") << QStringList{"de-AT", "de"} << QStringLiteral("de");
    QTest::newRow("Brazil") << QStringList{"pt-BR"} << QStringLiteral("pt_BR");
    QTest::newRow("Portugal reads Brazil's") << QStringList{"pt-PT"} << QStringLiteral("pt_BR");
    QTest::newRow("Simplified Chinese") << QStringList{"zh-Hans-CN"} << QStringLiteral("zh_CN");
    QTest::newRow("no translation, then one")
        << QStringList{"sv-SE", "ja-JP"} << QStringLiteral("ja");
    QTest::newRow("none at all") << QStringList{"sv-SE", "fi"} << QString();
}

void TranslationsTest::languageFromDesktopList() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(chooseLanguage(uiLanguages), chosen);
}

// Qt's own translation comes with the program's, for the buttons of the warning boxes.
void TranslationsTest::warningBoxButtonsInTheLanguage() {
    QCOMPARE(installTranslations(*QCoreApplication::instance(), {"de-DE"}), QStringLiteral("de"));
    auto installed = QCoreApplication::instance()->findChildren<QTranslator*>(
        QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(installed.size(), 2);
    QCOMPARE(QCoreApplication::translate("ondulis::TrayIcons", "Quit"), QStringLiteral("Beenden"));
    // The date conversions' errors too, an argument that looks like a placeholder kept as typed.
    try {
        strToIntOrThrow("%2x");
        QFAIL("no error");
    } catch (const ConvertError& e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("\"%2x\" is an invalid integer"));
        QCOMPARE(errorText(e), QStringLiteral("„%2x“ ist keine gültige Zahl"));
    }
    QMessageBox box(QMessageBox::Warning, QString(), QString(), QMessageBox::Yes);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    for (QTranslator* t : installed) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QCOMPARE(installTranslations(*QCoreApplication::instance(), {"en-US", "de-DE"}), QString());
}

QTEST_MAIN(TranslationsTest)
#include "test_translations.moc"
