// SPDX-License-Identifier: GPL-3.0-or-later
// Browser detection and launch, against fake programs on a temporary search path.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <sys/stat.h>
#include <sys/wait.h>

#include "weblink/browser.h"

using namespace ondulis;

namespace {

const char* const kVariables[] = {
    "PATH",           "KDE_FULL_SESSION",         "GNOME_DESTOP",
    "DESKTOP_LAUNCH", "GNOME_DESKTOP_SESSION_ID", "XDG_CURRENT_DESKTOP"};

// A recording browser: its arguments, one a line, then a marker saying it has finished.
const QByteArray kRecorder = "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args\"\n"
                             ": > \"$0.done\"\n";

} // namespace

class WeblinkTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Runs parallel to wasSet and to kVariables: the same index means the same variable in all
    // three. The separate flag keeps a variable that was set to nothing apart from one that was
    // not set.
    QList<QByteArray> saved;
    QList<bool> wasSet;
    // Lines caught from the debug log. Tests of normal paths require it to be empty, so an
    // unexpected message fails them even when the result is right.
    QStringList log;
    // The directory to return to, as several tests move into the temporary folder.
    QString cwd;

    // Worked out from dir at each call, so it is usable only between init() and cleanup().
    QString bin() const { return dir->path() + QStringLiteral("/bin"); }

    // An executable shell script (no PATH needed: builtins only).
    QString script(const QString& path, const QByteArray& body, int mode = 0755) {
        // Creates missing parent folders too, so callers can name a script in a folder that does
        // not exist yet.
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // The interpreter is given by its full path, so scripts start even though PATH holds only
        // the temporary bin folder.
        f.write("#!/bin/sh\n" + body);
        // Closed before anyone runs it, as the system refuses to execute a file that is still open
        // for writing. The mode is set explicitly afterwards, because a newly written file has no
        // execute permission.
        f.close();
        ::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode));
        return path;
    }

    // Tells a null array from an empty one: QByteArray() removes the variable, while
    // QByteArray("") sets it to an empty value. The data rows use both, so the two must not be
    // mixed up.
    static void setOrUnset(const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    // Reads the record of a kRecorder script. Each argument ends with a line feed, so "a\nb\n"
    // splits into a, b and an empty rest, which is dropped. A missing record gives a marker text
    // instead of an empty list, which would look like a start without arguments.
    static QStringList recordedArguments(const QString& browser) {
        QFile f(browser + QStringLiteral(".args"));
        if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<no record>")};
        QStringList args = QString::fromUtf8(f.readAll()).split('\n');
        args.removeLast();
        return args;
    }

private slots:
    void init() {
        saved.clear();
        wasSet.clear();
        for (const char* v : kVariables) {
            wasSet << qEnvironmentVariableIsSet(v);
            saved << qgetenv(v);
            qunsetenv(v);
        }
        dir = std::make_unique<QTemporaryDir>();
        QDir().mkpath(bin());
        qputenv("PATH", QFile::encodeName(bin()));
        log.clear();
        setDebugLog([this](std::string_view line) {
            log << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
        });
        cwd = QDir::currentPath();
    }

    void cleanup() {
        QDir::setCurrent(cwd);
        for (int i = 0; i < int(std::size(kVariables)); ++i)
            setOrUnset(kVariables[i], wasSet[i] ? saved[i] : QByteArray());
        setDebugLog(nullptr);
        dir.reset();
    }

    void desktopRecognition_data() {
        QTest::addColumn<QByteArray>("kdeFullSession");
        QTest::addColumn<QByteArray>("gnomeSessionId");
        QTest::addColumn<QByteArray>("currentDesktop");
        QTest::addColumn<int>("expected");
        const QByteArray unset;
        QTest::newRow("KDE_FULL_SESSION true in lower case is KDE")
            << QByteArray("true") << unset << QByteArray("GNOME") << int(Desktop::Kde);
        QTest::newRow("KDE_FULL_SESSION yes is not KDE")
            << QByteArray("yes") << unset << unset << int(Desktop::None);
        QTest::newRow("GNOME_DESKTOP_SESSION_ID with any value is GNOME")
            << unset << QByteArray("this-is-deprecated") << unset << int(Desktop::Gnome);
        QTest::newRow("GNOME_DESKTOP_SESSION_ID set but empty counts as unset")
            << unset << QByteArray("") << unset << int(Desktop::None);
        QTest::newRow("XDG_CURRENT_DESKTOP KDE")
            << unset << unset << QByteArray("KDE") << int(Desktop::Kde);
        QTest::newRow("XDG_CURRENT_DESKTOP names GNOME after a variant of it")
            << unset << unset << QByteArray("ubuntu:GNOME") << int(Desktop::Gnome);
        QTest::newRow("XDG_CURRENT_DESKTOP XFCE, in any case")
            << unset << unset << QByteArray("xfce") << int(Desktop::Xfce);
        QTest::newRow("LXQt is a desktop of its own")
            << unset << unset << QByteArray("LXQt") << int(Desktop::Other);
        QTest::newRow("so is Cinnamon")
            << unset << unset << QByteArray("X-Cinnamon") << int(Desktop::Other);
        QTest::newRow("nothing named is none") << unset << unset << unset << int(Desktop::None);
    }

    // From the session's variables alone: a process list names the desktops of the whole
    // machine (or, in a sandbox, of nothing), and is never read.
    void desktopRecognition() {
        QFETCH(QByteArray, kdeFullSession);
        QFETCH(QByteArray, gnomeSessionId);
        QFETCH(QByteArray, currentDesktop);
        QFETCH(int, expected);
        setOrUnset("KDE_FULL_SESSION", kdeFullSession);
        setOrUnset("GNOME_DESKTOP_SESSION_ID", gnomeSessionId);
        setOrUnset("XDG_CURRENT_DESKTOP", currentDesktop);
        // The old misspelt variable names nothing.
        qputenv("GNOME_DESTOP", "1");
        script(bin() + QStringLiteral("/ps"), "echo ran > \"$0.args\"\necho 'u 1 ksmserver'\n");
        QCOMPARE(int(detectDesktop()), expected);
        QVERIFY(!QFile::exists(bin() + QStringLiteral("/ps.args")));
        QVERIFY2(log.isEmpty(), qPrintable(log.join('\n')));
    }

    void withoutPath_data() {
        QTest::addColumn<QByteArray>("path"); // null: unset
        QTest::newRow("PATH unset") << QByteArray();
        QTest::newRow("PATH empty") << QByteArray("");
    }

    // The system's default path stands in, as for execvp, and nothing is logged.
    void withoutPath() {
        QFETCH(QByteArray, path);
        setOrUnset("PATH", path);
        QDir::setCurrent(dir->path());
        const QString sh = QString::fromStdString(searchPath("sh"));
        QVERIFY2(sh == "/bin/sh" || sh == "/usr/bin/sh", qPrintable(sh));
        findDefaultBrowser();
        QVERIFY2(log.isEmpty(), qPrintable(log.join('\n')));
    }

    void browserChoice_data() {
        QTest::addColumn<QByteArray>("desktop");
        QTest::addColumn<QStringList>("programs"); // "name/" makes a directory
        QTest::addColumn<QByteArray>("desktopLaunch");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("params");
        const QByteArray unset;
        const QString noParams;
        QTest::newRow("KDE with kfmclient as the only opener adds openURL")
            << QByteArray("kde") << QStringList{"kfmclient", "firefox"} << unset
            << QStringLiteral("kfmclient") << QStringLiteral("openURL ");
        QTest::newRow("KDE takes xdg-open before every other opener")
            << QByteArray("kde") << QStringList{"kfmclient", "kde-open", "launcher", "xdg-open"}
            << QByteArray("launcher") << QStringLiteral("xdg-open") << noParams;
        QTest::newRow("KDE takes the DESKTOP_LAUNCH program before kde-open")
            << QByteArray("kde") << QStringList{"kfmclient", "kde-open", "launcher"}
            << QByteArray("launcher") << QStringLiteral("launcher") << noParams;
        QTest::newRow("KDE with a DESKTOP_LAUNCH not on the path takes kde-open")
            << QByteArray("kde") << QStringList{"kfmclient", "kde-open"} << QByteArray("missing")
            << QStringLiteral("kde-open") << noParams;
        QTest::newRow("KDE ignores a DESKTOP_LAUNCH given as a path")
            << QByteArray("kde") << QStringList{"kde-open", "launcher"}
            << QByteArray("../bin/launcher") << QStringLiteral("kde-open") << noParams;
        QTest::newRow("KDE falls back to gnome-open")
            << QByteArray("kde") << QStringList{"gnome-open", "exo-open"} << unset
            << QStringLiteral("gnome-open") << noParams;
        QTest::newRow("GNOME takes xdg-open before gnome-open")
            << QByteArray("gnome") << QStringList{"gnome-open", "xdg-open"} << unset
            << QStringLiteral("xdg-open") << noParams;
        QTest::newRow("GNOME ignores kfmclient and takes a browser")
            << QByteArray("gnome") << QStringList{"kfmclient", "kde-open", "galeon"} << unset
            << QStringLiteral("galeon") << noParams;
        QTest::newRow("Xfce takes exo-open when there is no xdg-open")
            << QByteArray("xfce") << QStringList{"gnome-open", "exo-open"} << unset
            << QStringLiteral("exo-open") << noParams;
        QTest::newRow("another desktop (LXQt) takes xdg-open before a browser")
            << QByteArray("lxqt") << QStringList{"firefox", "xdg-open"} << unset
            << QStringLiteral("xdg-open") << noParams;
        QTest::newRow("another desktop without xdg-open takes a browser")
            << QByteArray("lxqt") << QStringList{"gnome-open", "opera"} << unset
            << QStringLiteral("opera") << noParams;
        QTest::newRow("no desktop ignores the openers and takes a browser")
            << QByteArray("none") << QStringList{"xdg-open", "safari"} << unset
            << QStringLiteral("safari") << noParams;
        QTest::newRow("opera comes before safari")
            << QByteArray("none") << QStringList{"safari", "opera"} << unset
            << QStringLiteral("opera") << noParams;
        QTest::newRow("Chromium alone is found") << QByteArray("none") << QStringList{"chromium"}
                                                 << unset << QStringLiteral("chromium") << noParams;
        QTest::newRow("a directory named firefox is skipped")
            << QByteArray("none") << QStringList{"firefox/", "konqueror"} << unset
            << QStringLiteral("konqueror") << noParams;
        QTest::newRow("nothing found leaves both empty")
            << QByteArray("kde") << QStringList{"firefox/"} << unset << QString() << noParams;
    }

    void browserChoice() {
        QFETCH(QByteArray, desktop);
        QFETCH(QStringList, programs);
        QFETCH(QByteArray, desktopLaunch);
        QFETCH(QString, expected);
        QFETCH(QString, params);
        if (desktop == "kde") qputenv("KDE_FULL_SESSION", "true");
        if (desktop == "gnome") qputenv("GNOME_DESKTOP_SESSION_ID", "this-is-deprecated");
        if (desktop == "xfce") qputenv("XDG_CURRENT_DESKTOP", "XFCE");
        if (desktop == "lxqt") qputenv("XDG_CURRENT_DESKTOP", "LXQt");
        setOrUnset("DESKTOP_LAUNCH", desktopLaunch);
        for (const QString& p : programs) {
            if (p.endsWith('/'))
                QDir().mkpath(bin() + '/' + p);
            else
                script(bin() + '/' + p, kRecorder);
        }
        QDir::setCurrent(dir->path());
        const Browser found = findDefaultBrowser();
        QCOMPARE(QString::fromStdString(found.program),
                 expected.isEmpty() ? QString() : bin() + '/' + expected);
        QCOMPARE(QString::fromStdString(found.arguments), params);
    }

    // The tested name is firefox throughout. searchPathRules() lays out the same folders for all
    // rows, and only the path differs.
    void searchPathRules_data() {
        QTest::addColumn<QString>("path"); // "@" stands for the temporary folder
        QTest::addColumn<QString>("expected");
        QTest::newRow("the first directory holding the name wins")
            << QStringLiteral("@/empty:@/my apps:@/bin") << QStringLiteral("@/my apps/firefox");
        QTest::newRow("a directory with a trailing slash")
            << QStringLiteral("@/bin/") << QStringLiteral("@/bin/firefox");
        // The current directory is the temporary folder, so "bin" would lead to a real executable
        // firefox. An empty result therefore means that the entry was skipped, not that nothing
        // was there.
        QTest::newRow("a relative entry is never searched")
            << QStringLiteral("bin:@/empty") << QString();
        QTest::newRow("an empty entry does not mean the current directory")
            << QStringLiteral(":@/empty:") << QString();
        // Both entries lead to the temporary folder itself, which also holds a firefox.
        QTest::newRow("a dot entry is not searched") << QStringLiteral(".:bin/..") << QString();
        QTest::newRow("a file without execute permission does not hide a later one")
            << QStringLiteral("@/noexec:@/bin") << QStringLiteral("@/bin/firefox");
        QTest::newRow("a directory of that name does not hide a later one")
            << QStringLiteral("@/folder:@/bin") << QStringLiteral("@/bin/firefox");
        QTest::newRow("only a file without execute permission")
            << QStringLiteral("@/noexec") << QString();
    }

    void searchPathRules() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        script(bin() + QStringLiteral("/firefox"), kRecorder);
        script(dir->path() + QStringLiteral("/my apps/firefox"), kRecorder);
        // Bait for the rows with empty and dot entries: it would be found if either stood for the
        // current directory.
        script(dir->path() + QStringLiteral("/firefox"), kRecorder);
        QDir().mkpath(dir->path() + QStringLiteral("/empty"));
        script(dir->path() + QStringLiteral("/noexec/firefox"), kRecorder, 0644);
        QDir().mkpath(dir->path() + QStringLiteral("/folder/firefox"));
        QDir::setCurrent(dir->path());
        qputenv("PATH", QFile::encodeName(path.replace('@', dir->path())));
        QCOMPARE(QString::fromStdString(searchPath("firefox")), expected.replace('@', dir->path()));
    }

    void fileIsExecutable_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("expected");
        QTest::newRow("an executable file") << QStringLiteral("exec") << true;
        QTest::newRow("a link to an executable file") << QStringLiteral("link") << true;
        QTest::newRow("a file without execute permission") << QStringLiteral("plain") << false;
        QTest::newRow("a directory") << QStringLiteral("directory") << false;
        QTest::newRow("a missing file") << QStringLiteral("missing") << false;
    }

    void fileIsExecutable() {
        QFETCH(QString, kind);
        QFETCH(bool, expected);
        const QString target = bin() + QStringLiteral("/target");
        if (kind == QLatin1String("exec") || kind == QLatin1String("link"))
            script(target, kRecorder);
        if (kind == QLatin1String("plain")) script(target, kRecorder, 0644);
        if (kind == QLatin1String("directory")) QDir().mkpath(target);
        QString name = target;
        if (kind == QLatin1String("link")) {
            name = bin() + QStringLiteral("/link");
            QVERIFY(QFile::link(target, name));
        }
        QCOMPARE(isExecutableFile(QFile::encodeName(name).toStdString()), expected);
    }

    // The codes separate the cases a caller can meet: 0 for started, 2 for no such file, -1234 for
    // something that exists but may not be run, and the system's own error number when the start
    // itself fails.
    void launchResults_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("expected");
        QTest::newRow("a started program gives 0") << QStringLiteral("exec") << 0;
        QTest::newRow("a missing file gives 2") << QStringLiteral("missing") << 2;
        QTest::newRow("an empty name gives 2") << QStringLiteral("empty") << 2;
        QTest::newRow("a file without execute permission gives -1234")
            << QStringLiteral("plain") << -1234;
        QTest::newRow("a directory gives -1234") << QStringLiteral("directory") << -1234;
        QTest::newRow("a file the system cannot run gives the system's error code")
            << QStringLiteral("garbage") << ENOEXEC;
    }

    void launchResults() {
        QFETCH(QString, kind);
        QFETCH(int, expected);
        QString browser = bin() + QStringLiteral("/browser");
        if (kind == QLatin1String("exec")) script(browser, kRecorder);
        if (kind == QLatin1String("plain")) script(browser, kRecorder, 0644);
        if (kind == QLatin1String("directory")) QDir().mkpath(browser);
        if (kind == QLatin1String("empty")) browser.clear();
        if (kind == QLatin1String("garbage")) {
            QFile f(browser);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(64, '\x01'));
            f.close();
            ::chmod(QFile::encodeName(browser).constData(), 0755);
        }
        const std::int32_t result =
            launchBrowser({browser.toStdString(), ""}, "http://example.org/");
        QCOMPARE(int(result), expected);
        // Nothing left to reap: the browser is not our child.
        errno = 0;
        QCOMPARE(::waitpid(-1, nullptr, WNOHANG), pid_t(-1));
        QCOMPARE(errno, ECHILD);
        if (expected == 0) {
            QTRY_VERIFY(QFile::exists(browser + QStringLiteral(".done")));
            QCOMPARE(recordedArguments(browser),
                     QStringList{QStringLiteral("http://example.org/")});
        } else if (!browser.isEmpty()) {
            QVERIFY(!QFile::exists(browser + QStringLiteral(".args")));
        }
        if (kind == QLatin1String("garbage")) {
            QCOMPARE(log.size(), 2);
            QCOMPARE(log[0], QStringLiteral("An exception occurred in ExecuteBrowserWithURL:"));
            QVERIFY2(log[1].startsWith(QStringLiteral("LaunchError: ")), qPrintable(log[1]));
        } else {
            QVERIFY2(log.isEmpty(), qPrintable(log.join('\n')));
        }
    }

    // The expected lists show how the command is cut into arguments: one entry for each argument
    // that the program receives.
    void argumentsReceived_data() {
        QTest::addColumn<QString>("browserFolder");
        QTest::addColumn<QString>("params");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("the address is trimmed and its inner spaces become %20")
            << QStringLiteral("bin") << QString()
            << QStringLiteral(" \thttp://a.org/two words \r\n")
            << QStringList{QStringLiteral("http://a.org/two%20words")};
        // The blank behind openURL only separates and must not arrive as part of the argument or
        // as an empty one.
        QTest::newRow("kfmclient's openURL is an argument of its own")
            << QStringLiteral("bin") << QStringLiteral("openURL ")
            << QStringLiteral("http://a.org/")
            << QStringList{QStringLiteral("openURL"), QStringLiteral("http://a.org/")};
        QTest::newRow("a browser whose path holds a space starts")
            << QStringLiteral("my apps") << QString() << QStringLiteral("http://a.org/")
            << QStringList{QStringLiteral("http://a.org/")};
        // A shell would read this text as commands that create files named x and y. ${IFS} stands
        // in for a blank, since a real one would have become %20.
        QTest::newRow("shell characters in an address stay one plain argument")
            << QStringLiteral("bin") << QString()
            << QStringLiteral("http://a.org/?q=1;touch${IFS}x&r=$(id)|`id`>y")
            << QStringList{QStringLiteral("http://a.org/?q=1;touch${IFS}x&r=$(id)|`id`>y")};
    }

    void argumentsReceived() {
        QFETCH(QString, browserFolder);
        QFETCH(QString, params);
        QFETCH(QString, url);
        QFETCH(QStringList, expected);
        const QString browser =
            script(dir->path() + '/' + browserFolder + QStringLiteral("/firefox"), kRecorder);
        QDir::setCurrent(dir->path());
        const Browser opener{browser.toStdString(), params.toStdString()};
        QCOMPARE(int(openInBrowser(opener, url.toStdString())), 0);
        QTRY_VERIFY(QFile::exists(browser + QStringLiteral(".done")));
        QCOMPARE(recordedArguments(browser), expected);
        QVERIFY(!QFile::exists(dir->path() + QStringLiteral("/x")));
        QVERIFY(!QFile::exists(dir->path() + QStringLiteral("/y")));
    }

    void detectionThenLaunch_data() {
        QTest::addColumn<bool>("withBrowser");
        QTest::addColumn<bool>("loseExecute");
        QTest::addColumn<bool>("blockerFirst"); // a non-executable namesake earlier on PATH
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("onThread"); // started off this thread, as the program does
        QTest::newRow("the detected browser opens the address")
            << true << false << false << 0 << false;
        QTest::newRow("detected on a thread of its own, the browser opens the address")
            << true << false << false << 0 << true;
        QTest::newRow("no program found at start-up gives 2 and starts nothing")
            << false << false << false << 2 << false;
        QTest::newRow("a browser that lost its execute permission gives -1234")
            << true << true << false << -1234 << false;
        QTest::newRow("a non-executable namesake earlier on PATH is passed over")
            << true << false << true << 0 << false;
    }

    void detectionThenLaunch() {
        QFETCH(bool, withBrowser);
        QFETCH(bool, loseExecute);
        QFETCH(bool, blockerFirst);
        QFETCH(int, expected);
        QFETCH(bool, onThread);
        if (blockerFirst) {
            const QString early = dir->path() + QStringLiteral("/early");
            script(early + QStringLiteral("/iceweasel"), kRecorder, 0644);
            qputenv("PATH", QFile::encodeName(early + ':' + bin()));
        }
        const QString browser = bin() + QStringLiteral("/iceweasel");
        if (withBrowser) script(browser, kRecorder);
        DefaultBrowser opener;
        if (onThread) {
            // The address is opened with what the detection finds, not before it has.
            opener.startLooking();
            QCOMPARE(int(opener.open("http://a.org/")), expected);
            QTRY_VERIFY(QFile::exists(browser + QStringLiteral(".done")));
            return;
        }
        opener.use(findDefaultBrowser());
        QCOMPARE(QString::fromStdString(opener.found().program), withBrowser ? browser : QString());
        // Installed after start-up: not used until the next start.
        script(bin() + QStringLiteral("/firefox"), kRecorder);
        if (loseExecute) ::chmod(QFile::encodeName(browser).constData(), 0644);
        QCOMPARE(int(opener.open("http://a.org/")), expected);
        if (expected == 0) QTRY_VERIFY(QFile::exists(browser + QStringLiteral(".done")));
        QVERIFY(!QFile::exists(browser + QStringLiteral(".args")) || expected == 0);
        QVERIFY(!QFile::exists(bin() + QStringLiteral("/firefox.args")));
    }
};

// Creates a core application without a display. The tests that wait for a marker file need its
// event processing.
QTEST_GUILESS_MAIN(WeblinkTest)
#include "test_weblink.moc"
