// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/session_bus.h"

#include <QThread>
#include <QtGlobal>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace ondulis {

namespace {

using Clock = std::chrono::steady_clock;

int millisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

// "%2f" and the like, as D-Bus addresses escape their values.
std::string unescaped(const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size()) {
            out += char(std::strtol(value.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            out += value[i];
        }
    }
    return out;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// A unix:path= or unix:abstract= address as a socket address; false for any other kind.
bool unixAddress(const std::string& address, sockaddr_un* out, socklen_t* size) {
    const std::size_t colon = address.find(':');
    if (colon == std::string::npos || address.compare(0, colon, "unix") != 0) return false;
    for (const std::string& pair : split(address.substr(colon + 1), ',')) {
        const std::size_t eq = pair.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = pair.substr(0, eq);
        const std::string value = unescaped(pair.substr(eq + 1));
        if (key != "path" && key != "abstract") continue;
        const std::size_t offset = key == "abstract" ? 1 : 0;
        if (value.size() + offset >= sizeof out->sun_path) return false;
        *out = sockaddr_un{};
        out->sun_family = AF_UNIX;
        std::memcpy(out->sun_path + offset, value.data(), value.size());
        *size =
            socklen_t(offsetof(sockaddr_un, sun_path) + offset + value.size() + (offset ? 0 : 1));
        return true;
    }
    return false;
}

bool sendAll(int fd, const std::string& data, Clock::time_point deadline) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (n > 0) {
            done += std::size_t(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, millisecondsLeft(deadline)) <= 0) return false;
    }
    return true;
}

// Appends what arrives before the deadline; false on the deadline, an error or the end.
bool receiveSome(int fd, std::string& into, Clock::time_point deadline) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, millisecondsLeft(deadline)) <= 0) return false;
    char buffer[4096];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) return n < 0 && (errno == EAGAIN || errno == EINTR);
    into.append(buffer, std::size_t(n));
    return true;
}

// A D-Bus method call without arguments, little-endian.
class Message {
public:
    static constexpr char kNoAutoStart = 2;

    Message(std::uint32_t serial, const char* destination, const char* path, const char* interface,
            const char* member, char flags = 0) {
        bytes_ = {'l', 1, flags, 1};
        put32(0); // body length
        put32(serial);
        put32(0); // header fields length, set below
        field(1, 'o', path);
        field(2, 's', interface);
        field(3, 's', member);
        field(6, 's', destination);
        const std::uint32_t length = std::uint32_t(bytes_.size() - 16);
        std::memcpy(&bytes_[12], &length, 4);
        align(8);
    }
    const std::string& bytes() const { return bytes_; }

private:
    void align(std::size_t n) {
        while (bytes_.size() % n)
            bytes_ += '\0';
    }
    void put32(std::uint32_t v) { bytes_.append(reinterpret_cast<const char*>(&v), 4); }
    void field(char code, char type, const char* text) {
        align(8);
        bytes_ += code;
        bytes_ += '\1';
        bytes_ += type;
        bytes_ += '\0';
        align(4);
        put32(std::uint32_t(std::strlen(text)));
        bytes_ += text;
        bytes_ += '\0';
    }
    std::string bytes_;
};

std::uint32_t read32(const std::string& data, std::size_t at, bool little) {
    const auto* b = reinterpret_cast<const unsigned char*>(data.data() + at);
    return little ? b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t(b[3]) << 24
                  : std::uint32_t(b[0]) << 24 | b[1] << 16 | b[2] << 8 | b[3];
}

// Takes whole messages off the front of the buffer and reports the serials replied to.
void takeReplies(std::string& buffer, std::vector<std::uint32_t>& repliedTo) {
    while (buffer.size() >= 16) {
        const bool little = buffer[0] == 'l';
        const std::size_t fieldsEnd = 16 + read32(buffer, 12, little);
        const std::size_t total = ((fieldsEnd + 7) & ~std::size_t(7)) + read32(buffer, 4, little);
        if (buffer.size() < total) return;
        const int type = buffer[1];
        // Method return or error: find the REPLY_SERIAL field.
        for (std::size_t at = 16; (type == 2 || type == 3) && at + 4 <= fieldsEnd;) {
            at = (at + 7) & ~std::size_t(7);
            const char code = buffer[at];
            const std::size_t signatureLength = std::uint8_t(buffer[at + 1]);
            const char kind = buffer[at + 2];
            at += 3 + signatureLength;
            if (kind == 'u' || kind == 'i') {
                at = (at + 3) & ~std::size_t(3);
                if (code == 5 && at + 4 <= fieldsEnd)
                    repliedTo.push_back(read32(buffer, at, little));
                at += 4;
            } else if (kind == 's' || kind == 'o') {
                at = (at + 3) & ~std::size_t(3);
                at += 4 + read32(buffer, at, little) + 1;
            } else if (kind == 'g') {
                at += 1 + std::uint8_t(buffer[at]) + 1;
            } else {
                break; // no other kind is in a reply's header
            }
        }
        buffer.erase(0, total);
    }
}

