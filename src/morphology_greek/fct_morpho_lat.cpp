/*
 * Builds the analysis of a Latin word from the block that follows its "*" line in the word list:
 * the translated analysis lines, then the French entry of the lemma. The dictionary window's Text2
 * box carries that entry between the two look-ups.
 */
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "lexicons/frm_dico_lat_fr.h"
#include "morphology_greek/latin_morphology.h"

namespace kestrin {

using namespace Qt::StringLiterals;

void fctMorphoLat(QString& mot, QString& analyse) {
    analyse.clear();
    frmDicoLatFr->Text2->setText(QString());
    const QString key = u'*' + mot;
    QStringList lines;
    try {
        lines = readLines(installPath(u"\\lex\\lvd.raw"_s));
    } catch (const FileError&) {
        return;
    }
    QStringList out;
    qsizetype i = lines.indexOf(key);
    if (i < 0) return;
    for (++i; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.isEmpty()) continue;
        // The next "*" starts another word's block.
        if (line.startsWith(u'*')) break;
        const qsizetype comma = line.indexOf(u',');
        // The first line with a comma names the lemma before it and closes the block.
        if (comma >= 0) {
            QString lemme = line.left(comma);
            fctLatinFrancais(lemme);
            out << frmDicoLatFr->Text2->Text().left(150);
            break;
        }
        QString a = line;
        fctAnalyseMorphoLatin(a);
        // Such a line is emptied but still added, so it leaves a blank line in the result.
        if (a.contains(u"Assume this is"_s)) a.clear();
        a.remove(u"(?)"_s);
        out << a;
    }
    analyse = out.join(u"\r\n"_s);
}

}  // namespace kestrin
