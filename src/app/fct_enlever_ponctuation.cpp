#include "app/frm_bible.h"
#include "app/word_cleaning.h"
#include "common/cp1252.h"

namespace kestrin {
namespace {

// Versions whose words keep their punctuation.
const QStringList& versionsKeepingPunctuation() {
    static const QStringList list = {
        QStringLiteral("NA27"),         QStringLiteral("LXX"),   QStringLiteral("BHS"),
        QStringLiteral("BHS+"),         QStringLiteral("NA26+"), QStringLiteral("W/H & Strong"),
        QStringLiteral("Tischendorf"),  QStringLiteral("Flavius Josèphe"), QStringLiteral("WH+"),
    };
    return list;
}

// Deleted everywhere in the word, one character after the other.
const QString& punctuation() {
    static const QString chars = QStringLiteral(",;.!?*§%") + cp1252::toChar(0x80) + QStringLiteral("()[]");
    return chars;
}

// Elided articles tested in this order, each once, on the word as the earlier tests left it.
const QStringList& elisions() {
    static const QStringList list = [] {
        const QChar apostrophe = cp1252::toChar(0x92);
        QStringList l;
        for (const char* p : {"l", "d", "s", "L", "D", "S"}) l << QString::fromLatin1(p) + u'\'';
        for (const char* p : {"l", "d", "s", "L", "D", "S"}) l << QString::fromLatin1(p) + apostrophe;
        return l;
    }();
    return list;
}

}  // namespace

void fctEnleverPonctuation(QString& mot) {
    if (versionsKeepingPunctuation().contains(frmBible->cboversion->Text())) return;
    for (QChar c : punctuation()) mot.remove(c);
    for (const QString& prefix : elisions())
        if (mot.startsWith(prefix)) mot.remove(0, 2);
}

}  // namespace kestrin
