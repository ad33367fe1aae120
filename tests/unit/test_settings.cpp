// SPDX-License-Identifier: GPL-3.0-or-later
// The settings line and its file: positions, round trips, damaged lines, atomic saves.
#include <QtTest>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "model/datetime.h"
#include "settings/settings_codec.h"
#include "settings/settings_file.h"

using namespace ondulis;

namespace {

// Puts the one-line settings format and the file that holds it through their paces. The codec
// tests start from the record built here, change single fields, and send it through composeLine()
// and parseLine(). The file tests work in a QTemporaryDir, write through saveLineAtomically() and
// look at the result with readFirstLine(), readAll() or stat. Where a test needs a process that
// dies in the middle of a save or runs as another user, it forks a child and judges what the child
// left behind or sent back. The location tests also set XDG_CONFIG_HOME, which belongs to the
// whole process and not to one test.
SettingsFields annAndBob() {
    SettingsFields f;
    f.name1 = "Ann";
    f.year1 = "1980";
    f.month1 = "12";
    f.day1 = "31";
    f.name2 = "Bob";
    f.year2 = "1975";
    f.month2 = "6";
    f.day2 = "2";
    f.compare = true;
    return f;
}

// Gives the whole file, not just its first line, so callers can check the line feed that a save
// adds. A file that cannot be opened gives an empty string, which fails the caller's comparison.
QString readAll(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void composedLine_data();
    void composedLine();
    void composeRefusesWhatIsNoNumber();
    void namesComeBackUnchanged_data();
    void namesComeBackUnchanged();
    void damagedLines_data();
    void damagedLines();
    void firstLineOfTheFile_data();
    void firstLineOfTheFile();
    void saveIsPrivateAndLeavesNoTemporary();
    void saveIntoMissingFolderCreatesIt();
    void killDuringSaveLeavesAWholeFile();
    void locationFallsBackWhenFolderIsNotWritable();
    void locationByOwner_data();
    void locationByOwner();
    void systemFolders_data();
    void systemFolders();
    void storedNames_data();
    void storedNames();
    void saveThroughALink_data();
    void saveThroughALink();
    void saveMakesAnOlderFilePrivate_data();
    void saveMakesAnOlderFilePrivate();
    void linksInSharedFolders_data();
    void linksInSharedFolders();
    void leftoverTemporaries_data();
    void leftoverTemporaries();
};

// The change column is a keyword, not a value: composedLine() turns it into edits of the Ann and
// Bob record. A new row with a new keyword therefore needs a matching branch there, or it silently
// tests the unchanged record.
void SettingsTest::composedLine_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("line");
    // With no change, Bob's month "6" and day "2" already come out as 06 and 02. The last three
    // fields are compare, one icon and click action; annAndBob() sets only the first, so the 0 and
    // the 1 after it are the defaults of SettingsFields.
    QTest::newRow("the documented example") << ""
                                            << "Ann;1980;12;31;Bob\"1975;06;02;1;0;1";
    QTest::newRow("month 3 and day 7 take two digits") << "month3"
                                                       << "Ann;1980;03;07;Bob\"1975;06;02;1;0;1";
    QTest::newRow("year 980 takes four digits") << "year980"
                                                << "Ann;0980;12;31;Bob\"1975;06;02;1;0;1";
    QTest::newRow("empty first name starts the line with ;") << "noname1"
                                                             << ";1980;12;31;Bob\"1975;06;02;1;0;1";
    // The semicolon after the first person's day is written even without a second name, so the
    // quote follows it directly.
    QTest::newRow("empty second name puts ; before the quote")
        << "noname2"
        << "Ann;1980;12;31;\"1975;06;02;1;0;1";
    QTest::newRow("one icon and click action 2") << "oneicon"
                                                 << "Ann;1980;12;31;Bob\"1975;06;02;1;1;2";
    QTest::newRow("names are stripped of blanks at both ends")
        << "blanks"
        << "Ann Lee;1980;12;31;Bob\"1975;06;02;1;0;1";
    QTest::newRow("fields with blanks around the numbers")
        << "spaced"
        << "Ann;1980;12;31;Bob\"1975;06;02;1;0;1";
}

