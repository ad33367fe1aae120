// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file functions on files that are not what they should be, and lines at the
// length a load reads back.
#include <QtTest>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/settings_codec.h"
#include "settings/settings_file.h"

using namespace ondulis;

namespace {

// The result owns its text, so it stays valid after the temporary QString is gone, but the file it
// names lasts only as long as dir.
std::string pathIn(const QTemporaryDir& dir, const char* name) {
    return (dir.path() + '/' + QLatin1String(name)).toStdString();
}

} // namespace

// Drives readFirstLine and saveLineAtomically against real paths, most of them in a temporary
// folder that QTemporaryDir deletes when the test function ends. Qt Test calls a _data slot first
// and then the slot of the same name once per row. A row's key, such as "device", must therefore
// match the comparisons in that slot letter for letter, since an unknown key would set up nothing
// at the path.
class BadFilesTest : public QObject {
    Q_OBJECT
private slots:
    void readingWhatIsNoSettingsFile_data();
    void readingWhatIsNoSettingsFile();
    void namedPipeIsRefusedWithoutWaiting();
    void linesAtTheLengthALoadReads_data();
    void linesAtTheLengthALoadReads();
    void savingWhereNoFileCanBeMade_data();
    void savingWhereNoFileCanBeMade();
};

void BadFilesTest::readingWhatIsNoSettingsFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");
    QTest::newRow("a link to nowhere is a missing file")
        << "dangling link" << int(ReadStatus::Missing);
    // Opening such a path fails with ENOTDIR instead of the ENOENT of an absent file, and both
    // have to end as Missing.
    QTest::newRow("a path through a plain file is a missing file")
        << "through a file" << int(ReadStatus::Missing);
    // /dev/zero delivers bytes without end and no line break among them, so a search for the end
    // of the first line would not finish.
    QTest::newRow("a device is refused rather than read forever")
        << "device" << int(ReadStatus::Unreadable);
    QTest::newRow("a link to a folder is refused")
        << "link to folder" << int(ReadStatus::Unreadable);
}

void BadFilesTest::readingWhatIsNoSettingsFile() {
    QFETCH(QString, kind);
    QFETCH(int, status);
    QTemporaryDir dir;
    std::string path = pathIn(dir, "ondulis.ini");
    if (kind == "dangling link") QVERIFY(::symlink("/nonexistent/ondulis.ini", path.c_str()) == 0);
    if (kind == "through a file") {
        QFile plain(QString::fromStdString(path));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        path += "/ondulis.ini";
    }
    if (kind == "device") QVERIFY(::symlink("/dev/zero", path.c_str()) == 0);
    if (kind == "link to folder") QVERIFY(::symlink("/tmp", path.c_str()) == 0);
    const FirstLine first = readFirstLine(path);
    QCOMPARE(int(first.status), status);
    QCOMPARE(first.line, std::string());
    // An error text comes with Unreadable and only then; a missing file is told by its status
    // alone.
    QCOMPARE(first.error.empty(), status != int(ReadStatus::Unreadable));
}

void BadFilesTest::namedPipeIsRefusedWithoutWaiting() {
    QTemporaryDir dir;
    const std::string fifo = pathIn(dir, "ondulis.ini");
    QVERIFY(::mkfifo(fifo.c_str(), 0600) == 0);
    // Opening a FIFO for reading normally blocks until a writer appears, so the read runs on a
    // thread of its own while this one polls the future with a zero wait.
    auto result = std::async(std::launch::async, [&fifo] { return readFirstLine(fifo); });
    const bool answered = QTest::qWaitFor(
        [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    // The future's destructor waits for its thread, so failing the next check with the reader
    // still blocked would hang the test. O_NONBLOCK keeps this open from blocking in its turn.
    if (!answered) ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK)); // lets the reader go
    QVERIFY2(answered, "reading a named pipe waits for a writer: start-up would hang");
    const FirstLine first = result.get();
    QCOMPARE(int(first.status), int(ReadStatus::Unreadable));
    QCOMPARE(first.error, std::string("it is not a regular file"));
}

void BadFilesTest::linesAtTheLengthALoadReads_data() {
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<bool>("saved");
    QTest::newRow("one byte short of the limit is saved and read back whole")
        << qsizetype(kMaxLineBytes - 1) << true;
    QTest::newRow("a line at the limit is refused") << qsizetype(kMaxLineBytes) << false;
    QTest::newRow("a line of 20 MB is refused") << qsizetype(20 << 20) << false;
}

void BadFilesTest::linesAtTheLengthALoadReads() {
    QFETCH(qsizetype, length);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    const std::string path = pathIn(dir, "ondulis.ini");
    const std::string before = "Ann;1980;06;15;Bob\"1975;06;02;0;0;1";
    // Puts a good file in place first, so that a refused save has something it could damage.
    QCOMPARE(saveLineAtomically(path, before), std::string());
    SettingsFields f = parseLine(before);
    // The line in before has 35 bytes, 3 of them the name "Ann". The other 32 stay, so a name of
    // length - 32 bytes gives a line of exactly length bytes; for 20 MB that is 20971520 - 32 =
    // 20971488.
    f.name1 = std::string(static_cast<std::size_t>(length) - before.size() + 3, 'x');
    const std::string line = composeLine(f).line;
    QCOMPARE(qsizetype(line.size()), length);
    const std::string error = saveLineAtomically(path, line);
    QVERIFY2(error.empty() == saved, error.c_str());
    const FirstLine first = readFirstLine(path);
    QCOMPARE(int(first.status), int(ReadStatus::Ok));
    QVERIFY(first.line == (saved ? line : before)); // a refused save leaves the old line
    if (saved) QCOMPARE(parseLine(first.line).name1, f.name1);
    // Saved or refused, no second visible file may stay behind in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"ondulis.ini"});
}

void BadFilesTest::savingWhereNoFileCanBeMade_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("a plain file stands where the folder should be") << "file as folder";
    QTest::newRow("a virtual file system takes no new file") << "proc";
}

void BadFilesTest::savingWhereNoFileCanBeMade() {
    QFETCH(QString, where);
    QTemporaryDir dir;
    std::string path;
    if (where == "file as folder") {
        QFile plain(dir.path() + "/ondulis");
        QVERIFY(plain.open(QIODevice::WriteOnly));
        path = pathIn(dir, "ondulis/ondulis.ini");
    } else {
        path = "/proc/self/ondulis/ondulis.ini";
    }
    const std::string error = saveLineAtomically(path, "Ann;1980;06;15;\"1900;12;31;0;0;1");
    // The folder is named, not the random name of a temporary file that never was.
    const std::string folder = path.substr(0, path.rfind('/'));
    QVERIFY2(error.find("folder " + folder + ":") != std::string::npos, error.c_str());
    QVERIFY2(error.find("ondulis.ini.") == std::string::npos, error.c_str());
    QVERIFY(!QFileInfo::exists(QString::fromStdString(path)));
}

QTEST_APPLESS_MAIN(BadFilesTest)
#include "test_bad_files.moc"
