#include "readers/strong_tagged.h"

#include "common/book_tables.h"
#include "common/cp1252.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "morphology_greek/frm_parse2.h"
#include "platform/services.h"
#include "readers/module_scan.h"
#include "readers/reader_core.h"

using namespace Qt::StringLiterals;

namespace kestrin {

void purgeStrongTags() {
    const QString path = installPath(u"\\tools\\corrigerneg.txt"_s);
    // One piece per line: a tag followed by a blank, a comma followed by a blank and each
    // parenthesis end a piece.
    static constexpr ReplacementRow cuts[] = {
        {u"(", u" \r\n"},
        {u")", u" \r\n"},
        {u"> ", u">\r\n"},
        {u", ", u",\r\n"},
    };
    const QString pieces = replaceRows(passageText(), cuts);
    writeScratchChannel(path, pieces);

    showVerse(QString());
    QString words;
    for (const QString& line : readLines(path)) {
        const qsizetype tag = vb::InStr(line, u"<"_s);
        if (tag > 0) words += vb::Left(line, tag - 1);
    }
    showVerse(words);
}

void fctEpurerLSG(QString& /*inutilise*/) { purgeStrongTags(); }

void fctEpurerNEG(QString& /*inutilise*/) { purgeStrongTags(); }

namespace {

// The module writes "Révélation" as "Apocalypse"; its chapter headers use these names.
const QStringList& lsgStrongBookNames() {
    static const QStringList names = frenchMasterList() + QStringList{u"Apocalypse"_s};
    return names;
}

// The stored forms of ",", ":" and "!", then the blanks left by the tokens.
constexpr ReplacementRow kPassageRules[] = {
    {u"~", u","}, {u"=", u":"}, {u"@", u"!"}, {u"  ", u" "}, {u" ,", u","},
};

}  // namespace

void fctLireLSGStrong2(QString& livre, QString& chapitre, QString& verset) {
    if (livre == u"Révélation") livre = u"Apocalypse"_s;
    const QString chapterKey = livre + u' ' + chapitre;
    verset += u' ';
    frmParse2->Text1->setText(QString());

    // The verse is the line of the chapter that begins with its number and a blank. The search
    // ends at the next chapter header, so a verse the chapter lacks is not taken from a later one;
    // the last chapter of the key gives the verse.
    const QByteArray text = moduleText(installPath(u"\\modules\\LSG\\lsgstrongs.txt"_s));
    static const LineNames headers(lsgStrongBookNames(), LineNames::Exact);
    const std::optional<QByteArray> key = moduleBytesOf(chapterKey);
    const std::optional<QByteArray> number = moduleBytesOf(verset);
    searchChapters(
        text, [&](QByteArrayView line) { return key && line == *key; },
        [&](QByteArrayView line) { return isChapterHeaderLine(line, headers); },
        [&](QByteArrayView line) { return number && lineBeginsWith(line, *number); },
        [&](qsizetype at) {
            frmParse2->Text1->setText(cp1252::decode(lineAt(text, at).sliced(number->size())));
            return true;
        });

    // The token list: each tag or grammatical code ends its line.
    QString tokens = vb::Replace(frmParse2->Text1->Text(), u")"_s, u")\r\n"_s);
    tokens = vb::Replace(tokens, u">"_s, u">\r\n"_s);
    const QString channel = installPath(u"\\tools\\temp2.txt"_s);
    writeScratchChannel(channel, tokens);

    // Words come after a blank; a token of one character (punctuation) sticks to the word before
    // it; tokens that begin with a code or a second tag add nothing.
    QString passage;
    for (const QString& read : readLines(channel)) {
        const QString token = vb::Trim(read);
        const bool startsWithTag = token.startsWith(u'(') || token.startsWith(u'<');
        if (!startsWithTag && token.size() >= 2) {
            const qsizetype tag = token.indexOf(u'<');
            passage += u' ' + (tag < 0 ? token : token.left(tag));
        } else if (token.size() < 3) {
            passage = vb::Trim(passage) + token;
        }
    }
    showVerse(replaceRows(passage, kPassageRules));
    setPassageFont(u"Times"_s, 12);
    showReference(livre, chapitre, verset);
}

namespace {

// The English names of the module's chapter headers.
const QStringList& bhsStrongBookNames() {
    static const QStringList names = [] {
        QStringList out;
        for (qsizetype i = 0; i < kOldTestamentBooks; ++i)
            out << bookCode(QString::fromUtf16(kStyleENOT), frenchMasterList()[i]);
        return out;
    }();
    return names;
}

// Each Strong tag starts a line of its own.
QString cutAtTags(const QString& verse) { return vb::Replace(verse, u" <"_s, u"\r\n<"_s); }

}  // namespace

void fctLireBHSStrongs(QString& livre, QString& chapitre, QString& verset) {
    setPassageFontName(u"OLBHEB"_s);
    setPassageFontSize(14);
    const QString english = bookCode(QString::fromUtf16(kStyleENOT), livre);
    if (english.isEmpty()) {
        MsgBox(u"Vous n'avez pas sélectionné de livre !"_s, vbOKOnly + vbExclamation,
               u"Quel verset désirez-vous ?"_s);
        return;
    }
    const QString chapterKey = english + u' ' + chapitre;
    verset = u'(' + chapitre + u':' + verset + u')';
    frmParse2->Text1->setText(QString());
    frmParse2->Text->setText(QString());

    // The verse is the line of the chapter that holds its marker; the search ends at the next
    // chapter header, so a verse the chapter lacks is not taken from a later book. A chapter key
    // that holds the marker is itself the verse, at its first line.
    const QByteArray text = moduleText(installPath(u"\\modules\\bhs\\olb.txt"_s));
    const std::optional<QByteArray> key = moduleBytesOf(chapterKey);
    const std::optional<QByteArray> marker = moduleBytesOf(verset);
    if (chapterKey.contains(verset)) {
        bool there = false;
        forEachLineOf(text, [&](QByteArrayView line) { return !(there = key && line == *key); });
        if (there) frmParse2->Text1->setText(chapterKey);
    } else {
        static const LineNames headers(bhsStrongBookNames(), LineNames::Exact);
        LinesHolding holdingMarker(text, marker ? QByteArrayView(*marker) : QByteArrayView());
        searchChapters(
            text, [&](QByteArrayView line) { return key && line == *key; },
            [&](QByteArrayView line) { return isChapterHeaderLine(line, headers); },
            [&](QByteArrayView line) { return marker && holdingMarker.holds(line); },
            [&](qsizetype at) {
                const QString line = cp1252::decode(lineAt(text, at));
                frmParse2->Text1->setText(line);
                frmParse2->Text->setText(line);
                return true;
            });
    }

    writeScratchChannel(installPath(u"\\tools\\temp2.txt"_s), cutAtTags(frmParse2->Text1->Text()));
    const QString tokens = installPath(u"\\tools\\bhsplus.txt"_s);
    writeScratchChannel(tokens, cutAtTags(frmParse2->Text->Text()));

    // The Hebrew word of each token: the text after its tag.
    QString passage;
    for (const QString& token : readLines(tokens)) {
        if (token.size() < 4) continue;
        const qsizetype close = token.indexOf(u'>');
        passage += close < 0 ? token : token.mid(close + 1);
    }
    showVerse(vb::Replace(passage, verset, QString()));
    setPassageAlignment(Alignment::Right);
    verset = verseBoxText();
    showReference(livre, chapitre, verset);
}

}  // namespace kestrin
