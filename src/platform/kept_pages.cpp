#include "platform/kept_pages.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QMimeDatabase>
#include <QMutex>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"

namespace kestrin {
namespace {

constexpr char kKeptPageScheme[] = "kestrin-file";

// The listeners to the engine's reads of the served pages. The engine reads on a thread of its own.
struct Listener {
    QObject* context;  // stops listening before it goes
    QUrl url;
    std::function<void(bool whole)> read;
};

struct Listeners {
    QMutex mutex;
    int lastKey = 0;
    QMap<int, Listener> byKey;
    // The pages being served that the engine has not read whole yet, by address.
    QMap<QUrl, int> unread;
};

Listeners& listeners() {
    static Listeners l;
    return l;
}

// A page's bytes as the engine reads them, its listeners told of each step and of the end.
class ServedBytes : public QBuffer {
public:
    ServedBytes(const QUrl& url, QObject* parent)
        : QBuffer(parent), url_(url.adjusted(QUrl::RemoveFragment)) {
        Listeners& l = listeners();
        const QMutexLocker lock(&l.mutex);
        ++l.unread[url_];
    }
    ~ServedBytes() override {
        Listeners& l = listeners();
        const QMutexLocker lock(&l.mutex);
        if (!whole_) readWhole(l);
    }

protected:
    qint64 readData(char* data, qint64 size) override {
        // The device's position moves past what is read only after this call.
        const qint64 from = pos();
        const qint64 n = QBuffer::readData(data, size);
        if (n <= 0) return n;
        const bool whole = from + n >= this->size();
        const bool step = from / kKeptPageReadStep < (from + n) / kKeptPageReadStep;
        if (!whole && !step) return n;
        Listeners& l = listeners();
        const QMutexLocker lock(&l.mutex);
        if (whole && !whole_) readWhole(l);
        for (const Listener& listener : std::as_const(l.byKey))
            if (listener.url == url_)
                QMetaObject::invokeMethod(
                    listener.context, [read = listener.read, whole] { read(whole); }, Qt::QueuedConnection);
        return n;
    }

private:
    void readWhole(Listeners& l) {
        whole_ = true;
        if (--l.unread[url_] <= 0) l.unread.remove(url_);
    }

    const QUrl url_;
    bool whole_ = false;
};

// Serves the kept pages' scheme: a file below the install folder as the program reads it, so a
// page kept in memory in place of its file comes from those bytes, and anything else from the disk.
// Nothing outside the install folder is served.
class KeptPageScheme : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const QString path = QDir::cleanPath(job->requestUrl().path());
        const QString root = QDir::cleanPath(installFolder());
        if (!path.startsWith(root + u'/')) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        QByteArray bytes;
        if (!runStep([&] { bytes = TextFile(path).bytes(); })) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto* body = new ServedBytes(job->requestUrl(), job);
        body->setData(bytes);
        body->open(QIODevice::ReadOnly);
        // The type by the name alone; a page that names no coding reads as the view's default.
        const QMimeDatabase types;
        job->reply(types.mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toLatin1(), body);
    }
};

}  // namespace

void registerKeptPageScheme() {
    QWebEngineUrlScheme scheme(kKeptPageScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Local like the files it stands for, and allowed to reach them.
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

void serveKeptPages() {
    static KeptPageScheme* handler = nullptr;
    if (handler) return;
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    handler = new KeptPageScheme(profile);
    profile->installUrlSchemeHandler(kKeptPageScheme, handler);
}

int onKeptPageReads(QObject* context, const QUrl& url, std::function<void(bool whole)> read) {
    Listeners& l = listeners();
    const QUrl page = url.adjusted(QUrl::RemoveFragment);
    const QMutexLocker lock(&l.mutex);
    if (!l.unread.contains(page)) return 0;
    l.byKey.insert(++l.lastKey, {context, page, std::move(read)});
    return l.lastKey;
}

void stopKeptPageReads(int key) {
    Listeners& l = listeners();
    const QMutexLocker lock(&l.mutex);
    l.byKey.remove(key);
}

QUrl keptPageUrl(const QUrl& file) {
    QUrl url = file;
    url.setScheme(QString::fromLatin1(kKeptPageScheme));
    url.setHost(QString());
    return url;
}

bool isKeptPageUrl(const QUrl& url) { return url.scheme() == QLatin1String(kKeptPageScheme); }

bool isKeptFile(const QUrl& url) {
    return url.isLocalFile() && keptScratchBytes(QFile::encodeName(url.toLocalFile()));
}

QUrl fileUrlOf(const QUrl& url) {
    if (!isKeptPageUrl(url)) return url;
    QUrl file = QUrl::fromLocalFile(url.path());
    file.setQuery(url.query());
    file.setFragment(url.fragment());
    return file;
}

}  // namespace kestrin
