// The WHM module end to end. The input after its first two bytes is a plain WHM module, written
// enciphered with the default key as the book of Genèse; the first two bytes choose the chapter and
// the verse loaded through the main window. The Hebrew morphology window lists the word lines of
// the verse (a plain reading of the deciphered module), and each word it analyses shows the
// decoding of its code: an analysis sentence only from the tables, never a character of the code
// that no table holds.
#include "app/frm_bible.h"
#include "common/cp1252.h"
#include "fuzz_support.h"
#include "morphology_hebrew/frm_whm.h"
#include "morphology_hebrew/whm_code.h"
#include "plain_rules.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::whm {
namespace {

const char* const kTarget = "whm";

bool whmKey(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'{' ||
           c == u'}';
}

}  // namespace

int fuzzOne(const uint8_t* data, size_t size) {
    static ScratchInstall install;
    if (size < 2 || !install.isValid()) return 0;
    const QString chapitre = QString::number(1 + data[0] % 3), verset = QString::number(1 + data[1] % 4);
    const QByteArray file =
        whmEnciphered(QByteArray(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2)));
    if (!install.write(u"/modules/WHM/gn.whm"_s, file)) return 0;
    QuietRun run(install.path());

    mainWindowLoad(u"WHM"_s, u"Genèse"_s, chapitre, verset);

    FrmWHM& w = *frmWHM;
    const qsizetype words = plainWhmWordCount(file, cp1252::encode(u">gn"_s + chapitre + u':' + verset));
    if (w.lstWHM->ListCount() != words || w.lstWHM2->ListCount() != words)
        fail(kTarget,
             u"%1 words listed, the verse has %2 word lines"_s.arg(w.lstWHM->ListCount()).arg(words));
    for (int i = 0; i < std::min(w.lstWHM->ListCount(), 12); ++i) {
        w.lstWHM->setListIndex(i);  // runs the list's click: the word is analysed
        const QString code = w.txtCode->Text();
        const WhmDecoding d = decodeWhmCode(code);
        if (w.lblAnalyse->Caption() != d.analyse) fail(kTarget, u"the analysis shown is not the code's"_s);
        const auto boxes = w.attributeBoxes();
        for (size_t b = 0; b < boxes.size(); ++b)
            if (boxes[b]->Text() != d.boxes[b]) fail(kTarget, u"box %1 is not the code's"_s.arg(b + 1));
        if (d.analyse == code) continue;  // an unknown part of speech: the code itself is shown
        // The sentence is the same with every character of the code that no table holds replaced.
        QString plain = code;
        for (QChar& c : plain)
            if (!whmKey(c)) c = QChar(0x00A4);
        if (decodeWhmCode(plain).analyse != d.analyse)
            fail(kTarget, u"the analysis of \"%1\" depends on a character of no table"_s.arg(code.left(30)));
    }
    return 0;
}

}  // namespace kestrin::fuzz::whm
