/*
 * Gives tests controlled surroundings: dialogs answered from queues, services that only record, a
 * temporary install folder, and waits. Environment registers the shared dialogs and services with
 * the program, and the window fixture clears both before a test and the dialogs again after it.
 * The install folder, the refusal of writes and the log handler are changed by a constructor and
 * put back by the destructor, so objects of one kind that overlap would disturb each other unless
 * they end in reverse order.
 */
#include "support/test_env.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <ctime>

#include "common/cp1252.h"
#include "common/html_page.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "platform/form.h"

namespace kestrin::test {

// The checks are non-fatal, so the queues are emptied even after a failure and no answer is left
// over for the next test.
void ScriptedDialogs::clear() {
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted answer(s) were not used";
    EXPECT_TRUE(inputs_.empty()) << inputs_.size() << " scripted input(s) were not used";
    answers_.clear();
    inputs_.clear();
    shown_.clear();
}

int ScriptedDialogs::msgBox(const QString& prompt, int style, const QString& title) {
    shown_.push_back({prompt, style, title});
    if (answers_.empty()) {
        // Non-fatal: the code that asked gets vbCancel and runs on, and the test is marked failed.
        ADD_FAILURE() << "unscripted message box: " << prompt.toStdString();
        return vbCancel;
    }
    int r = answers_.front();
    answers_.pop_front();
    return r;
}

QString ScriptedDialogs::inputBox(const QString& prompt, const QString& title, const QString&) {
    // An input box has no style, so -1 fills that field of the record.
    shown_.push_back({prompt, -1, title});
    if (inputs_.empty()) {
        ADD_FAILURE() << "unscripted input box: " << prompt.toStdString();
        return {};
    }
    QString r = inputs_.front();
    inputs_.pop_front();
    return r;
}

QString ScriptedDialogs::passwordBox(const QString& prompt, const QString& title) {
    shown_.push_back({prompt, -1, title, true});
    if (inputs_.empty()) {
        ADD_FAILURE() << "unscripted password box: " << prompt.toStdString();
        return {};
    }
    QString r = inputs_.front();
    inputs_.pop_front();
    return r;
}

ScriptedDialogs& scriptedDialogs() {
    static ScriptedDialogs d;
    return d;
}

RecordingServices& recordingServices() {
    static RecordingServices s;
    return s;
}

void Environment::SetUp() {
    setDialogs(&scriptedDialogs());
    setServices(&recordingServices());
}

// The folder in force is saved before it is replaced, so a tree made inside another's life must
// end first.
InstallTree::InstallTree() : previous_(installFolder()) {
    if (!dir_.isValid()) ADD_FAILURE() << "cannot create a temporary install folder";
    setInstallFolder(dir_.path());
    forgetKeptScratchFiles();
}

InstallTree::~InstallTree() {
    setInstallFolder(previous_);
    forgetKeptScratchFiles();
}

void InstallTree::write(const QString& relative, const QByteArray& bytes) {
    QString rel = relative;
    // Lets tests write paths as the program does: "modules\TC\a.htm" becomes "modules/TC/a.htm".
    rel.replace(u'\\', u'/');
    const QString path = dir_.path() + u'/' + rel;
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // A fatal assertion leaves only this function; the calling test goes on unless it checks for
    // the failure itself.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

namespace {
void copyTree(const QString& from, const QString& to) {
    // Only files are visited, so an empty folder of the source does not appear in the copy.
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        // The rest of the path keeps its leading slash: with from "/s/bible", "/s/bible/a/b.txt"
        // gives "/a/b.txt".
        const QString dst = to + src.mid(from.size());
        QDir().mkpath(QFileInfo(dst).path());
        // QFile::copy refuses to overwrite, so a file already there has to go first.
        QFile::remove(dst);
        QFile::copy(src, dst);
        // QFile::copy carries the source's permissions over; a read-only sample would otherwise
        // give a copy the test could not rewrite.
        QFile(dst).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }
}
}  // namespace

void InstallTree::copySample(const QString& relativeInSample) {
    QString rel = relativeInSample;
    rel.replace(u'\\', u'/');
    const QString from = QStringLiteral(KESTRIN_SAMPLE_DIR) + u'/' + rel;
    if (QFileInfo(from).isDir()) {
        copyTree(from, dir_.path() + u'/' + rel);
    } else {
        const QString dst = dir_.path() + u'/' + rel;
        QDir().mkpath(QFileInfo(dst).path());
        QFile::copy(from, dst);
    }
}

QByteArray InstallTree::read(const QString& relative) const {
    QString rel = relative;
    rel.replace(u'\\', u'/');
    QFile f(dir_.path() + u'/' + rel);
    // A missing file and an empty one both read as empty; exists() tells them apart.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

bool InstallTree::exists(const QString& relative) const {
    QString rel = relative;
    rel.replace(u'\\', u'/');
    return QFileInfo::exists(dir_.path() + u'/' + rel);
}

QString InstallTree::moveOutside(const QString& relative) {
    QString rel = relative;
    rel.replace(u'\\', u'/');
    const QString inside = dir_.path() + u'/' + rel;
    QDir().mkpath(inside);
    outside_.push_back(std::make_unique<QTemporaryDir>());
    // A name not yet taken inside the new temporary folder, so that the rename has a free target.
    // The rename in turn frees the old path for the link.
    const QString moved = outside_.back()->path() + QStringLiteral("/moved");
    EXPECT_TRUE(QDir().rename(inside, moved)) << inside.toStdString();
    EXPECT_EQ(::symlink(QFile::encodeName(moved).constData(), QFile::encodeName(inside).constData()), 0)
        << inside.toStdString();
    return moved;
}

// The destructor sets 0, not the value found before, so two of these must not be nested.
RefusedWrites::RefusedWrites(int error) { WriteFolder::simulateFailure(error); }
RefusedWrites::~RefusedWrites() { WriteFolder::simulateFailure(0); }

QMap<QString, QByteArray> folderContents(const QString& folder) {
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // QFileInfo follows links, so a link to a folder is entered as "<folder>", though the
        // iterator does not go into it. A file that cannot be opened is entered as "?".
        out[QDir(folder).relativeFilePath(path)] = QFileInfo(path).isDir()
                                                       ? QByteArray("<folder>")
                                                       : (f.open(QIODevice::ReadOnly) ? f.readAll() : "?");
    }
    return out;
}

QByteArray ansi(const QString& text) { return cp1252::encode(text); }

QByteArray pageBody(const QByteArray& written) {
    const QByteArray declaration = cp1252::encode(QString::fromUtf16(html::kCodingDeclaration));
    if (!written.startsWith(declaration)) {
        ADD_FAILURE() << "the page does not open with its coding declared: "
                      << written.left(60).toStdString();
        return written;
    }
    return written.sliced(declaration.size());
}

void WindowTest::SetUp() {
    FormHandleBase::resetAll();
    dialogs.clear();
    // Assigned into the shared object whose address Environment registered, so the records start
    // afresh without registering it again.
    services = RecordingServices();
}

void WindowTest::TearDown() {
    FormHandleBase::resetAll();
    // Checks for leftovers while this test is still running, so an unused answer fails the test
    // that scripted it.
    dialogs.clear();
}

namespace {
// Qt's message handler is a plain function pointer and can capture nothing, so it finds its
// recorder here. There is room for one recorder at a time.
LogRecorder*& currentLogRecorder() {
    static LogRecorder* recorder = nullptr;
    return recorder;
}
}  // namespace

LogRecorder::LogRecorder() {
    // Set before the handler is installed, since the handler uses the pointer unchecked; the
    // destructor takes the two down in the opposite order.
    currentLogRecorder() = this;
    previous_ =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& m) {
            currentLogRecorder()->logged.push_back({type, QString::fromUtf8(context.category), m});
        });
}

LogRecorder::~LogRecorder() {
    qInstallMessageHandler(previous_);
    currentLogRecorder() = nullptr;
}

// Compares whole seconds: a change time in second 100 ends the loop when the clock reads 104, more
// than three seconds later whatever the fraction. It sleeps without running events.
void waitUntilSettled(const QString& path) {
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    while (std::time(nullptr) <= st.st_ctim.tv_sec + 3) QThread::msleep(100);
}

bool waitUntil(const std::function<bool()>& done, int ms) {
    if (done()) return true;
    QEventLoop loop;
    QTimer look;
    look.setInterval(2);
    QElapsedTimer clock;
    clock.start();
    bool held = false;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        // The condition is looked at before the clock, so one that comes true on the last pass
        // still counts.
        held = done();
        if (held || clock.elapsed() > ms) loop.quit();
    });
    look.start();
    loop.exec();
    return held;
}

}  // namespace kestrin::test
