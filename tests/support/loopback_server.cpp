#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QList>

namespace kestrin::test {
namespace {

// send may take only part of the bytes, so it is repeated from where it stopped. MSG_NOSIGNAL
// makes a client that has gone an error return instead of a SIGPIPE that would end the test
// process.
void sendAll(int connection, const QByteArray& bytes) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n =
            ::send(connection, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += n;
    }
}

// `headers` goes in just before the blank line, so each line in it must end with CR LF.
QByteArray response(const char* status, const std::string& path, const QByteArray& body,
                    const QByteArray& headers = {}) {
    // The size test keeps size() - 4 from wrapping round on a short or empty path.
    const bool picture = path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
    return QByteArray("HTTP/1.1 ") + status +
           "\r\nContent-Type: " + (picture ? "image/png" : "text/html; charset=windows-1252") +
           "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + headers +
           "\r\n" + body;
}

}  // namespace

// Binds to port 0 so that the system picks a free port, then closes the socket without ever
// listening, so a connection to that port is refused while nothing else takes it.
int closedPort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof a;
    if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&a), size) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &size) != 0)
        ADD_FAILURE() << "no port";
    if (s >= 0) ::close(s);
    return ntohs(a.sin_port);
}

LoopbackServer::LoopbackServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof a;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&a), size) != 0 ||
        ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &size) != 0) {
        ADD_FAILURE() << "the loopback server could not listen";
        return;
    }
    port_ = ntohs(a.sin_port);
    // Started last: the socket already listens and the port is known, so a client can connect as
    // soon as the constructor returns.
    accepting_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ending_ = true;
        isReleased_ = true;
        // Wakes the answering threads blocked in recv; the flags set above free those waiting on a
        // held path.
        for (int c : connections_) ::shutdown(c, SHUT_RDWR);
    }
    released_.notify_all();
    if (listener_ >= 0) ::shutdown(listener_, SHUT_RDWR);
    // The accepting thread is joined first because it adds to answering_ and connections_, which
    // the next lines walk without the lock.
    if (accepting_.joinable()) accepting_.join();
    for (std::thread& t : answering_) t.join();
    // Descriptors are closed only after the joins, so no thread can use a number the system has
    // given out again.
    for (int c : connections_) ::close(c);
    if (listener_ >= 0) ::close(listener_);
}

QString LoopbackServer::address(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path);
}

void LoopbackServer::page(const std::string& path, const QByteArray& html) {
    std::lock_guard<std::mutex> lock(mutex_);
    pages_[path] = html;
}

void LoopbackServer::headers(const std::string& path, const QByteArray& lines) {
    std::lock_guard<std::mutex> lock(mutex_);
    headers_[path] = lines;
}

void LoopbackServer::hang(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    hung_.insert(path);
}

void LoopbackServer::hold(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    held_.insert(path);
}

bool LoopbackServer::asked(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    return asked_.count(path) > 0;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void LoopbackServer::release() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        isReleased_ = true;
    }
    released_.notify_all();
}

void LoopbackServer::serve() {
    for (;;) {
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0) return;
        std::lock_guard<std::mutex> lock(mutex_);
        // A connection accepted after the destructor's sweep over connections_ would miss its
        // shutdown, so it is closed here.
        if (ending_) {
            ::close(connection);
            return;
        }
        connections_.push_back(connection);
        answering_.emplace_back([this, connection] { answer(connection); });
    }
}

void LoopbackServer::answer(int connection) {
    // The request line and headers, up to the blank line.
    QByteArray request;
    char buffer[4096];
    while (!request.contains("\r\n\r\n")) {
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, n);
    }
    const qsizetype headEnd = request.indexOf("\r\n\r\n") + 4;
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    const std::string path = words.value(1).toStdString();
    // The body, as long as the headers say.
    qsizetype length = 0;
    // The split leaves a CR at the line's end, which trimmed() removes: "Content-Length: 12" gives
    // 12. Without this header the body counts as empty.
    for (const QByteArray& line : request.left(headEnd).split('\n'))
        if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
    while (request.size() < headEnd + length) {
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, n);
    }
    std::unique_lock<std::mutex> lock(mutex_);
    asked_.insert(path);
    requests_.push_back({words.value(0).toStdString(), path, request.mid(headEnd, length)});
    const auto extra = headers_.find(path);
    const QByteArray lines = extra == headers_.end() ? QByteArray() : extra->second;
    // No reply is sent and the socket stays open until the destructor, so the client keeps
    // waiting.
    if (hung_.count(path)) return;
    if (held_.count(path)) {
        // The wait gives up the mutex, so other requests go on meanwhile. isReleased_ is never
        // reset: after one release, later requests for held paths are answered at once.
        released_.wait(lock, [this] { return isReleased_; });
        if (ending_) return;
        // Looked up after the wait, so a page set while the request was held is the one sent.
        // Without a page a held path gives an empty 200, not a 404.
        const auto page = pages_.find(path);
        const QByteArray reply =
            response("200 OK", path, page == pages_.end() ? QByteArray() : page->second, lines);
        lock.unlock();
        sendAll(connection, reply);
        return;
    }
    const auto page = pages_.find(path);
    const QByteArray reply = page == pages_.end() ? response("404 Not Found", path, QByteArray())
                                                  : response("200 OK", path, page->second, lines);
    // The reply is complete by now, so a slow client doesn't hold up the other threads.
    lock.unlock();
    sendAll(connection, reply);
    ::shutdown(connection, SHUT_WR);
}

}  // namespace kestrin::test