void SettingsTest::composedLine() {
    QFETCH(QString, change);
    QFETCH(QString, line);
    SettingsFields f = annAndBob();
    // The comma operator puts both assignments under the one condition. The day changes along with
    // the month, from 31 to 7, so one row covers the padding of both.
    if (change == "month3") f.month1 = "3", f.day1 = "7";
    if (change == "year980") f.year1 = "980";
    if (change == "noname1") f.name1 = "";
    if (change == "noname2") f.name2 = "";
    if (change == "oneicon") f.oneIcon = true, f.clickAction = '2';
    if (change == "blanks") f.name1 = "  Ann Lee \t";
    // The blanks must vanish before the number is written: " 1980 " and "12 " have to give the
    // same line as the untouched record.
    if (change == "spaced") f.year1 = " 1980 ", f.month1 = "12 ";
    const ComposedLine c = composeLine(f);
    QCOMPARE(QString::fromStdString(c.line), line);
    // composeLine() also hands back the padded fields beside the finished line, so "3" and "7"
    // must show up there as "03" and "07" too.
    if (change == "month3") {
        QCOMPARE(QString::fromStdString(c.month1), QStringLiteral("03"));
        QCOMPARE(QString::fromStdString(c.day1), QStringLiteral("07"));
    }
}

// The value begins with a valid digit on purpose: a conversion that stopped at the first other
// character would accept "3x" as 3. The whole field has to be a number, and the failure is an
// exception, not a damaged line.
void SettingsTest::composeRefusesWhatIsNoNumber() {
    SettingsFields f = annAndBob();
    f.day2 = "3x";
    QVERIFY_THROWS_EXCEPTION(ConvertError, composeLine(f));
}

// The semicolon and the double quote are the format's own separators, so a name holding them must
// not split the line. In the percent row, "%41" looks like an encoded A; it has to come back as
// those three characters, not as a letter.
void SettingsTest::namesComeBackUnchanged_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("blank inside") << "Ann Lee";
    QTest::newRow("empty") << "";
    QTest::newRow("semicolon") << "Ann;Lee";
    QTest::newRow("double quote") << "Ann \"the\" Lee";
    QTest::newRow("percent") << "100% Ann %41";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Zoë Łukasz 日本");
    QTest::newRow("control character inside") << "Ann\tLee";
}

// The same name goes into both places because they end differently: the first name stops at a
// semicolon, the second at the double quote.
void SettingsTest::namesComeBackUnchanged() {
    QFETCH(QString, name);
    SettingsFields f = annAndBob();
    f.name1 = name.toStdString();
    f.name2 = name.toStdString();
    // The line is kept as well as parsed, since the last check looks for the plain name in it. For
    // the empty name that search succeeds at position 0 and proves nothing beyond the round trip.
    const std::string line = composeLine(f).line;
    const SettingsFields back = parseLine(line);
    QCOMPARE(QString::fromStdString(back.name1), name);
    QCOMPARE(QString::fromStdString(back.name2), name);
    // The fields behind the second name show that the name did not shift what follows it. The day
    // was given as "2" and comes back as "02", because parsing returns the padded text.
    QCOMPARE(QString::fromStdString(back.year2), QStringLiteral("1975"));
    QCOMPARE(QString::fromStdString(back.day2), QStringLiteral("02"));
    QVERIFY(back.compare);
    QCOMPARE(back.clickAction, '1');
    // Lines without the encoded characters stay byte for byte as the format has them.
    if (!name.contains(';') && !name.contains('"') && !name.contains('%') && !name.contains('\t'))
        QVERIFY(line.find(name.toStdString()) != std::string::npos);
}

// The flags column packs three results into one string, a character each. A '-' in the third place
// means that the click action is not compared for that row.
void SettingsTest::damagedLines_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("person1"); // name, year, month, day
    QTest::addColumn<QStringList>("person2");
    QTest::addColumn<QString>("flags"); // compare, one icon, click
    QTest::newRow("a whole line") << "Ann;1980;12;31;Bob\"1975;06;02;1;0;1"
                                  << QStringList{"Ann", "1980", "12", "31"}
                                  << QStringList{"Bob", "1975", "06", "02"} << "101";
    QTest::newRow("blanks around the line are stripped")
        << "  Ann;1980;12;31;Bob\"1975;06;02;0;1;3 \t" << QStringList{"Ann", "1980", "12", "31"}
        << QStringList{"Bob", "1975", "06", "02"} << "013";
    QTest::newRow("an empty line gives empty fields")
        << "" << QStringList{"", "", "", ""} << QStringList{"", "", "", ""} << "00-";
    // Without a double quote the second person's fields are expected at fixed places from the
    // start of the line: characters 1 to 4 give the year "Ann;", 6 and 7 give the month "98", and
    // the day would start at 9, past the 8 characters there are. The row pins this odd result, so
    // a change in how a missing quote is handled shows up here.
    QTest::newRow("a line cut after the first year")
        << "Ann;1980" << QStringList{"Ann", "1980", "", ""} << QStringList{"", "Ann;", "98", ""}
        << "00-";
    // Parsing does not judge dates: year 0000 and month 13 come through as text. The second name
    // is empty because the quote stands right after the semicolon.
    QTest::newRow("year 0000 is read as it stands")
        << "Ann;0000;13;31;\"1900;12;31;0;0;1" << QStringList{"Ann", "0000", "13", "31"}
        << QStringList{"", "1900", "12", "31"} << "001";
    QTest::newRow("an unknown click action is left alone")
        << "Ann;1980;12;31;Bob\"1975;06;02;0;0;9" << QStringList{"Ann", "1980", "12", "31"}
        << QStringList{"Bob", "1975", "06", "02"} << "009";
}

