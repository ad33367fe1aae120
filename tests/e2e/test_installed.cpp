// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a packager installs it: cmake --install into a DESTDIR under another prefix than
// the configured one, started from there. It finds its pictures relative to itself.
#include <QtTest>

#include "harness.h"
#include "model/cycles.h"
#include "model/datetime.h"

using namespace ondulis;
using namespace ondulis::e2e;

namespace {

const char* const kLine = "Ann;1980;06;15;Bob\"1975;06;02;0;0;1\n";

QString libfaketime() {
    for (const char* p : {"/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1",
                          "/usr/lib/aarch64-linux-gnu/faketime/libfaketime.so.1",
                          "/usr/lib/faketime/libfaketime.so.1"})
        if (QFile::exists(QString::fromLatin1(p))) return QString::fromLatin1(p);
    return {};
}

// What the tray icons show, left to right, among the pictures drawn by the build; "?" when none
// is close (the heart, for one).
QStringList shownPictures() {
    return trayPicturesAmong(QFileInfo(qEnvironmentVariable("ONDULIS_PROGRAM")).absolutePath() +
                             QStringLiteral("/icobio"));
}

} // namespace

class InstalledTest : public QObject {
    Q_OBJECT
private slots:
    void installedElsewhereShowsItsPictures();
};

void InstalledTest::installedElsewhereShowsItsPictures() {
    const QString prefix = QStringLiteral("/opt/ondulis-moved");
    QVERIFY(qEnvironmentVariable("ONDULIS_CONFIGURED_PREFIX") != prefix);
    QTemporaryDir dest;
    QProcess install;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DESTDIR"), dest.path());
    install.setProcessEnvironment(env);
    install.start(qEnvironmentVariable("CMAKE_COMMAND"),
                  {QStringLiteral("--install"), qEnvironmentVariable("ONDULIS_BUILD_DIR"),
                   QStringLiteral("--prefix"), prefix});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());

    const QString root = dest.path() + prefix;
    // What a desktop reads, under the prefix given to the installation.
    for (const char* file :
         {"share/applications/org.ondulis.Ondulis.desktop",
          "share/metainfo/org.ondulis.Ondulis.metainfo.xml", "share/man/man1/ondulis.1.gz",
          "share/man/man1/ondulis-cli.1.gz", "share/doc/ondulis/copyright",
          "share/icons/hicolor/256x256/apps/org.ondulis.Ondulis.png",
          "share/bash-completion/completions/ondulis-cli",
          "share/zsh/vendor-completions/_ondulis-cli",
          "share/fish/vendor_completions.d/ondulis-cli.fish"})
        QVERIFY2(QFileInfo::exists(root + '/' + QString::fromLatin1(file)), file);
    // Start at login is each user's own choice: nothing for every user.
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/etc")));
    QVERIFY(!QFileInfo::exists(dest.path() + QStringLiteral("/etc")));
    const QString pictures = root + QStringLiteral("/share/ondulis/icobio/");
    QCOMPARE(QDir(pictures).entryList(QDir::Files | QDir::Hidden).size(), 48);
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/bin/icobio")));
    // One installed picture swapped for another level's: the tray showing it proves the
    // installed folder is read, not the copy built into the program.
    const Powers p = powersOn(encodeDate(1980, 6, 15), encodeDate(2013, 3, 5));
    const int emo = level(p.value[Emotional]);
    const int other = (emo + 5) % 11;
    const QString swapped = pictures + QStringLiteral("emo%1.ico").arg(emo);
    QVERIFY(QFile::remove(swapped));
    QVERIFY(QFile::copy(pictures + QStringLiteral("emo%1.ico").arg(other), swapped));

    QFile settings(root + QStringLiteral("/bin/ondulis.ini"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(kLine);
    settings.close();

    const QString faketime = libfaketime();
    QVERIFY2(!faketime.isEmpty(), "libfaketime is not installed");
    QProcess program;
    QProcessEnvironment run = QProcessEnvironment::systemEnvironment();
    run.insert(QStringLiteral("LD_PRELOAD"), faketime);
    run.insert(QStringLiteral("FAKETIME"), QStringLiteral("@2013-03-05 14:00:00"));
    run.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
    run.insert(QStringLiteral("XDG_CONFIG_HOME"), dest.path() + QStringLiteral("/config"));
    run.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(run);
    program.setWorkingDirectory(dest.path());
    program.start(root + QStringLiteral("/bin/ondulis"), {});
    QVERIFY(program.waitForStarted(10000));

    QStringList expected{QStringLiteral("emo%1").arg(other)}; // left to right, cycles' order
    for (int i = 1; i < 4; ++i)
        expected << QString::fromLatin1(kPictureStems[i]) + QString::number(level(p.value[i]));
    QTRY_COMPARE_WITH_TIMEOUT(shownPictures(), expected, 20000);
    // The banner fades out and no message window stays behind.
    QTRY_VERIFY_WITH_TIMEOUT(programWindows().isEmpty(), 10000);
    QCOMPARE(program.state(), QProcess::Running);
    program.terminate();
    QVERIFY(program.waitForFinished(30000));
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(errors.trimmed().isEmpty(), qPrintable(errors));
}

QTEST_MAIN(InstalledTest)
#include "test_installed.moc"
