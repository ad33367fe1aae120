// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "app/command_line.h"
#include "settings/settings_file.h"

namespace ondulis {

namespace {

// Both lines are compared whole, newline included. Senders use sizeof minus 1 to leave out the
// closing zero byte, so "shown\n" goes out as 6 bytes.
constexpr char kShown[] = "shown\n";

// A real folder (not a link) of this user that nobody else can write.
bool isPrivateFolder(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return false;
    // 022 picks the write bits of group and others: mode 0755 passes, 0775 does not.
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 022) == 0;
}

// An address for the socket file; false when the path is too long for one.
bool socketAddress(const QByteArray& path, sockaddr_un* address) {
    *address = sockaddr_un{};
    address->sun_family = AF_UNIX;
    // The >= keeps one byte for the closing zero, which the cleared struct already supplies. With
    // the 108 bytes Linux gives sun_path, a path of 107 bytes fits and one of 108 does not.
    if (path.size() >= qsizetype(sizeof address->sun_path)) return false;
    std::memcpy(address->sun_path, path.constData(), size_t(path.size()));
    return true;
}

using Clock = std::chrono::steady_clock;

int millisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Never negative, because poll takes a negative timeout as waiting without end.
    return left > 0 ? int(left) : 0;
}

// Connects a non-blocking socket before the deadline. A full backlog (a stopped or busy copy)
// refuses at once, so the connect is tried again until the time is up.
bool connectBefore(int fd, const sockaddr_un& address, Clock::time_point deadline) {
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return true;
        // The connect goes on in the background. The socket turns writable when it has ended, well
        // or badly, and only SO_ERROR tells which.
        if (errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, millisecondsLeft(deadline)) <= 0) return false;
            int error = 0;
            socklen_t size = sizeof error;
            return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
        }
        // Other errors, such as a missing socket file or one nobody listens on, will not pass by
        // waiting, so they end the attempt at once.
        if (errno != EAGAIN && errno != EINTR) return false;
        if (millisecondsLeft(deadline) == 0) return false;
        ::poll(nullptr, 0, std::min(50, millisecondsLeft(deadline)));
    }
}

// Reads until a line ends, the peer closes, or the deadline passes.
QByteArray readLineBefore(int fd, Clock::time_point deadline) {
    QByteArray line;
    char buffer[64];
    // A line may arrive in pieces, so reading goes on until the newline. The limit is tested
    // before each read: 63 bytes held plus a full buffer of 64 makes 127 at most.
    while (!line.endsWith('\n') && line.size() < 64) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, millisecondsLeft(deadline)) <= 0) break;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (n <= 0) break;
        line.append(buffer, n);
    }
    return line;
}

// One request being read through the event loop: a client that sends slowly or not at all is
// hung up on at the deadline and never holds the program up.
class PendingRequest : public QObject {
public:
    PendingRequest(int fd, QObject* parent, std::function<void(PanelId)> done)
        : QObject(parent), fd_(fd), done_(std::move(done)), notifier_(fd, QSocketNotifier::Read) {
        connect(&notifier_, &QSocketNotifier::activated, this, &PendingRequest::readSome);
        QTimer::singleShot(kRequestDeadlineMs, this, [this] { finish(PanelId::None); });
    }
    ~PendingRequest() override {
        if (fd_ >= 0) ::close(fd_);
    }

private:
    void readSome() {
        char buffer[64];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno == EAGAIN) return; // more later
            if (n > 0) line_.append(buffer, n);
            if (n <= 0 || line_.contains('\n') || line_.size() >= 64) break;
        }
        // A request is one line: its kind, then the words that kind takes ("show", or "show"
        // and the panel's word).
        const QList<QByteArray> words = line_.left(line_.indexOf('\n')).split(' ');
        PanelId show = PanelId::None;
        if (line_.endsWith('\n') && words.first() == "show") {
            if (words.size() == 1)
                show = PanelId::Today;
            else if (words.size() == 2)
                show = panelForWord(QString::fromLatin1(words.at(1))).value_or(PanelId::None);
        }
        if (show != PanelId::None)
            (void)!::send(fd_, kShown, sizeof kShown - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        finish(show);
    }
    void finish(PanelId show) {
        if (fd_ < 0) return;
        notifier_.setEnabled(false);
        ::close(fd_);
        fd_ = -1;
        deleteLater();
        done_(show);
    }
    int fd_;
    std::function<void(PanelId)> done_;
    QSocketNotifier notifier_;
    QByteArray line_;
};

bool processIsAlive(qint64 pid) {
    if (pid <= 0) return false;
    // Signal 0 delivers nothing and only tests for the process. EPERM means it exists but belongs
    // to someone else, so it counts as alive.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace

QString privateRuntimeFolder(QString* error) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime)) return QDir::cleanPath(runtime);
    return privateCacheFolder(error);
}