void SettingsTest::damagedLines() {
    QFETCH(QString, line);
    QFETCH(QStringList, person1);
    QFETCH(QStringList, person2);
    QFETCH(QString, flags);
    const SettingsFields f = parseLine(line.toStdString());
    auto q = [](const std::string& s) { return QString::fromStdString(s); };
    // The inner parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // commas of the list would otherwise be taken as separate macro arguments.
    QCOMPARE((QStringList{q(f.name1), q(f.year1), q(f.month1), q(f.day1)}), person1);
    QCOMPARE((QStringList{q(f.name2), q(f.year2), q(f.month2), q(f.day2)}), person2);
    QCOMPARE(f.compare, flags[0] == '1');
    QCOMPARE(f.oneIcon, flags[1] == '1');
    // The click action is compared as a character, so even the unknown '9' must survive unchanged.
    if (flags[2] != '-') QCOMPARE(f.clickAction, flags[2].toLatin1());
}

void SettingsTest::firstLineOfTheFile_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("line");
    QTest::newRow("line feed") << QByteArray("Ann;1980;12;31;\"1900;12;31;0;0;1\n")
                               << "Ann;1980;12;31;\"1900;12;31;0;0;1";
    // Two things at once: the carriage return is not part of the line, and nothing after the first
    // line is returned.
    QTest::newRow("carriage return and line feed")
        << QByteArray("Ann;1980;12;31;\"1900;12;31;0;0;1\r\nmore\n")
        << "Ann;1980;12;31;\"1900;12;31;0;0;1";
    QTest::newRow("no line feed at the end") << QByteArray("Ann;1980") << "Ann;1980";
    // An existing file with no bytes counts as read, with an empty line. That keeps it apart from
    // a missing file, which has a status of its own.
    QTest::newRow("empty file") << QByteArray() << "";
}

void SettingsTest::firstLineOfTheFile() {
    QFETCH(QByteArray, content);
    QFETCH(QString, line);
    QTemporaryDir dir;
    const QString path = dir.path() + "/ondulis.ini";
    // The bytes are written directly, not through saveLineAtomically(), which would add its own
    // line feed and spoil the rows about line ends.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    const FirstLine first = readFirstLine(path.toStdString());
    QCOMPARE(int(first.status), int(ReadStatus::Ok));
    QCOMPARE(QString::fromStdString(first.line), line);

    // From here on the row's content plays no part: the checks cover the other two statuses,
    // Missing for a path that does not exist and Unreadable for one that does but yields no line.
    QCOMPARE(int(readFirstLine((dir.path() + "/missing.ini").toStdString()).status),
             int(ReadStatus::Missing));
    QVERIFY(QDir(dir.path()).mkdir("folder.ini"));
    // A folder exists, so it must not be reported as Missing, and the reason has to come along in
    // the error text.
    const FirstLine folder = readFirstLine((dir.path() + "/folder.ini").toStdString());
    QCOMPARE(int(folder.status), int(ReadStatus::Unreadable));
    QVERIFY(!folder.error.empty());
}

void SettingsTest::saveIsPrivateAndLeavesNoTemporary() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/ondulis.ini";
    // An empty return value means success; otherwise it is the error text. The first save creates
    // the file and the second replaces it, so both cases are covered before the content is
    // checked.
    QVERIFY(saveLineAtomically(path.toStdString(), "first").empty());
    QVERIFY(saveLineAtomically(path.toStdString(), "second;line").empty());
    QCOMPARE(readAll(path), QStringLiteral("second;line\n"));
    struct stat st {};
    QCOMPARE(::stat(path.toLocal8Bit().constData(), &st), 0);
    // The mask drops the file type bits, leaving the permissions: read and write for the owner and
    // nothing for anyone else.
    QCOMPARE(int(st.st_mode & 0777), 0600);
    // The folder must hold the settings file alone, so a temporary left behind by either save
    // would show up in this list.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"ondulis.ini"});
}

