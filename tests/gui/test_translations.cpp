// SPDX-License-Identifier: GPL-3.0-or-later
// Every translation built into the program fits the window's fixed layout: each caption is
// measured with the font its control draws it in, against the control's own box and against the
// captions beside it.
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QtTest>
#include <set>

#include "guitest.h"
#include "language/language.h"
#include "model/convert.h"
#include "model/datetime.h"
#include "settings/settings_codec.h"
#include "toolkit/stringgrid.h"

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

// The clear pixels a centred caption keeps from each edge of a box filled with its own colour.
constexpr int kBoxMargin = 1;
// The clear pixels a translated list title keeps before its column's line, beside which the scroll
// bar stands. The English titles are the design's own, the widest already next to the line; a
// translation leaves room for a desktop font a pixel or two wider than the one measured here.
constexpr int kTitleMargin = 2;

// The room a check box or radio button leaves its caption beside the indicator.
QRect captionRoom(QAbstractButton* button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(contents, &option, button);
}

bool isOption(const QWidget* w) {
    return qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w);
}

QRect captionRoom(QAbstractButton* button) {
    return captionRoom(button, qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                   : QStyle::SE_CheckBoxContents);
}

QRect indicatorRect(QAbstractButton* button) {
    return captionRoom(button, qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonIndicator
                                                                   : QStyle::SE_CheckBoxIndicator);
}

// The pixels a text's glyphs cover when laid out in room at that alignment, line by line.
QRect textInk(const QFont& font, const QRect& room, int alignment, const QString& text) {
    const QFontMetrics m(font);
    const QStringList lines = linesOf(text);
    const QRect block = m.boundingRect(room, alignment | Qt::TextDontClip, text);
    QRect ink;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int advance = m.horizontalAdvance(lines[i]);
        int left = room.left();
        if (alignment & Qt::AlignHCenter)
            left += (room.width() - advance) / 2;
        else if (alignment & Qt::AlignRight)
            left = room.right() + 1 - advance;
        const int baseline = block.top() + m.ascent() + int(i) * m.lineSpacing();
        ink |= m.tightBoundingRect(lines[i]).translated(left, baseline);
    }
    return ink;
}

// What a control draws of its caption (and a button of its indicator), in its parent's
// coordinates; empty for a control without a caption.
QRect inkRect(QWidget* control) {
    if (auto* label = qobject_cast<Label*>(control)) {
        if (label->text().isEmpty()) return {};
        return textInk(label->font(), label->contentsRect(), int(label->alignment()), label->text())
            .translated(label->pos());
    }
    if (!isOption(control)) return {};
    auto* button = static_cast<QAbstractButton*>(control);
    QRect ink = indicatorRect(button);
    if (!button->text().isEmpty())
        ink |= textInk(button->font(), captionRoom(button), Qt::AlignLeft | Qt::AlignVCenter,
                       button->text());
    return ink.translated(button->pos());
}

