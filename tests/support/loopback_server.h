#pragma once
#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace kestrin::test {

// A loopback port where nothing listens: one that the system gave out and took back.
int closedPort();

// A web server on the loopback interface, on a port of its own, for the web view's tests. It serves
// the pages it was given by path (a path ending in ".png" as a picture); a request for a path given
// to `hang` is never answered (its connection stays open until the server goes), so that a page that
// asks for it never ends its load; a request for a path given to `hold` waits until `release`, then
// gets the page given for it, or an empty answer. Anything else is answered 404. A path given
// `headers` has them in its answer.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:<port>" followed by `path`.
    QString address(const QString& path) const;
    void page(const std::string& path, const QByteArray& html);
    // Lines added to the answer's headers, each ending with "\r\n".
    void headers(const std::string& path, const QByteArray& lines);
    void hang(const std::string& path);
    void hold(const std::string& path);
    // True once a request for `path` has come.
    bool asked(const std::string& path);
    // The requests that have come, in their order.
    struct Request {
        std::string method, path;
        QByteArray body;
    };
    std::vector<Request> requests();
    void release();

private:
    void serve();
    void answer(int connection);

    int listener_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    bool isReleased_ = false;
    bool ending_ = false;
    std::map<std::string, QByteArray> pages_, headers_;
    std::vector<Request> requests_;
    std::set<std::string> hung_, held_, asked_;
    std::vector<int> connections_;
    std::vector<std::thread> answering_;
    std::thread accepting_;
};

}  // namespace kestrin::test
