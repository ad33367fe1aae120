// SPDX-License-Identifier: GPL-3.0-or-later
// Bad inputs through the real fields and files: huge and odd names, damaged settings files,
// settings that cannot be written, missing tray pictures, no search path. Each ends with a
// clear message or the documented fallback; nothing typed or stored is lost, nothing crashes.
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

#include "guitest.h"
#include "model/cycles.h"
#include "powers/names.h"
#include "resources/pictures.h"
#include "tray_access.h"
#include "weblink/browser.h"

using namespace ondulis;
using namespace ondulis::test;

namespace {

const QByteArray kAnnLine("Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n");
const DateTime kToday = fromCivil(2013, 3, 5, 14, 0, 0);

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The settings load as start-up runs it; true when the stored birthday was used (the day check
// runs), false when it fell back to the birthday setup (the icons animate).
bool loadSettings(MainWindow& w) {
    fire(w, ids::banner::settingsLoadTimer);
    return control<Timer>(w, ids::banner::dayCheckTimer)->enabled() &&
           !control<Timer>(w, ids::tray::iconAnimationTimer)->enabled();
}

// Setup OK as the user presses it, with the setup open as after the menu item (once the fade
// under way has ended).
void confirmSetup(MainWindow& w) {
    QTRY_VERIFY(!control<Timer>(w, ids::window::fadeTimer)->enabled());
    if (!control<Timer>(w, ids::tray::iconAnimationTimer)->enabled())
        press(w, ids::window::setupOpener);
    press(panelNamed(w, ids::setup::panel), ids::setup::okButton);
}

// A folder in which no file can be made, even by root (a read-only or virtual file system).
QString folderRefusingFiles() {
    for (const char* candidate : {"/proc/self", "/sys"}) {
        const QString probe = QString::fromLatin1(candidate) + QStringLiteral("/ondulis-probe");
        QFile f(probe);
        if (!f.open(QIODevice::WriteOnly)) return QString::fromLatin1(candidate);
        f.close();
        f.remove();
    }
    return QString();
}

} // namespace

class BadInputsTest : public QObject {
    Q_OBJECT
private slots:
    void namesTypedAreSavedAndLoadedBack_data();
    void namesTypedAreSavedAndLoadedBack();
    void damagedSettingsFiles_data();
    void damagedSettingsFiles();
    void nameTooLongForTheFileIsRefused();
    void settingsThatCannotBeWritten_data();
    void settingsThatCannotBeWritten();
    void trayPicturesThatCannotBeRead_data();
    void trayPicturesThatCannotBeRead();
    void animationShowsTheHeartForAMissingFrame();
    void noSearchPath();
    void setupSavesThroughALinkedFile();
    void longNamesAreShownCut_data();
    void longNamesAreShownCut();
};

void BadInputsTest::namesTypedAreSavedAndLoadedBack_data() {
    QTest::addColumn<QString>("name1");
    QTest::addColumn<QString>("name2");
    QTest::newRow("a 1 MB name comes back whole") << QString(1 << 20, QChar('x')) << "Bob";
    QTest::newRow("a 1 MB name of two-byte letters comes back whole")
        << QString(1 << 19, QChar(0xE9)) << QString(1 << 19, QChar(0x00FC));
    QTest::newRow("control characters inside names come back")
        << QStringLiteral("A\tn\x01n\x1b[31m\x7f") << QStringLiteral("B\ro\nb");
    QTest::newRow("separators and percent signs come back")
        << QStringLiteral("A;n\"n%2") << QStringLiteral("\";;%%\"");
    QTest::newRow("letters outside the first plane come back")
        << QString::fromUtf8("\xF0\x9F\x98\x80 Ann")
        << QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC");
}

void BadInputsTest::namesTypedAreSavedAndLoadedBack() {
    QFETCH(QString, name1);
    QFETCH(QString, name2);
    WindowFixture fx(QString::fromLatin1(kAnnLine), kToday);
    fx.startWindow();
    MessageBoxAnswerer answers;
    QVERIFY(loadSettings(*fx.window));
    control<Edit>(panelNamed(*fx.window, ids::setup::panel), ids::setup::person1Name)
        ->setText(name1);
    control<Edit>(panelNamed(*fx.window, ids::setup::panel), ids::setup::person2Name)
        ->setText(name2);
    QCOMPARE(control<Edit>(panelNamed(*fx.window, ids::setup::panel), ids::setup::person1Name)
                 ->text()
                 .size(),
             name1.size()); // the field takes all of it
    confirmSetup(*fx.window);
    QCOMPARE(answers.texts, QStringList());
    QCOMPARE(fx.window->state().reportComputed, 1);

    fx.startWindow(); // the next run of the program
    QVERIFY(loadSettings(*fx.window));
    QCOMPARE(answers.texts, QStringList());
    QVERIFY2(
        control<Edit>(panelNamed(*fx.window, ids::setup::panel), ids::setup::person1Name)->text() ==
            name1,
        qPrintable(QStringLiteral("person 1's name came back as %1 characters, not %2")
                       .arg(control<Edit>(panelNamed(*fx.window, ids::setup::panel),
                                          ids::setup::person1Name)
                                ->text()
                                .size())
                       .arg(name1.size())));
    QVERIFY(
        control<Edit>(panelNamed(*fx.window, ids::setup::panel), ids::setup::person2Name)->text() ==
        name2);
    QCOMPARE(
        control<Edit>(panelNamed(*fx.window, ids::setup::panel), ids::setup::person1Year)->text(),
        QStringLiteral("1980"));
    QCOMPARE(int(fx.window->state().report.person1.value[0]),
             powersOn(encodeDate(1980, 6, 15), kToday).value[0]);
}

void BadInputsTest::damagedSettingsFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("birthdayUsed");
    QTest::addColumn<QString>("name1");
    QTest::addColumn<QString>("name2");
    QTest::newRow("names that are not UTF-8 are read as Latin-1")
        << QByteArray("Zo\xEB;1980;06;15;B\xF6\xFF\"1975;06;02;0;0;1\n") << true
        << QString::fromUtf8("Zoë") << QString::fromUtf8("Böÿ");
    QTest::newRow("a broken UTF-8 sequence in one name leaves the other name alone")
        << QByteArray("Ann\xC3;1980;06;15;J\xC3\xA9r\xC3\xB4me\"1975;06;02;0;0;1\n") << true
        << QString::fromUtf8("AnnÃ") << QString::fromUtf8("Jérôme");
    QTest::newRow("a file without a line feed loads as one with it")
        << kAnnLine.chopped(1) << true << "Ann"
        << "Bob";
    QTest::newRow("a second line is ignored") << kAnnLine + "Eve;2000;01;01;\"1900;12;31;0;0;1\n"
                                              << true << "Ann"
                                              << "Bob";
    QTest::newRow("a NUL byte in a name stays in the name")
        << QByteArray("A\0nn;1980;06;15;Bob\"1975;06;02;0;0;1\n", 37) << true
        << QString::fromUtf8("A\0nn", 4) << "Bob";
    QTest::newRow("a control character inside the year sends it to the setup")
        << QByteArray("Ann;19\x01"
                      "0;06;15;Bob\"1975;06;02;0;0;1\n")
        << false << "Ann"
        << "Bob";
    QTest::newRow("an empty file sends it to the setup") << QByteArray() << false << ""
                                                         << "";
    QTest::newRow("line feeds only send it to the setup") << QByteArray("\n\n\n") << false << ""
                                                          << "";
    QTest::newRow("4 MB without a line break send it to the setup")
        << QByteArray(4 << 20, 'x') << false << ""
        << "";
    QTest::newRow("binary junk sends it to the setup")
        << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << false << ""
        << "";
}