// Two levels are missing, config and ondulis below it, so creating just the last folder would not
// be enough.
void SettingsTest::saveIntoMissingFolderCreatesIt() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/config/ondulis/ondulis.ini";
    QVERIFY(saveLineAtomically(path.toStdString(), "x").empty());
    QCOMPARE(readAll(path), QStringLiteral("x\n"));
    // A target that cannot be replaced reports why.
    QVERIFY(QDir(dir.path()).mkpath("blocked.ini/inside"));
    // The target is a folder with something in it, which a file cannot replace. The save must then
    // return a text, the opposite of the checks above.
    QVERIFY(!saveLineAtomically((dir.path() + "/blocked.ini").toStdString(), "x").empty());
}

// Kills a child that saves without pause and checks that the file holds one whole line or the
// other. The two contents differ in letter and in length, 4000 and 6000 bytes, so a cut or mixed
// file equals neither.
void SettingsTest::killDuringSaveLeavesAWholeFile() {
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/ondulis.ini").toStdString();
    const std::string a(4000, 'a');
    const std::string b(6000, 'b');
    // A whole file must exist before the first kill, as that one may land before the child has
    // finished a single save.
    QVERIFY(saveLineAtomically(path, a).empty());
    for (int round = 0; round < 20; ++round) {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The loop has no end condition, so the child stays in it until it is killed and
            // cannot run on into the checks below, which belong to the parent.
            for (int i = 0;; ++i)
                saveLineAtomically(path, i % 2 ? a : b);
        }
        // The delay grows from 500 microseconds in round 0 to 7150 in round 19, so the kills land
        // at different points of a save.
        usleep(static_cast<useconds_t>(500 + round * 350));
        kill(child, SIGKILL);
        // Waiting reaps the child and makes sure it is gone, so nothing writes the file while it
        // is read or while the next round begins.
        waitpid(child, nullptr, 0);
        const FirstLine first = readFirstLine(path);
        QCOMPARE(int(first.status), int(ReadStatus::Ok));
        QVERIFY2(first.line == a || first.line == b, "the settings file was left half written");
    }
    // Whatever temporaries the kills left are recognised as ours by the start-up cleanup.
    removeLeftoverTemporaries(path);
    // Hidden entries are listed too, so a leftover cannot escape the check through a name that
    // starts with a dot.
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QVERIFY2(left == QStringList{"ondulis.ini"}, qPrintable(left.join(' ')));
}

void SettingsTest::locationFallsBackWhenFolderIsNotWritable() {
    QTemporaryDir dir;
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // A writable folder keeps its own file.
    QCOMPARE(QString::fromStdString(settingsPath(dir.path().toStdString())),
             dir.path() + "/ondulis.ini");
    // A folder where no file can be made (as root only a read-only mount refuses).
    QString readOnly;
    // Permission bits do not stop root, so the test looks for a place where the system itself
    // refuses new files. Trying to create one is the only test used; a probe that does succeed is
    // closed and deleted, and the next candidate gets its turn.
    for (const char* candidate : {"/sys", "/proc/self"}) {
        const std::string probe = std::string(candidate) + "/ondulis-probe";
        FILE* f = fopen(probe.c_str(), "w");
        if (!f) {
            readOnly = QString::fromLatin1(candidate);
            break;
        }
        fclose(f);
        unlink(probe.c_str());
    }
    if (readOnly.isEmpty()) QSKIP("no folder here refuses new files");
    // The fallback is not the configuration folder itself but an ondulis folder inside it.
    QCOMPARE(QString::fromStdString(settingsPath(readOnly.toStdString())),
             config.path() + "/ondulis/ondulis.ini");
    qunsetenv("XDG_CONFIG_HOME");
}

