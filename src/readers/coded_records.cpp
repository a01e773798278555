/*
 * Turns a passage request into the text, font and reference of the main window, for modules that
 * store each verse under a code, chapter and verse key. Nine thin readers each pick a row of a
 * constant table, and readCodedModule unpacks that row into the shared readCodedVerseRecord. Two
 * Greek readers share a second routine that can also change the requested book, and the NA26
 * reader stands alone because its keys and its letter fixes differ. On each path the key is built
 * before the lookup, and the font and reference are set after it.
 */
#include "readers/coded_records.h"

#include "common/book_tables.h"
#include "common/install_folder.h"
#include "common/vbstring.h"
#include "readers/reader_core.h"

using namespace Qt::StringLiterals;

namespace kestrin {

// A key without a record leaves the passage box as it was, yet the font and the reference are
// still updated. The lookup comes before those calls, so an exception from it leaves the window as
// this routine found it.
void readCodedVerseRecord(const QString& modulePath, const QString& livre, const QString& chapitre,
                          const QString& verset, const QString& fontName, double fontSize) {
    const QString code = bookCode(QString::fromUtf16(kStyleF3), livre);
    const QString key = codedRecordKey(code, chapitre, verset);
    const std::optional<QString> text = findVerse(modulePath, key, RecordRead::Field, Match::Last);
    if (text) showVerse(tildesToCommas(*text));
    setPassageFont(fontName, fontSize);
    showReference(livre, chapitre, verset);
}

namespace {

// The coded verse record readers that differ only by their module, font and size.
struct CodedModule {
    // Begins with a backslash because it is joined to the install folder at each call. Plain
    // UTF-16 pointers let the rows be constexpr, and the QString is made only when a reader runs.
    const char16_t* path;
    const char16_t* fontName;
    double fontSize;
};

// A further module of this kind takes a row here, a one-line reader below and its declaration in
// the header.
constexpr CodedModule kDarby{u"\\modules\\Darby\\darby.txt", u"Times", 12};
constexpr CodedModule kVulgate{u"\\modules\\Vg\\vulgate.txt", u"Times", 12};
constexpr CodedModule kASV{u"\\modules\\ASV\\asv.txt", u"Times", 12};
constexpr CodedModule kKJV{u"\\modules\\KJV\\kjv.txt", u"Times", 12};
constexpr CodedModule kYLT{u"\\modules\\YLT\\ylt.txt", u"Times", 12};
constexpr CodedModule kWEB{u"\\modules\\WEB\\web.txt", u"Times", 12};
constexpr CodedModule kBBE{u"\\modules\\BBE\\bbe.txt", u"Times", 12};
constexpr CodedModule kDR{u"\\modules\\DR\\dr.txt", u"Times", 12};
constexpr CodedModule kWebster{u"\\modules\\Webster\\webster.txt", u"Times", 12};

void readCodedModule(const CodedModule& m, const QString& livre, const QString& chapitre,
                     const QString& verset) {
    readCodedVerseRecord(installPath(QString::fromUtf16(m.path)), livre, chapitre, verset,
                         QString::fromUtf16(m.fontName), m.fontSize);
}

}  // namespace

// The arguments are non-const references only to match the other readers. They pass on as const,
// so the caller gets its three strings back unchanged, and the same holds for the readers down to
// fctLireWebster.
void fctLireDarby(QString& livre, QString& chapitre, QString& verset) {
    readCodedModule(kDarby, livre, chapitre, verset);
}
void fctLireVulgate(QString& livre, QString& chapitre, QString& verset) {
    readCodedModule(kVulgate, livre, chapitre, verset);
}
void fctLireASV(QString& livre, QString& chapitre, QString& verset) {
    readCodedModule(kASV, livre, chapitre, verset);
}
void fctLireKJV(QString& livre, QString& chapitre, QString& verset) {
    readCodedModule(kKJV, livre, chapitre, verset);
}
void fctLireYLT(QString& livre, QString& chapitre, QString& verset) {
    readCodedModule(kYLT, livre, chapitre, verset);
}
void fctLireWEB(QString& livre, QString& chapitre, QString& verset) {
    readCodedModule(kWEB, livre, chapitre, verset);
}
void fctLireBBE(QString& livre, QString& chapitre, QString& verset) {
    readCodedModule(kBBE, livre, chapitre, verset);
}
void fctLireDR(QString& livre, QString& chapitre, QString& verset) {
    readCodedModule(kDR, livre, chapitre, verset);
}
void fctLireWebster(QString& livre, QString& chapitre, QString& verset) {
    readCodedModule(kWebster, livre, chapitre, verset);
}

void readGreekCodedVerseRecord(const QString& modulePath, QString& livre, const QString& chapitre,
                               const QString& verset) {
    // Not const, because an empty result, the sign of a book without a New Testament code, is
    // replaced below before the key is built.
    QString code = bookCode(QString::fromUtf16(kStyleF3), livre, BookRows::NewTestament);
    if (code.isEmpty()) {
        // A book outside the New Testament shows the same chapter and verse of Matthieu.
        livre = u"Matthieu"_s;
        code = u"Mat"_s;
        setBookBoxText(livre);
    }
    const QString key = codedRecordKey(code, chapitre, verset);
    const std::optional<QString> text = findVerse(modulePath, key, RecordRead::Field, Match::First);
    if (text) {
        // The module's own lettering brought to the Grenet coding.
        static constexpr ReplacementRow fixes[] = {{u"c", u"x"}, {u"~", u","}, {u"V", u"j"}};
        // No replacement yields a letter that another row looks for, so the order of the rows does
        // not matter: "cV~" becomes "xj,".
        showVerse(replaceRows(*text, fixes));
    }
    setPassageFont(u"Grenet"_s, 12);
    // Shows livre as it now stands, so after the fallback the reference names Matthieu and not the
    // book first asked for.
    showReference(livre, chapitre, verset);
}

// livre may come back changed, so a caller that needs the requested book must keep its own copy.
void fctLireStephanos(QString& livre, QString& chapitre, QString& verset) {
    readGreekCodedVerseRecord(installPath(u"\\modules\\TR1550\\stephanos.txt"_s), livre, chapitre, verset);
}

void fctLireScrivener(QString& livre, QString& chapitre, QString& verset) {
    readGreekCodedVerseRecord(installPath(u"\\modules\\Scrivener\\scrivener.txt"_s), livre, chapitre, verset);
}

void fctLireNA26(QString& livre, QString& chapitre, QString& verset) {
    const QString path = installPath(u"\\modules\\NA26\\na26.txt"_s);
    // An empty code is not replaced here, unlike in the other Greek readers: livre stays as
    // requested and the key is built with the empty code.
    const QString code = bookCode(QString::fromUtf16(kStyleF3), livre, BookRows::NewTestament);
    // The module writes chapter and verse with two digits at least; the caller gets that form back.
    chapitre = twoDigitNumber(chapitre);
    verset = twoDigitNumber(verset);
    // Needs the padded forms: chapter "3" and verse "5" go in as "03" and "05", and the reference
    // below shows them that way too.
    const QString key = na26Key(code, chapitre, verset);
    const std::optional<QString> text = findVerse(path, key, RecordRead::Field, Match::First);
    if (text) {
        // Capitals to lower case, then the final sigma before a blank or a punctuation mark.
        static constexpr ReplacementRow fixes[] = {
            {u"~", u","}, {u"s ", u"j "}, {u"s,", u"j,"}, {u"s.", u"j."}, {u"s:", u"j:"},
        };
        // Lower case comes first so that a capital S can also reach the final sigma rows: "LOGOS "
        // becomes "logos " and then "logoj ".
        showVerse(replaceRows(vb::LCase(*text), fixes));
    }
    setPassageFont(u"Grenet"_s, 12);
    showReference(livre, chapitre, verset);
}

}  // namespace kestrin