QString privateCacheFolder(QString* error) {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString folder = QDir::cleanPath(cache + QStringLiteral("/ondulis"));
    QDir().mkpath(cache);
    const QByteArray native = QFile::encodeName(folder);
    // EEXIST says only that something has this name; the lstat below refuses a link, a plain file
    // or another user's folder.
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
    // An existing folder may be too open: 0755 & 077 leaves 055, so it is tightened to 0700.
    if ((st.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0) {
        if (error)
            *error =
                QStringLiteral("cannot make %1 private: %2").arg(folder, qt_error_string(errno));
        return {};
    }
    return folder;
}

QString canonicalSettingsPath(const QString& settingsFile) {
    // Through a link the file a save replaces is the one that counts.
    const std::string given = QFile::encodeName(settingsFile).toStdString();
    // A link a save refuses to follow names no file of ours: the path as given then counts.
    std::string target = followLinks(given).path;
    if (target.empty()) target = given;
    const QString file = QDir::cleanPath(
        QFileInfo(QFile::decodeName(QByteArray::fromStdString(target))).absoluteFilePath());
    // Folders a first save will make are not there yet: the deepest one that is, resolved, and
    // the rest as written, so that every route to the file names it the same way.
    QString existing = file;
    QString rest;
    for (;;) {
        const QString real = QFileInfo(existing).canonicalFilePath();
        if (!real.isEmpty())
            return rest.isEmpty() ? real : QDir::cleanPath(real + QLatin1Char('/') + rest);
        const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash < 0) return file;
        const QString part = existing.mid(slash + 1);
        rest = rest.isEmpty() ? part : part + QLatin1Char('/') + rest;
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
    }
}

QString instanceBaseName(const QString& folder, const QString& settingsFile) {
    const QByteArray key = QCryptographicHash::hash(canonicalSettingsPath(settingsFile).toUtf8(),
                                                    QCryptographicHash::Sha1)
                               .toHex();
    // Hashing turns a path of any length into 16 hex digits without slashes, which suits a file
    // name and keeps the socket path short.
    return folder + QStringLiteral("/ondulis-") + QString::fromLatin1(key.left(16));
}

QString instanceSocketPath(const QString& settingsFile, QString* error) {
    QString reason;
    const QString runtime = privateRuntimeFolder(&reason);
    if (runtime.isEmpty()) {
        if (error) *error = reason;
        return {};
    }
    QStringList candidates{instanceBaseName(runtime, settingsFile) + QStringLiteral(".socket")};
    const QString cache = privateCacheFolder(&reason);
    if (!cache.isEmpty() && cache != runtime)
        candidates << instanceBaseName(cache, settingsFile) + QStringLiteral(".socket");
    sockaddr_un address;
    // The first path that fits wins. The running copy and a later start both choose here, so with
    // the same environment they arrive at the same socket.
    for (const QString& path : candidates)
        if (socketAddress(QFile::encodeName(path), &address)) return path;
    if (error)
        *error = QStringLiteral("the socket path %1 takes %2 bytes, more than the %3 a socket "
                                "address holds")
                     .arg(candidates.constLast())
                     .arg(QFile::encodeName(candidates.constLast()).size())
                     .arg(sizeof address.sun_path - 1);
    return {};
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
    copy->settingsFile_ = settingsFile;
    if (!copy->lockAndListen()) return nullptr;
    // A save killed before its rename left its temporary file. Only the lock's holder may
    // tell: any other start could be removing the running copy's save in flight.
    if (copy->holdsLock()) removeLeftoverTemporaries(QFile::encodeName(settingsFile).toStdString());
    return copy;
}

RunningCopy::~RunningCopy() {
    release();
}

bool RunningCopy::lockAndListen() {
    lock_ = std::make_unique<QLockFile>(base_ + QStringLiteral(".lock"));
    // Zero turns off staleness by age, so a copy that has run for days does not lose its lock.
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
        // Gives up if the named process lives, if the old file cannot be removed, or if another
        // start takes the lock between the removal and this second try.
        if ((named && processIsAlive(pid)) || !lock_->removeStaleLockFile() || !lock_->tryLock(0)) {
            lock_.reset();
            return false;
        }
    }
    // A failure to listen is only printed: the copy still holds the lock and runs on.
    listen();
    return true;
}