// Each row describes a program folder and perhaps a settings file in it, says who asks, and tells
// by the beside column whether the answer is the file next to the program or the one under
// XDG_CONFIG_HOME.
void SettingsTest::locationByOwner_data() {
    QTest::addColumn<QString>("folder"); // "mine", "theirs", or a system folder's path
    QTest::addColumn<QString>("file");   // "", "mine" (0600), "theirs 0644", "theirs 0600"
    QTest::addColumn<bool>("asRoot");    // else as another user (nobody), as a user runs it
    QTest::addColumn<bool>("beside");
    QTest::addColumn<QString>("note"); // part of the stderr line; "" for none
    QTest::newRow("a copy unpacked in the user's folder: the file beside it")
        << "mine"
        << "mine" << false << true << "";
    QTest::newRow("the user's folder without a file yet: one is made beside it")
        << "mine"
        << "" << false << true << "";
    // The file can be read by others, but the folder is not the user's own, so the answer moves to
    // the XDG file and the note must say why.
    QTest::newRow("a folder of another user: the XDG file, and why")
        << "theirs"
        << "theirs 0644" << false << false << "belongs to another user";
    // Here the folder is the user's but the file in it belongs to root with mode 0600, so the user
    // cannot open it.
    QTest::newRow("an unreadable file beside the program never hides the XDG file")
        << "mine"
        << "theirs 0600" << false << false << "cannot be read";
    // Root could write here, so the choice cannot rest on write permission alone. No note is
    // expected either.
    QTest::newRow("root's /usr/bin: a system folder, never written") << "/usr/bin"
                                                                     << "" << true << false << "";
    QTest::newRow("root's /usr/local/bin: a system folder too") << "/usr/local/bin"
                                                                << "" << true << false << "";
}

// Where the settings live for a user of that folder; run in a child that becomes nobody when
// the row is not root's.
void SettingsTest::locationByOwner() {
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(bool, asRoot);
    QFETCH(bool, beside);
    QFETCH(QString, note);
    if (::geteuid() != 0) QSKIP("only root can hand folders to other users and become them");
    // Only a row with an absolute path depends on the machine. For "mine" and "theirs" the check
    // falls back to "/", which is a folder, and the test builds its own further down.
    if (!QFileInfo(folder.startsWith('/') ? folder : "/").isDir()) QSKIP("no such folder here");
    const uid_t nobody = 65534;
    QTemporaryDir dir;
    // QTemporaryDir makes its folder for the owner alone. Without this the child, once it is
    // another user, could not reach anything inside it.
    QCOMPARE(::chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
    const QString config = dir.path() + "/config";
    QVERIFY(QDir().mkdir(config));
    QCOMPARE(::chown(config.toLocal8Bit().constData(), nobody, nobody), 0);
    QString programFolder = folder;
    if (!folder.startsWith('/')) {
        programFolder = dir.path() + "/ondulis";
        QVERIFY(QDir().mkdir(programFolder));
        // The test runs as root, so a folder it makes is already "theirs"; only "mine" has to be
        // handed over.
        if (folder == "mine")
            QCOMPARE(::chown(programFolder.toLocal8Bit().constData(), nobody, nobody), 0);
        if (!file.isEmpty()) {
            const QByteArray path = (programFolder + "/ondulis.ini").toLocal8Bit();
            QVERIFY(saveLineAtomically(path.toStdString(), "Ann;1980;12;31;").empty());
            // Plain "mine" does not end in 0644, so it gets 0600 like "theirs 0600". The two
            // differ by the owner set on the next step.
            QCOMPARE(::chmod(path.constData(), file.endsWith("0644") ? 0644 : 0600), 0);
            if (file == "mine") QCOMPARE(::chown(path.constData(), nobody, nobody), 0);
        }
    }
    // Set before the fork, so the child inherits it.
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    // The child cannot report through the QCOMPARE macros, whose results would stay in its own
    // copy of the process. It sends its answer through this pipe instead.
    int channel[2];
    QCOMPARE(::pipe(channel), 0);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::close(channel[0]);
        // The group has to go first: once the user is no longer root, the process may not change
        // its group any more. A failure ends the child with status 1, which the parent checks.
        if (!asRoot && (::setgid(nobody) != 0 || ::setuid(nobody) != 0)) _exit(1);
        const SettingsLocation where = settingsLocation(programFolder.toStdString());
        const std::string answer = where.path + "\n" + where.note;
        // _exit leaves at once, without running destructors; a normal return would let the child
        // delete the temporary folder and carry on with the remaining tests. A short write counts
        // as a failure.
        _exit(::write(channel[1], answer.data(), answer.size()) == ssize_t(answer.size()) ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray answer;
    char buffer[512];
    // The read returns 0 only when all write ends are closed, which is why the parent closes its
    // own first. Reading comes before waitpid, so a child blocked on a full pipe could not hang
    // the test.
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    qunsetenv("XDG_CONFIG_HOME");
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The first line feed divides the answer: the path stands before it and the note after it. An
    // empty note leaves nothing behind the line feed.
    const QString path = QString::fromLocal8Bit(answer.left(answer.indexOf('\n')));
    const QString said = QString::fromLocal8Bit(answer.mid(answer.indexOf('\n') + 1));
    QCOMPARE(path, beside ? programFolder + "/ondulis.ini" : config + "/ondulis/ondulis.ini");
    if (note.isEmpty())
        QCOMPARE(said, QString());
    else
        QVERIFY2(said.contains(note) && said.contains(path), qPrintable(said));
}

void SettingsTest::systemFolders_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("system");
    QTest::newRow("a package's /usr/bin") << "/usr/bin" << true;
    QTest::newRow("/opt and below") << "/opt/ondulis/bin" << true;
    QTest::newRow("a Flatpak's /app/bin: its settings live in its $XDG_CONFIG_HOME")
        << "/app/bin" << true;
    QTest::newRow("/app itself") << "/app" << true;
    QTest::newRow("a folder whose name only starts like one") << "/application/bin" << false;
    QTest::newRow("a copy unpacked in a home folder") << "/home/ann/ondulis" << false;
}

void SettingsTest::systemFolders() {
    QFETCH(QString, folder);
    QFETCH(bool, system);
    QCOMPARE(isSystemFolder(folder.toStdString()), system);
}

// The bytes are spelled out as escapes so that the rows do not depend on the encoding of the
// source. Those that are not valid UTF-8 are expected to turn into one character per byte.
void SettingsTest::storedNames_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::newRow("UTF-8 kept") << QByteArray("Ren\xC3\xA9 \xE2\x82\xAC") << QString("René €");
    QTest::newRow("Latin-1 read as such") << QByteArray("Ren\xE9") << QString("René");
    QTest::newRow("a lone continuation byte") << QByteArray("a\x80") << QString("a\u0080");
    // C0 AF is a two-byte spelling of a character that fits in one byte, which UTF-8 forbids, so
    // the bytes are read singly as À and ¯.
    QTest::newRow("an overlong form is no UTF-8") << QByteArray("\xC0\xAF") << QString("À¯");
    QTest::newRow("a surrogate is no UTF-8")
        << QByteArray("\xED\xA0\x80") << QString("í\u00A0\u0080");
    QTest::newRow("a cut sequence at the end") << QByteArray("Ann\xC3") << QString("AnnÃ");
    // The choice holds for the whole string: C3 A9 alone would be é, but the stray E9 after it
    // makes all three bytes Latin-1, giving Ã, © and é.
    QTest::newRow("UTF-8 then one Latin-1 byte: all Latin-1")
        << QByteArray("\xC3\xA9\xE9") << QString("Ã©é");
}

