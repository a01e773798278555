#include "readers/strong_tagged.h"

#include "common/book_tables.h"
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
    static const std::vector<ReplacementRule> cuts = {
        {u"("_s, u" \r\n"_s},
        {u")"_s, u" \r\n"_s},
        {u"> "_s, u">\r\n"_s},
        {u", "_s, u",\r\n"_s},
    };
    const QString pieces = applyRules(passageText(), cuts);
    writeChannel(path, pieces);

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
const std::vector<ReplacementRule>& passageRules() {
    static const std::vector<ReplacementRule> rules = {
        {u"~"_s, u","_s}, {u"="_s, u":"_s}, {u"@"_s, u"!"_s}, {u"  "_s, u" "_s}, {u" ,"_s, u","_s},
    };
    return rules;
}

}  // namespace

void fctLireLSGStrong2(QString& livre, QString& chapitre, QString& verset) {
    if (livre == u"Révélation") livre = u"Apocalypse"_s;
    const QString chapterKey = livre + u' ' + chapitre;
    verset += u' ';
    frmParse2->Text1->setText(QString());

    // The verse is the line of the chapter that begins with its number and a blank. The search
    // ends at the next chapter header, so a verse the chapter lacks is not taken from a later one.
    const QStringList lines = moduleLines(installPath(u"\\modules\\LSG\\lsgstrongs.txt"_s));
    // A search that finds nothing resumes the scan at the header where it stopped: the lines it
    // passed over hold no such verse up to that header, so the scan costs one pass of the module.
    qsizetype i = 0;
    while (i < lines.size()) {
        if (lines[i] != chapterKey) {
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < lines.size() && !isChapterHeader(lines[j], lsgStrongBookNames()) &&
               !lines[j].startsWith(verset))
            ++j;
        if (j < lines.size() && !isChapterHeader(lines[j], lsgStrongBookNames())) {
            frmParse2->Text1->setText(lines[j].mid(verset.size()));
            i = j + 1;
        } else {
            i = j;
        }
    }

    // The token list: each tag or grammatical code ends its line.
    QString tokens = vb::Replace(frmParse2->Text1->Text(), u")"_s, u")\r\n"_s);
    tokens = vb::Replace(tokens, u">"_s, u">\r\n"_s);
    const QString channel = installPath(u"\\tools\\temp2.txt"_s);
    writeChannel(channel, tokens);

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
    showVerse(applyRules(passage, passageRules()));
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
    // chapter header, so a verse the chapter lacks is not taken from a later book.
    const QStringList lines = moduleLines(installPath(u"\\modules\\bhs\\olb.txt"_s));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] != chapterKey) continue;
        if (lines[i].contains(verset)) {
            frmParse2->Text1->setText(lines[i]);
            break;
        }
        for (qsizetype j = i + 1; j < lines.size() && !isChapterHeader(lines[j], bhsStrongBookNames()); ++j) {
            if (lines[j].contains(verset)) {
                frmParse2->Text1->setText(lines[j]);
                frmParse2->Text->setText(lines[j]);
                i = j;
                break;
            }
        }
    }

    writeChannel(installPath(u"\\tools\\temp2.txt"_s), cutAtTags(frmParse2->Text1->Text()));
    const QString tokens = installPath(u"\\tools\\bhsplus.txt"_s);
    writeChannel(tokens, cutAtTags(frmParse2->Text->Text()));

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
