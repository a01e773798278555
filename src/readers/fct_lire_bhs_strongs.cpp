#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "morphology_greek/frm_parse2.h"
#include "platform/services.h"
#include "common/book_tables.h"
#include "readers/module_scan.h"
#include "readers/reader_core.h"
#include "readers/readers_tagged.h"

namespace kestrin {
namespace {

// The English names of the module's chapter headers.
const QStringList& moduleBookNames() {
    static const QStringList names = [] {
        QStringList out;
        for (qsizetype i = 0; i < kOldTestamentBooks; ++i)
            out << bookCode(QString::fromUtf16(kStyleENOT), frenchMasterList()[i]);
        return out;
    }();
    return names;
}

// Each Strong tag starts a line of its own.
QString cutAtTags(const QString& verse) {
    return vb::Replace(verse, QStringLiteral(" <"), QStringLiteral("\r\n<"));
}

}  // namespace

void fctLireBHSStrongs(QString& livre, QString& chapitre, QString& verset) {
    setPassageFontName(QStringLiteral("OLBHEB"));
    setPassageFontSize(14);
    const QString english = bookCode(QString::fromUtf16(kStyleENOT), livre);
    if (english.isEmpty()) {
        MsgBox(QStringLiteral("Vous n'avez pas sélectionné de livre !"), vbOKOnly + vbExclamation,
               QStringLiteral("Quel verset désirez-vous ?"));
        return;
    }
    const QString chapterKey = english + u' ' + chapitre;
    verset = u'(' + chapitre + u':' + verset + u')';
    frmParse2->Text1->setText(QString());
    frmParse2->Text->setText(QString());

    // The verse is the line of the chapter that holds its marker; the search ends at the next
    // chapter header, so a verse the chapter lacks is not taken from a later book.
    const QStringList lines = moduleLines(installPath(QStringLiteral("\\modules\\bhs\\olb.txt")));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] != chapterKey) continue;
        if (lines[i].contains(verset)) {
            frmParse2->Text1->setText(lines[i]);
            break;
        }
        for (qsizetype j = i + 1; j < lines.size() && !isChapterHeader(lines[j], moduleBookNames()); ++j) {
            if (lines[j].contains(verset)) {
                frmParse2->Text1->setText(lines[j]);
                frmParse2->Text->setText(lines[j]);
                i = j;
                break;
            }
        }
    }

    writeChannel(installPath(QStringLiteral("\\tools\\temp2.txt")), cutAtTags(frmParse2->Text1->Text()));
    const QString tokens = installPath(QStringLiteral("\\tools\\bhsplus.txt"));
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
