// The readers, one target per family of module formats. The input's first four bytes choose a
// version of the family, a book, a chapter and a verse; the rest is written as each module file the
// version reads for that book, and the passage is loaded. Only those files change (they are put
// back afterwards), so a target runs a few hundred loads a second. Nothing may crash, hang or read
// out of bounds. The files a version reads are found once, by loading it on the sample files and
// watching which files it opens.
#include <sys/inotify.h>
#include <unistd.h>

#include <QDirIterator>
#include <QHash>
#include <QSet>

#include "app/frm_bible.h"
#include "app/load_passage.h"
#include "fuzz_support.h"
#include "parallel/frm_rwp.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz {
namespace {

const char* const kTarget = "reader families";

using Load = void (*)(const QString& version, const QString& livre, const QString& chapitre,
                      const QString& verset);

// The word-pictures commentary, through its window.
void wordPicturesLoad(const QString&, const QString& livre, const QString& chapitre, const QString& verset) {
    FrmRWP& w = *frmRWP;
    w.cbolivre->setText(livre);
    w.txtChapitre->setText(chapitre);
    w.txtVerset->setText(QString());
    w.txtVerset->setText(verset);
    w.txtVerset_Change();
}

struct Entry {
    const char16_t* version;
    Load load = mainWindowLoad;
};

// The families; every version the load-passage operation reads a module for is in one of them.
const std::vector<Entry> kReferenceLines = {{u"LSG"}, {u"NET"}, {u"JPS"}, {u"SG"}};
const std::vector<Entry> kCodedRecords = {{u"Darby"}, {u"Vulgate"}, {u"ASV"},       {u"KJV"},
                                          {u"YLT"},   {u"WEB"},     {u"BBE"},       {u"DR"},
                                          {u"WBST"},  {u"NA26+"},   {u"Stephanus"}, {u"Scrivener"}};
const std::vector<Entry> kSpacedRecords = {{u"TOB"}, {u"JER"}, {u"NEG+"}, {u"BFC"}, {u"LSG+"}};
const std::vector<Entry> kTaggedGreek = {{u"NA27"}, {u"WH+"}, {u"LXX"}, {u"W/H & Strong"}};
const std::vector<Entry> kStrongTagged = {{u"LSG & Strong"}, {u"BHS+"}};
const std::vector<Entry> kPerBook = {{u"NBS"}, {u"NT Annoté"}, {u"RWP", wordPicturesLoad}};
const std::vector<Entry> kChapterStructured = {{u"Crampon"}, {u"Martin"},      {u"Ostervald"},
                                               {u"TMN"},     {u"WTM"},         {u"DIAGLOTT"},
                                               {u"Fillion"}, {u"Tresmontant"}, {u"Chouraqui"}};
const std::vector<Entry> kAncientCorpora = {{u"APF-G"},
                                            {u"APF-E"},
                                            {u"Lightfoot"},
                                            {u"ANF"},
                                            {u"Homère"},
                                            {u"Flavius Josèphe"},
                                            {u"Flavius Josèphe - En"},
                                            {u"Tischendorf+"}};
const std::vector<Entry> kHebrew = {{u"BHS"}, {u"TM"}, {u"WHM"}};

// The versions of the chain that read no module of their own: the parallel windows (their own
// targets) and the editions opened in the PDF viewer.
const QStringList kNoReader = {u"BHS/LXX"_s, u"WLC"_s, u"APF-F"_s, u"Flavius Josèphe - Fr"_s};

const char16_t* const kBooks[] = {u"Genèse", u"Exode",      u"Psaumes",  u"Matthieu", u"Jean",
                                  u"Jude",   u"Révélation", u"Philémon", u"",         u"X"};

// Every version name of the chain is in one family, or reads no module.
void checkFamiliesCoverTheChain() {
    QSet<QString> inFamilies;
    for (const auto* family : {&kReferenceLines, &kCodedRecords, &kSpacedRecords, &kTaggedGreek,
                               &kStrongTagged, &kPerBook, &kChapterStructured, &kAncientCorpora, &kHebrew})
        for (const Entry& e : *family) inFamilies << QString::fromUtf16(e.version);
    for (const DispatchRow& row : loadPassageChain())
        for (const QString& v : row.versions)
            if (!inFamilies.contains(v) && !kNoReader.contains(v))
                fail(kTarget, u"the version \"%1\" is in no reader family"_s.arg(v));
}

// The sample install and the files each version reads for each book, found by watching the
// files it opens while it loads the sample's text.
class Readers {
public:
    Readers() {
        checkFamiliesCoverTheChain();
        for (const QString& f : install.sampleFiles()) {
            const QString suffix = QFileInfo(f).suffix().toLower();
            if (suffix != u"jpg" && suffix != u"png" && suffix != u"pdf" && suffix != u"djvu") textFiles << f;
        }
    }