void RunningCopy::listen() {
    QString error;
    const QString path = instanceSocketPath(settingsFile_, &error);
    if (path.isEmpty()) {
        std::fprintf(stderr, "Ondulis: later starts cannot reach this one (%s)\n",
                     qPrintable(error));
        return;
    }
    socketPath_ = QFile::encodeName(path);
    sockaddr_un address;
    socketAddress(socketPath_, &address);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // We hold the lock: a socket file still there is a dead copy's.
    ::unlink(socketPath_.constData());
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 16) != 0) {
        std::fprintf(stderr, "Ondulis: later starts cannot reach this one (%s: %s)\n",
                     socketPath_.constData(), std::strerror(errno));
        if (fd >= 0) ::close(fd);
        socketPath_.clear();
        return;
    }
    listener_ = fd;
    reserve_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        descriptorLimit_ = int(std::min<rlim_t>(limit.rlim_cur, INT_MAX));
    requests_ = std::make_unique<QObject>();
    notifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { acceptRequests(); });
    resume_ = std::make_unique<QTimer>();
    resume_->setSingleShot(true);
    resume_->setInterval(kListenerPauseMs);
    QObject::connect(resume_.get(), &QTimer::timeout, resume_.get(), [this] {
        if (pending_ < kMaxPendingRequests) notifier_->setEnabled(true);
    });
}

void RunningCopy::acceptRequests() {
    // A bounded number per wake-up: a flood of connections never holds the loop.
    for (int i = 0; i < 4 * kMaxPendingRequests; ++i) {
        const int peer = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (peer < 0) {
            const int error = errno;
            if (error == EINTR || error == ECONNABORTED) continue;
            if (error == EAGAIN || error == EWOULDBLOCK) break; // none waiting
            if (error == EMFILE || error == ENFILE) {
                // The waiting client is hung up on with the descriptor kept for this, so the
                // level-triggered listener does not wake again at once; then it rests a while.
                if (reserve_ >= 0) ::close(reserve_);
                const int shed = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
                if (shed >= 0) ::close(shed);
                reserve_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            }
            pause(); // out of descriptors or kernel memory: a rest rather than a spin
            return;
        }
        // The last descriptors belong to the rest of the program (the display's shared images,
        // the bus); a start that comes then is hung up on and says the copy runs.
        if (descriptorLimit_ > 0 && peer >= descriptorLimit_ - kDescriptorsKept) {
            ::close(peer);
            pause();
            return;
        }
        // Requests come one at a time from later starts; more at once are a misbehaving
        // client's, hung up on at once.
        if (pending_ >= kMaxPendingRequests) {
            ::close(peer);
            continue;
        }
        ++pending_;
        new PendingRequest(peer, requests_.get(), [this](PanelId show) { requestRead(show); });
    }
    // Full: the listener rests until a request is done; later connections wait in the backlog
    // and cost no descriptor here.
    if (pending_ >= kMaxPendingRequests) notifier_->setEnabled(false);
}

void RunningCopy::pause() {
    notifier_->setEnabled(false);
    resume_->start();
}

void RunningCopy::requestRead(PanelId show) {
    --pending_;
    if (!resume_->isActive() && notifier_) notifier_->setEnabled(true);
    // After the answer: showing may run a fade with its own event passes.
    if (show != PanelId::None && showHandler_)
        QTimer::singleShot(0, notifier_.get(), [handler = showHandler_, show] { handler(show); });
}

void RunningCopy::onShowRequested(std::function<void(PanelId)> handler) {
    showHandler_ = std::move(handler);
}

void RunningCopy::release() {
    resume_.reset();
    notifier_.reset();
    requests_.reset();
    pending_ = 0;
    if (reserve_ >= 0) ::close(reserve_);
    reserve_ = -1;
    if (listener_ >= 0) {
        ::close(listener_);
        ::unlink(socketPath_.constData());
        listener_ = -1;
    }
    if (lock_) lock_->unlock();
    lock_.reset();
}

bool RunningCopy::holdsLock() const {
    return lock_ != nullptr;
}

bool askRunningCopyToShow(const QString& settingsFile, int timeoutMs) {
    return askRunningCopyToShow(settingsFile, PanelId::Today, timeoutMs);
}

bool askRunningCopyToShow(const QString& settingsFile, PanelId panel, int timeoutMs) {
    // "show" alone is today's power, as copies that know no panels ask for it.
    const QByteArray request = panel == PanelId::Today || panel == PanelId::None
                                   ? QByteArray("show\n")
                                   : "show " + panelWord(panel).toLatin1() + '\n';
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const QString path = instanceSocketPath(settingsFile);
    sockaddr_un address;
    if (path.isEmpty() || !socketAddress(QFile::encodeName(path), &address)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    const bool answered =
        connectBefore(fd, address, deadline) &&
        ::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) == request.size() &&
        readLineBefore(fd, deadline) == kShown;
    ::close(fd);
    return answered;
}

} // namespace ondulis