void BadInputsTest::damagedSettingsFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, birthdayUsed);
    QFETCH(QString, name1);
    QFETCH(QString, name2);
    WindowFixture fx(QString(), kToday);
    writeBytes(fx.folder.path() + QStringLiteral("/ondulis.ini"), bytes);
    fx.startWindow();
    MainWindow& w = *fx.window;
    MessageBoxAnswerer answers;
    QCOMPARE(loadSettings(w), birthdayUsed);
    QCOMPARE(answers.texts, QStringList()); // a damaged line is no error, only the setup opens
    QCOMPARE(control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Name)->text(),
             name1);
    QCOMPARE(control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Name)->text(),
             name2);
    if (birthdayUsed) {
        QCOMPARE(int(w.state().report.person1.value[2]),
                 powersOn(encodeDate(1980, 6, 15), kToday).value[Physical]);
        return;
    }
    // Nothing is written before the setup is confirmed.
    QCOMPARE(fileBytes(fx.folder.path() + QStringLiteral("/ondulis.ini")), bytes);
}

void BadInputsTest::nameTooLongForTheFileIsRefused() {
    WindowFixture fx(QString::fromLatin1(kAnnLine), kToday);
    fx.startWindow();
    MainWindow& w = *fx.window;
    MessageBoxAnswerer answers;
    QVERIFY(loadSettings(w));
    const QString path = fx.folder.path() + QStringLiteral("/ondulis.ini");
    // Three bytes a character once percent-encoded: far beyond what a load reads back.
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Name)
        ->setText(QString(3 << 20, QChar('%')));
    confirmSetup(w);
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY2(answers.texts[0].startsWith(QStringLiteral("The settings were not saved")),
             qPrintable(answers.texts[0]));
    QCOMPARE(fileBytes(path), kAnnLine);
    QCOMPARE(
        control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Name)->text().size(),
        3 << 20); // the typed name is still there to shorten
    QVERIFY(
        control<Timer>(w, ids::tray::iconAnimationTimer)->enabled()); // and the setup is still open
    control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
}

