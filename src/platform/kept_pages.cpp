#include "platform/kept_pages.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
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
        auto* body = new QBuffer(job);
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