// The pixels of a control's caption (and a button's indicator box) as painted in its parent, in
// an image of the parent's size: whether two captions touch is a matter of their glyphs, not of
// their boxes.
QImage inkMask(QWidget* control) {
    QImage mask(control->parentWidget()->size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter p(&mask);
    p.setPen(Qt::black);
    p.translate(control->pos());
    if (auto* label = qobject_cast<Label*>(control)) {
        p.setFont(label->font());
        p.drawText(label->contentsRect(), int(label->alignment()) | Qt::TextDontClip,
                   label->text());
        return mask;
    }
    auto* button = static_cast<QAbstractButton*>(control);
    p.fillRect(indicatorRect(button), Qt::black);
    p.setFont(button->font());
    p.drawText(captionRoom(button), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
               button->text());
    return mask;
}

// Pixels within area that both masks cover with more than faint antialiasing.
int sharedPixels(const QImage& a, const QImage& b, const QRect& area) {
    int shared = 0;
    for (int y = std::max(0, area.top()); y <= std::min(a.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(a.width() - 1, area.right()); ++x)
            if (qAlpha(a.pixel(x, y)) > 64 && qAlpha(b.pixel(x, y)) > 64) ++shared;
    return shared;
}

// Captions side by side on one panel do not run into each other: boxes overlap by design, so a
// caption that fits its own box can still reach into its neighbour's text or indicator.
void collectCollisions(const QWidget& window, std::set<QString>& found) {
    QList<QWidget*> shown;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (w->isVisibleTo(&window) && !inkRect(w).isEmpty()) shown << w;
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            QWidget* a = shown[i];
            QWidget* b = shown[j];
            if (a->parentWidget() != b->parentWidget()) continue;
            const QRect overlap = inkRect(a) & inkRect(b);
            if (overlap.isEmpty()) continue;
            const int shared = sharedPixels(inkMask(a), inkMask(b), overlap);
            if (shared == 0) continue;
            found.insert(QStringLiteral("%1 '%2' runs into %3 '%4' (%5 pixels of both)")
                             .arg(a->objectName(), a->property("text").toString(), b->objectName(),
                                  b->property("text").toString())
                             .arg(shared));
        }
}

// Every caption under the window as it stands now.
void collectMisfits(const QWidget& window, bool translated, std::set<QString>& found) {
    for (Label* label : window.findChildren<Label*>()) {
        if (label->text().isEmpty()) continue;
        QRect room = label->contentsRect();
        QString name = label->objectName();
        // A filled box shows its edges: a caption centred in it does not touch them.
        if (label->autoFillBackground() && (label->alignment() & Qt::AlignHCenter)) {
            room.adjust(kBoxMargin, 0, -kBoxMargin, 0);
            name += QStringLiteral(" (inside its edges)");
        }
        const QString problem = misfit(name, label->text(), label->font(), room.size());
        if (!problem.isEmpty()) found.insert(problem);
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!isOption(button)) continue;
        const QString problem = misfit(button->objectName(), button->text(), button->font(),
                                       captionRoom(button).size());
        if (!problem.isEmpty()) found.insert(problem);
    }
    for (StringGrid* grid : window.findChildren<StringGrid*>()) {
        // Titles are drawn italic, and bold on some grids: the wider is measured, by its glyphs,
        // as the slant reaches past the advance. They start two pixels in.
        QFont title = grid->titleFont();
        title.setBold(true);
        title.setItalic(true);
        const QRect ink = textInk(title, grid->cellRect(0).adjusted(2, 0, 0, 0),
                                  Qt::AlignLeft | Qt::AlignVCenter, grid->cell(0));
        const int line = grid->cellRect(0).right();
        const int last = line - 1 - (translated ? kTitleMargin : 0);
        if (ink.right() > last)
            found.insert(QStringLiteral("%1 title: '%2' reaches column %3 of the list, past %4")
                             .arg(grid->objectName(), grid->cell(0))
                             .arg(ink.right())
                             .arg(last));
    }
    collectCollisions(window, found);
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void languagesAreBuiltIn();
    void everyCaptionFits_data();
    void everyCaptionFits();
    void aboutTitleInTheLanguage_data();
    void aboutTitleInTheLanguage();
    void buttonsNameTheirOwnPanel_data();
    void buttonsNameTheirOwnPanel();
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
        collectMisfits(w, !language.isEmpty(), found);
        // Each panel opened through the menu, with what its show routine writes.
        for (const char* item : {ids::tray::todayItem, ids::tray::chartItem, ids::tray::setupItem,
                                 ids::tray::configItem, ids::tray::aboutItem}) {
            trigger(w, QString::fromLatin1(item));
            QTRY_COMPARE(w.fade().alphaBlendValue(), 255);
            collectMisfits(w, !language.isEmpty(), found);
            if (QByteArray(item) == ids::tray::chartItem) {
                press(panelNamed(w, ids::chart::panel),
                      QString::fromLatin1(
                          ids::chart::chooseDateButton)); // the date chooser over the chart
                collectMisfits(w, !language.isEmpty(), found);
            }
            if (QByteArray(item) == ids::tray::setupItem)
                press(panelNamed(w, ids::setup::panel),
                      QString::fromLatin1(ids::setup::cancelButton));
            if (QByteArray(item) == ids::tray::configItem)
                press(panelNamed(w, ids::config::panel),
                      QString::fromLatin1(ids::config::cancelButton));
        }
        trigger(w, QString::fromLatin1(ids::tray::statisticsItem));
        QTRY_VERIFY(w.panels().built<StatisticsPanel>() &&
                    w.panels().built<StatisticsPanel>()->computed());
        QTRY_COMPARE(w.fade().alphaBlendValue(), 255);
        collectMisfits(w, !language.isEmpty(), found);
        press(
            panelNamed(w, ids::statistics::panel),
            QString::fromLatin1(ids::statistics::worstDaysBox)); // the worst days: the other title
        QTRY_VERIFY(w.panels().built<StatisticsPanel>()->computed());
        collectMisfits(w, !language.isEmpty(), found);
        // The progress banner's captions come and go while the lists are computed.
        auto* progress =
            control<Label>(panelNamed(w, ids::statistics::panel), ids::statistics::progressCaption);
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

// The about title states the build's word size in the language too.
void TranslationsTest::aboutTitleInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("bits");
    QTest::newRow("English") << QString() << QStringLiteral(" %1 bits");
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral(" %1 Bit");
    QTest::newRow("Russian") << QStringLiteral("ru") << QStringLiteral(" %1 бита");
    QTest::newRow("Japanese") << QStringLiteral("ja") << QStringLiteral(" %1ビット");
}