void BadInputsTest::settingsThatCannotBeWritten_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("the settings file is a folder") << QStringLiteral("folder");
    QTest::newRow("the settings folder refuses new files") << QStringLiteral("read-only");
}

void BadInputsTest::settingsThatCannotBeWritten() {
    QFETCH(QString, where);
    WindowFixture fx(QString(), kToday);
    QTemporaryDir config;
    QString settings = fx.folder.path() + QStringLiteral("/ondulis.ini");
    if (where == QLatin1String("folder")) {
        QVERIFY(QDir(fx.folder.path()).mkpath(QStringLiteral("ondulis.ini/inside")));
    } else {
        // As root, permission bits stop nothing: the program folder and the user's
        // configuration both sit on file systems that take no new file.
        const QString refusing = folderRefusingFiles();
        if (refusing.isEmpty()) QSKIP("every folder here takes new files");
        setProgramFolderOverride(refusing);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(refusing + QStringLiteral("/config")));
        settings = refusing + QStringLiteral("/config/ondulis/ondulis.ini");
    }
    fx.startWindow();
    qunsetenv("XDG_CONFIG_HOME");
    MainWindow& w = *fx.window;
    QCOMPARE(w.state().settingsFile, settings);
    MessageBoxAnswerer answers;
    loadSettings(w);
    QTRY_VERIFY(control<Timer>(w, ids::tray::iconAnimationTimer)
                    ->enabled()); // the fallback has opened the setup
    answers.texts.clear();        // the folder case warns on load already (covered with start-up)
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Name)
        ->setText(QStringLiteral("Ann"));
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Year)
        ->setText(QStringLiteral("1980"));
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Month)
        ->setText(QStringLiteral("6"));
    control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Day)
        ->setText(QStringLiteral("15"));
    confirmSetup(w);
    QCOMPARE(answers.texts.size(), 1);
    // The folder is named, never the random name of a temporary file.
    QVERIFY2(answers.texts[0].startsWith(QStringLiteral("The settings were not saved: ")) &&
                 answers.texts[0].contains(QFileInfo(settings).path()) &&
                 !answers.texts[0].contains(QStringLiteral("ondulis.ini.")),
             qPrintable(answers.texts[0]));
    // Everything typed stays, the setup stays open for another try, the folder is untouched.
    QCOMPARE(control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Name)->text(),
             QStringLiteral("Ann"));
    QVERIFY(control<Timer>(w, ids::tray::iconAnimationTimer)->enabled());
    QVERIFY(!control<Panel>(panelNamed(w, ids::setup::panel), ids::setup::panel)->isHidden());
    if (where == QLatin1String("folder"))
        QVERIFY(QFileInfo(settings + QStringLiteral("/inside")).isDir());
    else
        QVERIFY(!QFileInfo::exists(settings));
    control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
}

