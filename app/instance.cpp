#include "app/instance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ondulis {

namespace {

constexpr char kShow[] = "show\n";
constexpr char kShown[] = "shown\n";

// A real folder (not a link) of this user that nobody else can write.
bool isPrivateFolder(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 022) == 0;
}

bool processIsAlive(qint64 pid) {
    if (pid <= 0) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace

QString privateRuntimeFolder(QString* error) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime)) return QDir::cleanPath(runtime);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString folder = QDir::cleanPath(cache + QStringLiteral("/ondulis"));
    QDir().mkpath(cache);
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        if (error)
            *error = QStringLiteral("cannot make %1: %2").arg(folder, qt_error_string(errno));
        return {};
    }
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        if (error) *error = QStringLiteral("%1 is not a folder of yours").arg(folder);
        return {};
    }
    if ((st.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0) {
        if (error)
            *error =
                QStringLiteral("cannot make %1 private: %2").arg(folder, qt_error_string(errno));
        return {};
    }
    return folder;
}

QString canonicalSettingsPath(const QString& settingsFile) {
    const QFileInfo file(settingsFile);
    const QString whole = file.canonicalFilePath();
    if (!whole.isEmpty()) return whole;
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? QDir::cleanPath(file.absolutePath()) : folder) + QLatin1Char('/') +
           file.fileName();
}

QString instanceBaseName(const QString& folder, const QString& settingsFile) {
    const QByteArray key = QCryptographicHash::hash(canonicalSettingsPath(settingsFile).toUtf8(),
                                                    QCryptographicHash::Sha1)
                               .toHex();
    return folder + QStringLiteral("/ondulis-") + QString::fromLatin1(key.left(16));
}

std::unique_ptr<RunningCopy> RunningCopy::claim(const QString& settingsFile) {
    std::unique_ptr<RunningCopy> copy(new RunningCopy);
    QString error;
    const QString folder = privateRuntimeFolder(&error);
    if (folder.isEmpty()) {
        // Better two copies than none: run, unguarded, and say why.
        std::fprintf(stderr, "Ondulis: no private folder for the single-copy lock (%s)\n",
                     qPrintable(error));
        return copy;
    }
    copy->base_ = instanceBaseName(folder, settingsFile);
    if (!copy->lockAndListen()) return nullptr;
    return copy;
}

RunningCopy::~RunningCopy() {
    release();
}

bool RunningCopy::lockAndListen() {
    lock_ = std::make_unique<QLockFile>(base_ + QStringLiteral(".lock"));
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        if (lock_->error() != QLockFile::LockFailedError) {
            // The folder is private and ours: a lock that cannot even be written guards nothing.
            lock_.reset();
            return true;
        }
        // A lock that names no live process is left over (a crash, a full disk, an edit).
        // Breaking it needs the file's own lock, which a live holder keeps: never a live one.
        qint64 pid = 0;
        QString host, app;
        const bool named = lock_->getLockInfo(&pid, &host, &app);
        if ((named && processIsAlive(pid)) || !lock_->removeStaleLockFile() || !lock_->tryLock(0)) {
            lock_.reset();
            return false;
        }
    }
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = base_ + QStringLiteral(".socket");
    // We hold the lock: a socket file still there is a dead copy's.
    if (!server_->listen(name)) {
        QLocalServer::removeServer(name);
        if (!server_->listen(name)) {
            std::fprintf(stderr, "Ondulis: later starts cannot reach this one (%s)\n",
                         qPrintable(server_->errorString()));
            return true;
        }
    }
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (!socket->canReadLine()) return;
                const QByteArray request = socket->readLine(64);
                if (request != kShow) {
                    socket->disconnectFromServer();
                    return;
                }
                socket->write(kShown);
                socket->flush();
                socket->disconnectFromServer();
                // After the answer: showing may run a fade with its own event passes.
                if (showHandler_) QTimer::singleShot(0, server_.get(), showHandler_);
            });
        }
    });
    return true;
}

void RunningCopy::onShowRequested(std::function<void()> handler) {
    showHandler_ = std::move(handler);
}

void RunningCopy::release() {
    server_.reset(); // closing removes the socket file
    if (lock_) lock_->unlock();
    lock_.reset();
}

bool RunningCopy::reclaim() {
    if (base_.isEmpty()) return true;
    return lockAndListen();
}

bool RunningCopy::holdsLock() const {
    return lock_ != nullptr;
}

bool askRunningCopyToShow(const QString& settingsFile, int timeoutMs) {
    const QString folder = privateRuntimeFolder();
    if (folder.isEmpty()) return false;
    QLocalSocket socket;
    socket.connectToServer(instanceBaseName(folder, settingsFile) + QStringLiteral(".socket"));
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(kShow);
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    QByteArray answer;
    while (!answer.endsWith('\n') && socket.waitForReadyRead(timeoutMs))
        answer += socket.readAll();
    return answer == kShown;
}

} // namespace ondulis

namespace ondulis {

void restartInPlace(RunningCopy* copy) {
    const QStringList arguments = QCoreApplication::arguments();
    QList<QByteArray> encoded;
    for (const QString& a : arguments)
        encoded << QFile::encodeName(a);
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    std::vector<char*> argv;
    for (QByteArray& a : encoded)
        argv.push_back(a.data());
    if (argv.empty()) argv.push_back(const_cast<char*>(program.constData()));
    argv.push_back(nullptr);
    if (copy) copy->release();
    std::fflush(stdout);
    std::fflush(stderr);
    ::execv(program.constData(), argv.data());
    std::fprintf(stderr, "Ondulis: cannot start again (%s)\n", std::strerror(errno));
    if (copy && !copy->reclaim())
        std::fprintf(stderr, "Ondulis: another copy took the lock meanwhile\n");
}

} // namespace ondulis
