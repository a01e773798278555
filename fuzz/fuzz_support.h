#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include "app/frm_bible.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "fuzz_targets.h"
#include "platform/services.h"
#include "platform/web_view.h"

// What the targets that drive windows share: quiet dialogs and services, and a scratch install
// folder made from the sample folder.
namespace kestrin::fuzz {

// Message boxes give one fixed answer (Cancel unless told), input boxes nothing, and nothing
// reaches the system.
class QuietDialogs : public Dialogs {
public:
    int answer = vbCancel;
    int shown = 0;  // message boxes shown
    int msgBox(const QString&, int, const QString&) override {
        ++shown;
        return answer;
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
};
class QuietServices : public Services {
public:
    void beep() override {}
    void endProgram() override {}
    void clipboardClear() override {}
    void clipboardSetText(const QString&) override {}
    QString clipboardText() override { return {}; }
    void openInSystemBrowser(const QString&) override {}
};

// For the time of one input: quiet dialogs and services, and `folder` as the install folder.
class QuietRun {
public:
    explicit QuietRun(const QString& folder)
        : dialogs_(&dialogs()), services_(&services()), folder_(installFolder()) {
        setDialogs(&quietDialogs);
        setServices(&quietServices);
        setInstallFolder(folder);
    }
    ~QuietRun() {
        // The windows unloaded during the input are deleted now, as the event loop would delete them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setInstallFolder(folder_);
        setDialogs(dialogs_);
        setServices(services_);
    }
    QuietRun(const QuietRun&) = delete;
    QuietRun& operator=(const QuietRun&) = delete;
    QuietDialogs quietDialogs;
    QuietServices quietServices;

private:
    Dialogs* dialogs_;
    Services* services_;
    QString folder_;
};

// A web view that records the addresses it is sent to and loads nothing.
class RecordingWebView : public WebView {
public:
    using WebView::WebView;
    // Every address sent to a recording view, in order.
    static QStringList& addresses() {
        static QStringList list;
        return list;
    }
    void Navigate(const QString& address) override { addresses() << address; }
    void GoBack() override {}
    void Stop() override {}
    bool Busy() const override { return false; }
    QString LocationName() const override { return {}; }
    QString LocationURL() const override { return {}; }
};

// For the time of one input, the windows built get recording web views.
class RecordedWebViews {
public:
    RecordedWebViews() {
        RecordingWebView::addresses().clear();
        setWebViewFactory([](QWidget* parent) { return new RecordingWebView(parent); });
    }
    ~RecordedWebViews() { setWebViewFactory({}); }
    RecordedWebViews(const RecordedWebViews&) = delete;
    RecordedWebViews& operator=(const RecordedWebViews&) = delete;
};

// A scratch install folder holding a copy of the sample folder's files below `folders` (all of
// them when none is given), each file's sample bytes kept so that a target can put it back.
class ScratchInstall {
public:
    explicit ScratchInstall(const QStringList& folders = {}) {
        const QString sample = QStringLiteral(KESTRIN_SAMPLE_DIR);
        QDirIterator it(sample, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString src = it.next();
            const QString relative = src.mid(sample.size());  // "/modules/lsg/lsgfr.txt"
            bool wanted = folders.isEmpty();
            for (const QString& f : folders) wanted = wanted || relative.startsWith(f + u'/');
            if (!wanted) continue;
            QFile in(src);
            if (!in.open(QIODevice::ReadOnly)) continue;
            const QByteArray bytes = in.readAll();
            write(relative, bytes);
            sample_.insert(relative, bytes);
        }
        for (const char16_t* folder : {u"/tools", u"/modules/TC", u"/modules/WHM", u"/modules/WLC", u"/lex"})
            QDir().mkpath(path() + QString::fromUtf16(folder));
    }
    QString path() const { return dir_.path(); }
    bool isValid() const { return dir_.isValid(); }
    // The relative paths ("/modules/lsg/lsgfr.txt") of the sample files copied, sorted.
    QStringList sampleFiles() const {
        QStringList files = sample_.keys();
        files.sort();
        return files;
    }
    QByteArray sampleBytes(const QString& relative) const { return sample_.value(relative); }
    // Writes a file below the folder whole (its folder made when missing); false when it fails.
    bool write(const QString& relative, const QByteArray& bytes) const {
        const QString file = path() + relative;
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }
    QByteArray read(const QString& relative) const {
        QFile f(path() + relative);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Puts a file back as the sample holds it.
    void restore(const QString& relative) const { write(relative, sample_.value(relative)); }

private:
    QTemporaryDir dir_{scratchFolderTemplate()};
    QHash<QString, QByteArray> sample_;
};

// A passage asked for as the user asks for it: the main window's four boxes, then "Rechercher".
inline void mainWindowLoad(const QString& version, const QString& livre, const QString& chapitre,
                           const QString& verset) {
    FrmBible& w = *frmBible;
    w.cboversion->setText(version);
    w.cbolivre->setText(livre);
    w.txtChapitre->setText(chapitre);
    w.txtVerset->setText(verset);
    w.btnGo_Click();
}

// The count of a concordance count label: "12 passages trouvés.", "Hapax legomenon !".
inline qsizetype labelCount(const QString& label) {
    if (label == u"Hapax legomenon !") return 1;
    return label.left(label.indexOf(u' ')).toLongLong();
}

// The input cut at its first LF: the line before it (carriage returns dropped) and the bytes after it.
inline std::pair<QByteArray, QByteArray> firstLineAndRest(const QByteArray& input) {
    const qsizetype nl = input.indexOf('\n');
    if (nl < 0) return {QByteArray(input).replace('\r', ""), QByteArray()};
    return {input.left(nl).replace('\r', ""), input.mid(nl + 1)};
}

}  // namespace kestrin::fuzz