bool contains(const std::vector<std::uint32_t>& list, std::uint32_t value) {
    for (const std::uint32_t v : list)
        if (v == value) return true;
    return false;
}

// A socket connected to the address before the deadline; -1 when it is not, with the reply and
// the reason in the check.
int connectBefore(const sockaddr_un& socketAddress, socklen_t size, Clock::time_point deadline,
                  SessionBusCheck& check) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        check.bus = BusReply::Unreachable;
        check.detail = std::strerror(errno);
        return -1;
    }
    int connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&socketAddress), size);
    if (connected != 0 && (errno == EINPROGRESS || errno == EAGAIN)) {
        // A full backlog (EAGAIN) is a bus too busy to take us: silent, not absent.
        pollfd p{fd, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof error;
        connected = errno == EINPROGRESS && ::poll(&p, 1, millisecondsLeft(deadline)) > 0 &&
                            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 &&
                            error == 0
                        ? 0
                        : -2;
        if (connected == -2) {
            ::close(fd);
            check.bus = BusReply::Silent;
            check.detail = "it does not take the connection";
            return -1;
        }
    }
    if (connected != 0) {
        check.bus = BusReply::Unreachable;
        check.detail = std::strerror(errno);
        ::close(fd);
        return -1;
    }
    return fd;
}

// Authenticates as this user; false when the bus does not answer or takes another mechanism
// (the check says which). What follows the accepting line stays in received.
bool authenticate(int fd, std::string& received, Clock::time_point deadline,
                  SessionBusCheck& check) {
    std::string hexUid;
    for (const char c : std::to_string(::geteuid())) {
        char two[3];
        std::snprintf(two, sizeof two, "%02x", unsigned(c));
        hexUid += two;
    }
    bool answered =
        sendAll(fd, std::string(1, '\0') + "AUTH EXTERNAL " + hexUid + "\r\n", deadline);
    while (answered && received.find("\r\n") == std::string::npos)
        answered = receiveSome(fd, received, deadline);
    if (!answered) {
        check.bus = BusReply::Silent;
        check.detail = "it does not answer the authentication";
        return false;
    }
    if (received.compare(0, 3, "OK ") != 0) {
        // It answers, only not to this mechanism; libdbus has others to offer.
        check.bus = BusReply::Answers;
        return false;
    }
    received.erase(0, received.find("\r\n") + 2);
    return true;
}

// Sends one message and reads until the reply to its serial has come; false on the deadline, an
// error or the end. One question at a time: a filtering proxy (a sandbox's xdg-dbus-proxy) adds
// calls of its own after Hello, and answers what a client sent before Hello's reply under the
// serials it gave those messages on the bus.
bool ask(int fd, const std::string& message, std::uint32_t serial, std::string& received,
         Clock::time_point deadline) {
    if (!sendAll(fd, message, deadline)) return false;
    std::vector<std::uint32_t> replies;
    for (;;) {
        takeReplies(received, replies);
        if (contains(replies, serial)) return true;
        if (!receiveSome(fd, received, deadline)) return false;
    }
}

// Says Hello, then asks the accessibility bus and the tray watcher; Hello gets the deadline, the
// other two share timeoutMs more.
void askTheBus(int fd, std::string& received, Clock::time_point deadline, int timeoutMs,
               SessionBusCheck& check) {
    const Message hello(1, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                        "Hello");
    // What Qt's accessibility bridge asks first; a bus not running is not started for it.
    const Message a11y(2, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                       Message::kNoAutoStart);
    const Message introspect(3, "org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                             "org.freedesktop.DBus.Introspectable", "Introspect");
    if (!ask(fd, "BEGIN\r\n" + hello.bytes(), 1, received, deadline)) {
        check.bus = BusReply::Silent;
        check.detail = "it does not answer";
        return;
    }
    check.bus = BusReply::Answers;
    // The accessibility bus first: its answer decides whether the bridge runs.
    deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    check.accessibility =
        ask(fd, a11y.bytes(), 2, received, deadline) ? BusReply::Answers : BusReply::Silent;
    check.watcher =
        ask(fd, introspect.bytes(), 3, received, deadline) ? BusReply::Answers : BusReply::Silent;
    if (check.watcher == BusReply::Silent)
        check.detail = "the tray watcher (org.kde.StatusNotifierWatcher) does not answer";
}

SessionBusCheck checkOne(const std::string& address, const sockaddr_un& socketAddress,
                         socklen_t size, int timeoutMs) {
    SessionBusCheck check;
    check.address = address;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const int fd = connectBefore(socketAddress, size, deadline, check);
    if (fd < 0) return check;
    std::string received;
    if (authenticate(fd, received, deadline, check))
        askTheBus(fd, received, deadline, timeoutMs, check);
    ::close(fd);
    return check;
}

// The session's own address, kept while this run goes without D-Bus.
struct SwitchedOff {
    bool off = false;
    QByteArray address;
};

// Where Qt's accessibility bridge connects instead of asking org.a11y.Bus.
const char* const kA11yBus = "AT_SPI_BUS_ADDRESS";

SwitchedOff& switchedOff() {
    static SwitchedOff state;
    return state;
}

} // namespace

