/*
 * Looks up one verse in a BHS/LXX parallel file and puts its aligned pairs into the two lists of
 * frmBHSLXX. The key is compared as code page 1252 bytes, and a line is decoded only once the
 * verse has been found. Each pair line loses its alignment codes, is split at the TAB and has its
 * two units converted separately, the Hebrew one after being reversed. The lists are emptied
 * before the file is read, so a failed look-up shows no pair.
 */
#include "parallel/bhslxx_reader.h"

#include <algorithm>

#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "parallel/bhslxx_notes.h"
#include "parallel/frm_bhslxx.h"

using namespace Qt::StringLiterals;

namespace kestrin {

bool isBhsLxxReferenceLine(QByteArrayView line, QByteArrayView key) {
    if (!line.startsWith(key)) return false;
    // Equal lengths are settled here, so the next line does not read past the end of the line.
    if (line.size() == key.size()) return true;
    const char next = line[key.size()];
    return next < '0' || next > '9';
}

namespace {

BhsLxxPair convertPair(QString line, int numero) {
    fctNotesBHSLXX(line, numero);
    const qsizetype tab = line.indexOf(u'\t');
    BhsLxxPair pair;
    QString hebreu = tab < 0 ? line : line.left(tab);
    QString grec = tab < 0 ? QString() : line.mid(tab + 1);
    // Lower-casing waits until the codes are gone, because they are matched as stored.
    grec = vb::LCase(grec);
    std::reverse(hebreu.begin(), hebreu.end());
    fctConvBHSLXX(hebreu);
    fctConvBHSLXXGrec(grec);
    pair.hebreu = hebreu;
    pair.grec = grec;
    return pair;
}

}  // namespace

std::vector<BhsLxxPair> bhsLxxVerse(QByteArrayView file, const QString& cle) {
    std::vector<BhsLxxPair> pairs;
    if (!cp1252::hasBytes(cle)) return pairs;  // no line of the file can start with it
    const QByteArray key = cp1252::encode(cle);
    bool inVerse = false;
    forEachLineOf(file, [&](QByteArrayView line) {
        if (!inVerse) {
            inVerse = isBhsLxxReferenceLine(line, key);
            return true;
        }
        // Empty lines count only once the reference line has been met, so those before it do not
        // stop the search.
        if (line.isEmpty()) return false;
        pairs.push_back(convertPair(cp1252::decode(line.toByteArray()), int(pairs.size()) + 1));
        return true;
    });
    return pairs;
}

void fctLectureBhsLxx(const QString& fichier, const QString& cle) {
    FrmBHSLXX& w = *frmBHSLXX;
    w.lstGrec->Clear();
    w.lstHebreu->Clear();
    w.lblmot->setCaption(QString());
    if (fichier.isEmpty()) return;
    std::vector<BhsLxxPair> pairs;
    // A missing or unreadable book file reads as a verse with no pair.
    runStep([&] { pairs = bhsLxxVerse(TextFile(fichier).bytes(), cle); });
    // Each pair adds a row to both lists, even when a unit is empty, because the window matches
    // the lists by row number.
    for (const BhsLxxPair& p : pairs) {
        w.lstHebreu->AddItem(p.hebreu);
        w.lstGrec->AddItem(p.grec);
    }
}

void fctConvBHSLXX(QString& texte) {
    // The order matters: "#" and "$" become x and v before either sign is written as a final
    // letter, otherwise those finals would be rewritten too. For example, the reversed unit "KLM"
    // is lowered to "klm" and leaves as "$lm".
    static const std::pair<const char16_t*, const char16_t*> kSteps[] = {
        {u"*", u""}, {u")", u"a"},   {u"(", u"["}, {u"+", u"j"}, {u"#", u"x"},   {u"&", u"f"},   {u"$", u"v"},
        {u"/", u""}, {u" c", u" #"}, {u".", u""},  {u"=", u""},  {u" m", u" ~"}, {u" n", u" !"},
    };
    // The first character of the reversed unit is the last letter of its last word.
    static const std::pair<QChar, QChar> kFinals[] = {
        {u'm', u'~'}, {u'n', u'!'}, {u'k', u'$'}, {u'p', u'@'}, {u'c', u'#'},
    };
    texte = vb::LCase(texte);
    for (const auto& [find, replacement] : kSteps)
        texte = vb::Replace(texte, QString::fromUtf16(find), QString::fromUtf16(replacement));
    if (!texte.isEmpty()) {
        for (const auto& [letter, final] : kFinals) {
            if (texte[0] == letter) {
                texte[0] = final;
                break;
            }
        }
    }
    texte = vb::Trim(texte);
}

void fctConvBHSLXXGrec(QString& texte) {
    // Trimming comes last, so an s before a trailing blank still counts as final: "logos " becomes
    // "logoj " and then "logoj".
    texte = vb::Replace(texte, u"s "_s, u"j "_s);
    if (texte.endsWith(u's')) texte[texte.size() - 1] = u'j';
    texte = vb::Trim(texte);
}

}  // namespace kestrin