// One decoding for the tray program and the command line.
void SettingsTest::storedNames() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(storedNameAsUtf8(bytes.toStdString())), name);
}

void SettingsTest::saveThroughALink_data() {
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<bool>("twoLinks");
    QTest::addColumn<int>("oldMode"); // -1: the target does not exist yet
    QTest::addColumn<int>("newMode");
    QTest::newRow("relative link, file 0644") << false << false << 0644 << 0600;
    QTest::newRow("absolute link, file 0640") << true << false << 0640 << 0600;
    QTest::newRow("link to a link, file 0600") << false << true << 0600 << 0600;
    QTest::newRow("link to a file not made yet") << false << false << -1 << 0600;
}

// A settings file kept with other dotfiles: the link stays, the file it names gets the line.
void SettingsTest::saveThroughALink() {
    QFETCH(bool, absolute);
    QFETCH(bool, twoLinks);
    QFETCH(int, oldMode);
    QFETCH(int, newMode);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("dotfiles"));
    const QString target = dir.path() + "/dotfiles/ondulis.ini";
    if (oldMode >= 0) {
        QVERIFY(saveLineAtomically(target.toStdString(), "old").empty());
        QCOMPARE(::chmod(target.toLocal8Bit().constData(), mode_t(oldMode)), 0);
    }
    const QString link = dir.path() + "/ondulis.ini";
    // A relative link text counts from the folder that holds the link, not from the working
    // directory, so this one needs no change of directory.
    QString linkText = absolute ? target : QStringLiteral("dotfiles/ondulis.ini");
    if (twoLinks) {
        // The chain is then ondulis.ini to dotfiles/middle to dotfiles/ondulis.ini. The text of
        // the second link is relative to dotfiles, where it stands.
        QCOMPARE(::symlink("ondulis.ini", (dir.path() + "/dotfiles/middle").toLocal8Bit()), 0);
        linkText = QStringLiteral("dotfiles/middle");
    }
    QCOMPARE(::symlink(linkText.toLocal8Bit().constData(), link.toLocal8Bit().constData()), 0);

    // Comparing with an empty string, instead of only testing for one, makes a failure print the
    // error text of the save.
    QCOMPARE(QString::fromStdString(saveLineAtomically(link.toStdString(), "Ann;1980")), QString());
    QVERIFY(QFileInfo(link).isSymLink());
    // symLinkTarget() follows one step only, so with two links it must still name the middle one.
    QCOMPARE(QFile::symLinkTarget(link), twoLinks ? dir.path() + "/dotfiles/middle" : target);
    QCOMPARE(readAll(target), QStringLiteral("Ann;1980\n"));
    struct stat st {};
    // lstat does not follow links, so this proves that the target itself is a regular file and has
    // not become a link.
    QCOMPARE(::lstat(target.toLocal8Bit().constData(), &st), 0);
    QVERIFY(S_ISREG(st.st_mode));
    QCOMPARE(int(st.st_mode & 0777), newMode);
    const QStringList expected =
        twoLinks ? QStringList{"middle", "ondulis.ini"} : QStringList{"ondulis.ini"};
    // Both folders are checked for leftovers, as a temporary could have been made beside the link
    // or beside the target. The middle link is listed because it leads to a file.
    QCOMPARE(QDir(dir.path() + "/dotfiles").entryList(QDir::Files | QDir::System), expected);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System), QStringList{"ondulis.ini"});
}

