#include "app/instance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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

QByteArray socketPath(const QString& base) {
    return QFile::encodeName(base + QStringLiteral(".socket"));
}

// An address for the socket file; false when the path is too long for one.
bool socketAddress(const QByteArray& path, sockaddr_un* address) {
    *address = sockaddr_un{};
    address->sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address->sun_path)) return false;
    std::memcpy(address->sun_path, path.constData(), size_t(path.size()));
    return true;
}

// Reads until a line ends, the peer closes, or nothing comes for timeoutMs.
QByteArray readLine(int fd, int timeoutMs) {
    QByteArray line;
    char buffer[64];
    while (!line.endsWith('\n') && line.size() < 64) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) break;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        line.append(buffer, n);
    }
    return line;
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
    listen();
    return true;
}

void RunningCopy::listen() {
    sockaddr_un address;
    const QByteArray path = socketPath(base_);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // We hold the lock: a socket file still there is a dead copy's.
    ::unlink(path.constData());
    if (fd < 0 || !socketAddress(path, &address) ||
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 4) != 0) {
        std::fprintf(stderr, "Ondulis: later starts cannot reach this one (%s)\n",
                     std::strerror(errno));
        if (fd >= 0) ::close(fd);
        return;
    }
    listener_ = fd;
    notifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { answerRequests(); });
}

void RunningCopy::answerRequests() {
    bool show = false;
    while (true) {
        const int peer = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) break;
        // A later start writes its request at once; one that does not is not waited for long.
        if (readLine(peer, 500) == kShow) {
            show = true;
            (void)!::send(peer, kShown, sizeof kShown - 1, MSG_NOSIGNAL);
        }
        ::close(peer);
    }
    // After the answer: showing may run a fade with its own event passes.
    if (show && showHandler_) QTimer::singleShot(0, notifier_.get(), showHandler_);
}

void RunningCopy::onShowRequested(std::function<void()> handler) {
    showHandler_ = std::move(handler);
}

void RunningCopy::release() {
    notifier_.reset();
    if (listener_ >= 0) {
        ::close(listener_);
        ::unlink(socketPath(base_).constData());
        listener_ = -1;
    }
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
    sockaddr_un address;
    if (!socketAddress(socketPath(instanceBaseName(folder, settingsFile)), &address)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool answered =
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::send(fd, kShow, sizeof kShow - 1, MSG_NOSIGNAL) == ssize_t(sizeof kShow - 1) &&
        readLine(fd, timeoutMs) == kShown;
    ::close(fd);
    return answered;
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