void BadInputsTest::trayPicturesThatCannotBeRead_data() {
    QTest::addColumn<QString>("damage");
    QTest::newRow("the icobio folder is missing") << QStringLiteral("no folder");
    QTest::newRow("icobio is a file") << QStringLiteral("file");
    QTest::newRow("one picture of today's levels is missing") << QStringLiteral("no picture");
    QTest::newRow("a picture is a folder") << QStringLiteral("folder picture");
    QTest::newRow("a picture holds junk") << QStringLiteral("junk picture");
    QTest::newRow("a picture is cut short") << QStringLiteral("short picture");
}

void BadInputsTest::trayPicturesThatCannotBeRead() {
    QFETCH(QString, damage);
    WindowFixture fx(QString::fromLatin1(kAnnLine), kToday);
    const QString icobio = fx.folder.path() + QStringLiteral("/icobio");
    // Person 1's physical level on this day picks phy<level>.ico.
    const int physical = level(powersOn(encodeDate(1980, 6, 15), kToday).value[Physical]);
    const QString picture = icobio + QStringLiteral("/phy%1.ico").arg(physical);
    if (damage == QLatin1String("no folder") || damage == QLatin1String("file")) {
        QVERIFY(QDir(icobio).removeRecursively());
        if (damage == QLatin1String("file")) writeBytes(icobio, "not a folder");
    } else {
        const QByteArray whole = fileBytes(picture);
        QVERIFY(QFile::remove(picture));
        if (damage == QLatin1String("folder picture")) QVERIFY(QDir().mkdir(picture));
        if (damage == QLatin1String("junk picture")) writeBytes(picture, QByteArray(999, '\x7f'));
        if (damage == QLatin1String("short picture")) writeBytes(picture, whole.left(30));
    }
    fx.startWindow();
    MainWindow& w = *fx.window;
    // Without a folder beside the program, the one found elsewhere (or the pictures built into
    // the program) would stand in; point at the folder that start-up would have found broken.
    const bool noFolder = damage == QLatin1String("no folder") || damage == QLatin1String("file");
    if (noFolder) w.state().pictureFolder = icobio + '/';
    MessageBoxAnswerer answers;
    fire(w, ids::banner::settingsLoadTimer);
    // Reported once as what it is, with the file and the reason; not as a date error.
    const Powers p = powersOn(encodeDate(1980, 6, 15), kToday);
    const QString failed =
        noFolder ? icobio + QStringLiteral("/emo%1.ico").arg(level(p.value[Emotional])) : picture;
    QCOMPARE(answers.texts.size(), 1);
    const QString prefix = QStringLiteral("Cannot load the picture %1: ").arg(failed);
    QVERIFY2(answers.texts[0].startsWith(prefix), qPrintable(answers.texts[0]));
    QVERIFY2(!answers.texts[0].mid(prefix.size()).startsWith('.'), qPrintable(answers.texts[0]));
    // The computation went through: hints set, icons with a missing picture show the heart.
    QCOMPARE(w.state().reportComputed, 1);
    QCOMPARE(control<TrayItem>(w, ids::tray::physicalIcon)->toolTip(),
             QStringLiteral("Ola Ann. Today you have %1 % of your physical power")
                 .arg(p.value[Physical]));
    const QImage heart = QIcon(QPixmap::fromImage(pictures::heartPicture(22))).pixmap(22).toImage();
    QCOMPARE(control<TrayItem>(w, ids::tray::physicalIcon)->icon().pixmap(22).toImage(), heart);
    QCOMPARE(control<TrayItem>(w, ids::tray::emotionalIcon)->icon().pixmap(22).toImage() == heart,
             noFolder);
    // The stored settings and the window are intact.
    QCOMPARE(fileBytes(fx.folder.path() + QStringLiteral("/ondulis.ini")), kAnnLine);
    QCOMPARE(int(w.state().report.person1.value[2]), p.value[Physical]);
    // Once the start-up window has faded out, today's power still opens.
    QTRY_VERIFY(!w.isVisible());
    press(w, ids::window::todayOpener);
    QVERIFY(!control<Panel>(panelNamed(w, ids::today::panel), ids::today::panel)->isHidden());
    QTRY_COMPARE(w.fade().alphaBlendValue(), 255);
}

