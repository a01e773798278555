#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "morphology_greek/frm_parse2.h"
#include "common/book_tables.h"
#include "readers/module_scan.h"
#include "readers/reader_core.h"
#include "readers/readers_tagged.h"

namespace kestrin {
namespace {

// The module writes "Révélation" as "Apocalypse"; its chapter headers use these names.
const QStringList& moduleBookNames() {
    static const QStringList names = frenchMasterList() + QStringList{QStringLiteral("Apocalypse")};
    return names;
}

// The stored forms of ",", ":" and "!", then the blanks left by the tokens.
const std::vector<ReplacementRule>& passageRules() {
    static const std::vector<ReplacementRule> rules = {
        {u"~"_qs, u","_qs}, {u"="_qs, u":"_qs}, {u"@"_qs, u"!"_qs}, {u"  "_qs, u" "_qs}, {u" ,"_qs, u","_qs},
    };
    return rules;
}

}  // namespace

void fctLireLSGStrong2(QString& livre, QString& chapitre, QString& verset) {
    if (livre == u"Révélation") livre = QStringLiteral("Apocalypse");
    const QString chapterKey = livre + u' ' + chapitre;
    verset += u' ';
    frmParse2->Text1->setText(QString());

    // The verse is the line of the chapter that begins with its number and a blank. The search
    // ends at the next chapter header, so a verse the chapter lacks is not taken from a later one.
    const QStringList lines = moduleLines(installPath(QStringLiteral("\\modules\\LSG\\lsgstrongs.txt")));
    // A search that finds nothing resumes the scan at the header where it stopped: the lines it
    // passed over hold no such verse up to that header, so the scan costs one pass of the module.
    qsizetype i = 0;
    while (i < lines.size()) {
        if (lines[i] != chapterKey) {
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < lines.size() && !isChapterHeader(lines[j], moduleBookNames()) &&
               !lines[j].startsWith(verset))
            ++j;
        if (j < lines.size() && !isChapterHeader(lines[j], moduleBookNames())) {
            frmParse2->Text1->setText(lines[j].mid(verset.size()));
            i = j + 1;
        } else {
            i = j;
        }
    }

    // The token list: each tag or grammatical code ends its line.
    QString tokens = vb::Replace(frmParse2->Text1->Text(), QStringLiteral(")"), QStringLiteral(")\r\n"));
    tokens = vb::Replace(tokens, QStringLiteral(">"), QStringLiteral(">\r\n"));
    const QString channel = installPath(QStringLiteral("\\tools\\temp2.txt"));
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
    setPassageFont(QStringLiteral("Times"), 12);
    showReference(livre, chapitre, verset);
}

}  // namespace kestrin
