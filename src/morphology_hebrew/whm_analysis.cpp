/*
 * The text steps behind the analysis of one WHM word. An item made of a blank, the lemma, "@" and
 * the code is split at its first "@": whmLemmaForDisplay works on the left part and whmCodeOf on
 * the right one. The lines of a Strong entry go through whmFirstSense, whose glossLine has the
 * shape whmFirstGloss expects. These functions keep no state between calls.
 */
#include "morphology_hebrew/whm_analysis.h"

#include <algorithm>

#include "common/codings.h"
#include "common/vbstring.h"

using namespace Qt::StringLiterals;

namespace kestrin {

QString whmLemmaForDisplay(const QString& itemText) {
    const qsizetype at = itemText.indexOf(u'@');
    QString lemma = at < 0 ? QString() : itemText.left(at);
    fctWHMtoBW(lemma);
    lemma = vb::Trim(vb::LCase(lemma));
    std::reverse(lemma.begin(), lemma.end());
    // After the reversal the front holds the word's last letter and the back its first, so the
    // front takes the final sign and the back the normal one. A lemma of one letter stays as it
    // is.
    if (lemma.size() > 1) {
        static const char16_t finals[][2] = {
            {u'k', u'$'}, {u'n', u'!'}, {u'c', u'#'}, {u'm', u'~'}, {u'p', u'@'}};
        for (const auto& f : finals)
            if (lemma.front() == f[0]) lemma.front() = f[1];
        static const char16_t normals[][2] = {
            {u'#', u'c'}, {u'~', u'm'}, {u'@', u'p'}, {u'!', u'n'}, {u'$', u'k'}};
        for (const auto& n : normals)
            if (lemma.back() == n[0]) lemma.back() = n[1];
    }
    return lemma;
}

QString whmStrongNumber(const QString& listForm, const QStringList& tokenLines) {
    QString word = listForm.startsWith(u'-') ? listForm.mid(1) : listForm;
    fctBWtoOLB(word);
    word = vb::LCase(word);
    if (word.size() < 2) return {};
    const QString sought = u' ' + word;
    for (const QString& line : tokenLines) {
        const QString lower = vb::LCase(line);
        if (!lower.contains(sought)) continue;
        // Without a ">" indexOf gives -1, so left(0) yields an empty number and the search still
        // ends on this line.
        QString number = lower.left(lower.indexOf(u'>') + 1);
        number.remove(u'<');
        number.remove(u'>');
        return number;
    }
    return {};
}

StrongSense whmFirstSense(const QStringList& entryLines) {
    StrongSense s;
    for (const QString& line : entryLines) {
        const qsizetype lsg = line.indexOf(u"LSG -"_s);
        if (lsg >= 0) s.glossLine = line.mid(lsg);
        const qsizetype first = line.indexOf(u"1) "_s);
        if (first >= 0) {
            s.definition = line.mid(first + 3) + u"\r\n-"_s + s.glossLine;
            break;
        }
    }
    return s;
}

QString whmFirstGloss(const QString& glossLine) {
    QString g;
    for (QChar c : glossLine)
        if (c < u'0' || c > u'9') g += c;
    // Skips the five characters of "LSG -": "LSG - dieu, juges 4" ends as "dieu".
    g = vb::Trim(g.mid(5));
    for (QChar stop : {u',', u';', u'('}) {
        const qsizetype i = g.indexOf(stop);
        if (i >= 0) g.truncate(i);
    }
    return g;
}

QString whmCodeOf(const QString& itemText, const QStringList& wordLines) {
    QString text = itemText;
    for (const QString& line : wordLines) {
        if (!line.isEmpty() && line.contains(itemText)) {  // an empty line holds nothing
            text = line;
            break;
        }
    }
    const qsizetype at = text.indexOf(u'@');
    return at < 0 ? text : text.mid(at + 1);
}

}  // namespace kestrin