void BadInputsTest::animationShowsTheHeartForAMissingFrame() {
    WindowFixture fx(QString(), kToday);
    QVERIFY(QFile::remove(fx.folder.path() + QStringLiteral("/icobio/int3.ico")));
    fx.startWindow();
    MainWindow& w = *fx.window;
    MessageBoxAnswerer answers;
    TrayIconsTestAccess::setNextAnimationLevel(w.tray(), 0);
    control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(true);
    QTRY_COMPARE(answers.texts.size(), 1);
    QVERIFY2(answers.texts[0].contains(QStringLiteral("int3.ico")), qPrintable(answers.texts[0]));
    // The animation goes on past the missing frame (it guards the menu while the setup is open).
    QTRY_VERIFY(TrayIconsTestAccess::nextAnimationLevel(w.tray()) >= 5);
    QVERIFY(control<Timer>(w, ids::tray::iconAnimationTimer)->enabled());
    // Frame 3 again: the heart for the missing picture, the others' pictures, no second report.
    control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
    TrayIconsTestAccess::setNextAnimationLevel(w.tray(), 3);
    fire(w, ids::tray::iconAnimationTimer);
    const QImage heart = QIcon(QPixmap::fromImage(pictures::heartPicture(22))).pixmap(22).toImage();
    QCOMPARE(control<TrayItem>(w, ids::tray::intellectualIcon)->icon().pixmap(22).toImage(), heart);
    QCOMPARE(control<TrayItem>(w, ids::tray::emotionalIcon)->icon().pixmap(22).toImage(),
             QIcon(w.state().pictureFolder + QStringLiteral("emo3.ico")).pixmap(22).toImage());
    QCOMPARE(answers.texts.size(), 1);
    QCOMPARE(TrayIconsTestAccess::nextAnimationLevel(w.tray()), 4);
    control<Timer>(w, ids::tray::iconAnimationTimer)->setEnabled(false);
}

// Without PATH the system's default search path stands in, as for execvp: nothing is logged and
// an opener, if any, comes from that path.
void BadInputsTest::noSearchPath() {
    const QByteArray path = qgetenv("PATH");
    qunsetenv("PATH");
    std::vector<std::string> log;
    setDebugLog([&log](std::string_view line) { log.emplace_back(line); });
    const std::string browser = findDefaultBrowser().program;
    qputenv("PATH", path);
    setDebugLog(nullptr);
    QCOMPARE(log, std::vector<std::string>());
    std::string defaultPath(::confstr(_CS_PATH, nullptr, 0), '\0');
    ::confstr(_CS_PATH, defaultPath.data(), defaultPath.size());
    const QStringList folders = QString::fromStdString(defaultPath.c_str()).split(':');
    QVERIFY2(browser.empty() || folders.contains(QFileInfo(QString::fromStdString(browser)).path()),
             browser.c_str());
    // No program at all: the link does nothing and says nothing.
    defaultBrowser().use({});
    WindowFixture fx(QString::fromLatin1(kAnnLine), kToday);
    fx.startWindow();
    MessageBoxAnswerer answers;
    QVERIFY(loadSettings(*fx.window));
    press(panelNamed(*fx.window, ids::about::panel), ids::about::projectLink);
    QCOMPARE(defaultBrowser().open("https://example.org/"), kNoBrowser);
    QCOMPARE(answers.texts, QStringList());
}

// A settings file kept with other dotfiles and linked beside the program: the setup's OK
// writes the file the link names and keeps the link; the file, readable by all before, becomes
// the user's alone.
void BadInputsTest::setupSavesThroughALinkedFile() {
    WindowFixture fx(QString(), kToday);
    const QString link = fx.folder.path() + "/ondulis.ini";
    const QString target = fx.folder.path() + "/dotfiles/ondulis.ini";
    QVERIFY(QDir(fx.folder.path()).mkdir("dotfiles"));
    writeBytes(target, kAnnLine);
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                              QFile::ReadOther));
    QVERIFY(QFile::link("dotfiles/ondulis.ini", link));
    fx.startWindow();
    MessageBoxAnswerer answers;
    QVERIFY(loadSettings(*fx.window));
    press(*fx.window, ids::window::setupOpener);
    control<Edit>(panelNamed(*fx.window, ids::setup::panel), ids::setup::person1Name)
        ->setText("Zoe");
    confirmSetup(*fx.window);
    QCOMPARE(answers.texts, QStringList());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFile::symLinkTarget(link), target);
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("Zoe;1980;06;15;Bob\"1975;06;02;0;0;1\n"));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0600);
    QCOMPARE(QDir(fx.folder.path() + "/dotfiles").entryList(QDir::Files),
             QStringList{"ondulis.ini"});
}