void TranslationsTest::aboutTitleInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, bits);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(loadTranslation(translator, language));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    {
        WindowFixture fx(settingsLine(), encodeDate(2013, 3, 5) + 0.5);
        fx.settle();
        trigger(*fx.window, QString::fromLatin1(ids::tray::aboutItem));
        QCOMPARE(
            control<Label>(panelNamed(*fx.window, ids::about::panel), ids::about::title)->text(),
            QStringLiteral("Ondulis by TAVRO v.2.12.11.22") + bits.arg(sizeof(void*) * 8));
    }
    QCoreApplication::removeTranslator(&translator);
}

// A panel button's caption is not the menu's name of another panel: the birthday setup's button
// must not read as the configuration.
void TranslationsTest::buttonsNameTheirOwnPanel_data() {
    everyCaptionFits_data();
}

void TranslationsTest::buttonsNameTheirOwnPanel() {
    QFETCH(QString, language);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(loadTranslation(translator, language));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    struct MenuItem {
        const char* caption;
        const char* panel;
    };
    const MenuItem menu[] = {{"Today's power", "today"},  {"Graphic", "chart"},
                             {"Statistic", "statistics"}, {"Setup birthdays", "setup"},
                             {"Config", "config"},        {"About", "about"}};
    struct PanelButton {
        const char* context;
        const char* caption;
        const char* panel;
    };
    const PanelButton buttons[] = {
        {"ondulis::TodayPanel", "Graphic", "chart"},
        {"ondulis::TodayPanel", "Stat", "statistics"},
        {"ondulis::TodayPanel", "Setup", "setup"},
        {"ondulis::ChartPanel", "Stat", "statistics"},
        {"ondulis::ChartPanel", "Setup", "setup"},
        {"ondulis::StatisticsPanel", "Graphic", "chart"},
        {"ondulis::StatisticsPanel", "Setup", "setup"},
    };
    QStringList problems;
    for (const PanelButton& b : buttons)
        for (const MenuItem& m : menu) {
            if (QByteArray(b.panel) == m.panel) continue;
            const QString caption = QCoreApplication::translate(b.context, b.caption);
            if (caption == QCoreApplication::translate("ondulis::TrayIcons", m.caption))
                problems << QStringLiteral("%1 '%2' opens the %3 panel, the menu's '%2' the %4")
                                .arg(QLatin1String(b.context), caption, QLatin1String(b.panel),
                                     QLatin1String(m.panel));
        }
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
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