void SettingsTest::saveMakesAnOlderFilePrivate_data() {
    QTest::addColumn<int>("oldMode");
    QTest::addColumn<int>("newMode");
    QTest::newRow("readable by all") << 0644 << 0600;
    QTest::newRow("readable and writable by the group") << 0660 << 0600;
    QTest::newRow("readable by others only") << 0604 << 0600;
    QTest::newRow("the user's own bits stay") << 0700 << 0700;
}

// Names and birthdays are nobody else's business, whatever mode an older file had.
void SettingsTest::saveMakesAnOlderFilePrivate() {
    QFETCH(int, oldMode);
    QFETCH(int, newMode);
    QTemporaryDir dir;
    const QString path = dir.path() + "/ondulis.ini";
    QVERIFY(saveLineAtomically(path.toStdString(), "old").empty());
    QCOMPARE(::chmod(path.toLocal8Bit().constData(), mode_t(oldMode)), 0);
    QVERIFY(saveLineAtomically(path.toStdString(), "Ann;1980").empty());
    QCOMPARE(readAll(path), QStringLiteral("Ann;1980\n"));
    struct stat st {};
    QCOMPARE(::stat(path.toLocal8Bit().constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 07777), newMode);
}

void SettingsTest::linksInSharedFolders_data() {
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<uint>("folderOwner");
    QTest::addColumn<uint>("linkOwner");
    QTest::addColumn<bool>("throughMyLink"); // reached through a link of the caller's elsewhere
    QTest::addColumn<bool>("followed");
    const uint me = 0;        // the tests run as root: the caller
    const uint other = 65534; // nobody
    const uint owner = 65533; // the shared folder's owner in one row
    QTest::newRow("another user's link in a sticky folder anyone may write to")
        << 01777 << me << other << false << false;
    QTest::newRow("the same link reached through one of the caller's own")
        << 01777 << me << other << true << false;
    QTest::newRow("the caller's own link there") << 01777 << me << me << false << true;
    QTest::newRow("a link of the folder's owner") << 01777 << owner << owner << false << true;
    QTest::newRow("a folder anyone may write to that is not sticky")
        << 0777 << me << other << false << true;
    QTest::newRow("a sticky folder only its group may write to")
        << 01770 << me << other << false << true;
}