    QStringList filesRead(const Entry& e, const QString& livre) {
        const QString key = QString::fromUtf16(e.version) + u'|' + livre;
        const auto it = read_.constFind(key);
        if (it != read_.constEnd()) return *it;
        // The main window is made first: making it loads its start passage, which is not this load.
        frmBible.get();
        const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QHash<int, QString> folders;
        if (fd >= 0) {
            QDirIterator dirs(install.path(), QDir::Dirs | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
            for (QString d = install.path(); !d.isEmpty(); d = dirs.hasNext() ? dirs.next() : QString()) {
                const int wd = inotify_add_watch(fd, QFile::encodeName(d).constData(), IN_OPEN);
                if (wd >= 0) folders.insert(wd, d.mid(install.path().size()));
            }
        }
        e.load(QString::fromUtf16(e.version), livre, u"1"_s, u"1"_s);
        QSet<QString> opened;
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
            for (char* p = buffer; p < buffer + n;) {
                const auto* ev = reinterpret_cast<const inotify_event*>(p);
                if (ev->len > 0) opened << folders.value(ev->wd) + u'/' + QFile::decodeName(ev->name);
                p += sizeof(inotify_event) + ev->len;
            }
        }
        if (fd >= 0) ::close(fd);
        QStringList files;
        for (const QString& f : textFiles)
            if (opened.contains(f)) files << f;
        read_.insert(key, files);
        return files;
    }

    ScratchInstall install;
    QStringList textFiles;

private:
    QHash<QString, QStringList> read_;
};

int loadOne(const std::vector<Entry>& family, const uint8_t* data, size_t size) {
    static Readers* const readers = new Readers;  // kept for the whole run, as the windows it fills are
    if (size < 4 || !readers->install.isValid()) return 0;
    QuietRun run(readers->install.path());
    const Entry& e = family[data[0] % family.size()];
    const QString livre = QString::fromUtf16(kBooks[data[1] % std::size(kBooks)]);
    const QStringList files = readers->filesRead(e, livre);
    const QByteArray content(reinterpret_cast<const char*>(data + 4), qsizetype(size - 4));
    for (const QString& f : files) readers->install.write(f, content);
    e.load(QString::fromUtf16(e.version), livre, QString::number(data[2] % 4), QString::number(data[3] % 4));
    for (const QString& f : files) readers->install.restore(f);
    return 0;
}

}  // namespace

// clang-format off
namespace reader_reference_lines    { int fuzzOne(const uint8_t* d, size_t n) { return loadOne(kReferenceLines, d, n); } }
namespace reader_coded_records      { int fuzzOne(const uint8_t* d, size_t n) { return loadOne(kCodedRecords, d, n); } }
namespace reader_spaced_records     { int fuzzOne(const uint8_t* d, size_t n) { return loadOne(kSpacedRecords, d, n); } }
namespace reader_tagged_greek       { int fuzzOne(const uint8_t* d, size_t n) { return loadOne(kTaggedGreek, d, n); } }
namespace reader_strong_tagged      { int fuzzOne(const uint8_t* d, size_t n) { return loadOne(kStrongTagged, d, n); } }
namespace reader_per_book           { int fuzzOne(const uint8_t* d, size_t n) { return loadOne(kPerBook, d, n); } }
namespace reader_chapter_structured { int fuzzOne(const uint8_t* d, size_t n) { return loadOne(kChapterStructured, d, n); } }
namespace reader_ancient_corpora    { int fuzzOne(const uint8_t* d, size_t n) { return loadOne(kAncientCorpora, d, n); } }
namespace reader_hebrew             { int fuzzOne(const uint8_t* d, size_t n) { return loadOne(kHebrew, d, n); } }
// clang-format on

}  // namespace kestrin::fuzz