void BadInputsTest::longNamesAreShownCut_data() {
    QTest::addColumn<QString>("panel"); // empty for the tray
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("person");
    QTest::newRow("today's heading, person 1") << ids::today::panel << ids::today::heading << 1;
    QTest::newRow("today's heading, person 2") << ids::today::panel << ids::today::heading << 2;
    QTest::newRow("tray hint") << "" << ids::tray::intellectualIcon << 1;
    QTest::newRow("one-icon tray hint") << "" << ids::tray::emotionalIcon << 1;
    QTest::newRow("chart title, person 1") << ids::chart::panel << ids::chart::title << 1;
    QTest::newRow("chart title, person 2") << ids::chart::panel << ids::chart::title << 2;
    QTest::newRow("chart name label, person 1")
        << ids::chart::panel << ids::chart::person1EmotionalName << 1;
    QTest::newRow("chart name label, person 2")
        << ids::chart::panel << ids::chart::person2IntuitiveName << 2;
    QTest::newRow("statistics title") << ids::statistics::panel << ids::statistics::title << 1;
    QTest::newRow("statistics choice, person 1")
        << ids::statistics::panel << ids::statistics::person1Choice << 1;
    QTest::newRow("statistics choice, person 2")
        << ids::statistics::panel << ids::statistics::person2Choice << 2;
}

// A name of thousands of characters is shown cut with an ellipsis wherever a line shows it;
// the fields and the file keep it whole.
void BadInputsTest::longNamesAreShownCut() {
    QFETCH(QString, panel);
    QFETCH(QString, place);
    QFETCH(int, person);
    const QString name1 = "Ann" + QString(3000, QChar('a')) + "End1";
    const QString name2 = "Bob" + QString(3000, QChar('b')) + "End2";
    const bool oneIcon = place == ids::tray::emotionalIcon;
    WindowFixture fx(name1 + ";1980;06;15;" + name2 + "\"1975;06;02;1;" + (oneIcon ? "1" : "0") +
                         ";1\n",
                     kToday);
    fx.startWindow();
    MessageBoxAnswerer answers;
    QVERIFY(loadSettings(*fx.window));
    MainWindow& w = *fx.window;
    QCOMPARE(control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person1Name)->text(),
             name1);
    QCOMPARE(control<Edit>(panelNamed(w, ids::setup::panel), ids::setup::person2Name)->text(),
             name2);
    if (panel == ids::chart::panel) trigger(w, ids::tray::chartItem);
    if (panel == ids::statistics::panel) trigger(w, ids::tray::statisticsItem);
    QString text;
    if (panel.isEmpty())
        text = control<TrayItem>(w, place)->toolTip();
    else if (place == ids::statistics::person1Choice || place == ids::statistics::person2Choice)
        text = control<QAbstractButton>(panelNamed(w, panel), place)->text();
    else
        text = control<QLabel>(panelNamed(w, panel), place)->text();
    const QString name = person == 1 ? name1 : name2;
    const QString cut = name.left(kShownNameLength) + QChar(0x2026);
    QVERIFY2(text.contains(cut), qPrintable(text.left(80)));
    QVERIFY2(!text.contains(name.right(4)), qPrintable(text.right(80)));
    QVERIFY(text.size() < kShownNameLength * 2 + 200);
    // The next save writes the names whole.
    w.shell().saveSettings();
    QVERIFY(fx.readSettings().startsWith(name1 + ";1980;06;15;" + name2 + "\""));
    QCOMPARE(answers.texts, QStringList());
}

QTEST_MAIN(BadInputsTest)
#include "test_bad_inputs.moc"