SessionBusCheck checkSessionBus(const std::string& addresses, int timeoutMs) {
    SessionBusCheck last;
    last.bus = BusReply::Unreachable;
    last.detail = "no address";
    for (const std::string& address : split(addresses, ';')) {
        if (address.empty()) continue;
        sockaddr_un socketAddress;
        socklen_t size = 0;
        if (!unixAddress(address, &socketAddress, &size)) {
            SessionBusCheck unknown;
            unknown.address = address;
            return unknown;
        }
        last = checkOne(address, socketAddress, size, timeoutMs);
        // libdbus takes the first address it can connect to.
        if (last.bus != BusReply::Unreachable) return last;
    }
    return last;
}

std::string defaultSessionBusAddress() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return {};
    const std::string path = std::string(runtime) + "/bus";
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_uid != ::geteuid())
        return {};
    return "unix:path=" + path;
}

SessionBusCheck chooseSessionBus() {
    SwitchedOff& state = switchedOff();
    state.off = false;
    state.address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string given = state.address.toStdString();
    const std::string addresses = given.empty() ? defaultSessionBusAddress() : given;
    SessionBusCheck check;
    std::string why;
    if (addresses.empty()) {
        check.bus = BusReply::Unreachable;
        why = "there is no session bus";
    } else {
        check = checkSessionBus(addresses);
        if (check.bus != BusReply::Silent) {
            // A slow tray watcher is the tray's business (it is followed without blocking). A
            // silent accessibility bus would hold the program in Qt's bridge: the bridge is
            // pointed at an address it cannot reach, where it stays off.
            if (check.accessibility == BusReply::Silent && qEnvironmentVariableIsEmpty(kA11yBus)) {
                qputenv(kA11yBus, "disabled:");
                std::fprintf(stderr, "Ondulis: the accessibility bus (org.a11y.Bus) does not "
                                     "answer; running without the accessibility bridge\n");
            }
            return check;
        }
        why = "the session bus at " + check.address + " does not answer (" + check.detail + ")";
    }
    // An address no transport has: libdbus fails at once and starts no bus of its own.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    state.off = true;
    std::fprintf(stderr, "Ondulis: %s; running without D-Bus (tray icons through XEmbed)\n",
                 why.c_str());
    return check;
}

bool sessionBusSwitchedOff() {
    return switchedOff().off;
}

std::string sessionBusAddress() {
    const SwitchedOff& state = switchedOff();
    const std::string given =
        state.off ? state.address.toStdString() : qgetenv("DBUS_SESSION_BUS_ADDRESS").toStdString();
    return given.empty() ? defaultSessionBusAddress() : given;
}

SessionBusWatch::SessionBusWatch(std::string addresses, int intervalMs,
                                 std::function<void()> onAnswer, QObject* parent)
    : QObject(parent), addresses_(std::move(addresses)), onAnswer_(std::move(onAnswer)) {
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &SessionBusWatch::lookAgain);
    timer_.start();
}

SessionBusWatch::~SessionBusWatch() {
    // A look takes two seconds at most.
    if (worker_) worker_->wait();
    delete worker_;
}

void SessionBusWatch::lookAgain() {
    if (worker_) return;
    timer_.stop();
    worker_ = QThread::create([this, addresses = addresses_] {
        const SessionBusCheck check = checkSessionBus(addresses);
        const bool answers = check.bus == BusReply::Answers;
        QMetaObject::invokeMethod(this, [this, answers] { looked(answers); });
    });
    worker_->start();
}

void SessionBusWatch::looked(bool answers) {
    worker_->wait();
    delete worker_;
    worker_ = nullptr;
    if (!answers) {
        timer_.start();
        return;
    }
    if (onAnswer_) onAnswer_();
}

} // namespace ondulis