// A link another user planted in /tmp never leads a save to the file it names: the kernel's
// protected_symlinks rule, applied by the walk that resolves the link itself.
void SettingsTest::linksInSharedFolders() {
    QFETCH(int, folderMode);
    QFETCH(uint, folderOwner);
    QFETCH(uint, linkOwner);
    QFETCH(bool, throughMyLink);
    QFETCH(bool, followed);
    if (::geteuid() != 0) QSKIP("only root can give a link to another user");
    QTemporaryDir dir;
    const QString shared = dir.path() + "/shared";
    QVERIFY(QDir().mkdir(shared));
    QCOMPARE(::chmod(shared.toLocal8Bit().constData(), mode_t(folderMode)), 0);
    QCOMPARE(::chown(shared.toLocal8Bit().constData(), folderOwner, folderOwner), 0);
    const QString victim = dir.path() + "/victim.txt";
    QVERIFY(saveLineAtomically(victim.toStdString(), "private").empty());
    const QString planted = shared + "/ondulis.ini";
    QCOMPARE(::symlink(victim.toLocal8Bit().constData(), planted.toLocal8Bit().constData()), 0);
    QCOMPARE(::lchown(planted.toLocal8Bit().constData(), linkOwner, linkOwner), 0);
    QString path = planted;
    if (throughMyLink) {
        path = dir.path() + "/mine.ini";
        QCOMPARE(::symlink(planted.toLocal8Bit().constData(), path.toLocal8Bit().constData()), 0);
    }

    const LinkTarget target = followLinks(path.toStdString());
    QCOMPARE(QString::fromStdString(target.path), followed ? victim : QString());
    QCOMPARE(QString::fromStdString(target.refusedLink), followed ? QString() : planted);
    const std::string error = saveLineAtomically(path.toStdString(), "Ann;1980");
    QCOMPARE(readAll(victim),
             followed ? QStringLiteral("Ann;1980\n") : QStringLiteral("private\n"));
    if (followed) {
        QCOMPARE(QString::fromStdString(error), QString());
    } else {
        QVERIFY2(error.find(planted.toStdString()) != std::string::npos &&
                     error.find("another user") != std::string::npos,
                 error.c_str());
    }
    QVERIFY(QFileInfo(planted).isSymLink());
    QCOMPARE(QDir(shared).entryList(QDir::Files | QDir::System | QDir::Hidden),
             QStringList{"ondulis.ini"});
}

// The rows on names use ordinary files, and those from the folder on reuse a name that would be
// removed, so there only the kind of entry or its owner decides.
void SettingsTest::leftoverTemporaries_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("kind"); // file, folder, link, foreign (a file of another user)
    QTest::addColumn<bool>("removed");
    QTest::newRow("a save's temporary") << "ondulis.ini.aB3xQz"
                                        << "file" << true;
    QTest::newRow("upper case and digits") << "ondulis.ini.Q7R2K9"
                                           << "file" << true;
    // "backup" has six letters and "202401" in the next row six digits, so a suffix of the right
    // length made of letters or digits is not enough to be deleted.
    QTest::newRow("a word: the user's copy") << "ondulis.ini.backup"
                                             << "file" << false;
    QTest::newRow("a number") << "ondulis.ini.202401"
                              << "file" << false;
    QTest::newRow("five characters") << "ondulis.ini.aB3xQ"
                                     << "file" << false;
    QTest::newRow("seven characters") << "ondulis.ini.aB3xQz7"
                                      << "file" << false;
    QTest::newRow("not a letter or digit") << "ondulis.ini.aB3x-z"
                                           << "file" << false;
    QTest::newRow("another file's name") << "other.ini.aB3xQz"
                                         << "file" << false;
    QTest::newRow("a folder") << "ondulis.ini.aB3xQz"
                              << "folder" << false;
    QTest::newRow("a link") << "ondulis.ini.aB3xQz"
                            << "link" << false;
    QTest::newRow("another user's file") << "ondulis.ini.aB3xQz"
                                         << "foreign" << false;
}

void SettingsTest::leftoverTemporaries() {
    QFETCH(QString, entry);
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    const QString path = dir.path() + "/ondulis.ini";
    // The real file has to be there first: the link row points to it, and the last check proves
    // that the cleanup left it alone.
    QVERIFY(saveLineAtomically(path.toStdString(), "Ann").empty());
    const QString leftover = dir.path() + "/" + entry;
    const QByteArray local = leftover.toLocal8Bit();
    if (kind == "folder") {
        QVERIFY(QDir().mkdir(leftover));
    } else if (kind == "link") {
        QCOMPARE(::symlink("ondulis.ini", local.constData()), 0);
    } else {
        QFile f(leftover);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("half");
    }
    if (kind == "foreign") {
        // QSKIP leaves out this row only; the others need no special rights.
        if (::geteuid() != 0) QSKIP("only root can give a file to another user");
        QCOMPARE(::chown(local.constData(), 65534, 65534), 0);
    }
    // The return value is the number of files deleted, here at most one.
    QCOMPARE(removeLeftoverTemporaries(path.toStdString()), removed ? 1 : 0);
    // exists() follows a link and would say no for one whose target is gone, so the link itself is
    // asked about as well.
    QCOMPARE(QFileInfo::exists(leftover) || QFileInfo(leftover).isSymLink(), !removed);
    QCOMPARE(readAll(path), QStringLiteral("Ann\n"));
}

// Supplies main() without creating an application object, as nothing here needs an event loop. The
// moc output is included after it because the class is declared in this source file and not in a
// header.
QTEST_APPLESS_MAIN(SettingsTest)
#include "test_settings.moc"
