/*
 * Shows the articles of a Bible dictionary stored as one text file, using a second file that lists
 * the titles in order. The list fills the window's combo box and also tells where an article
 * stops, at the title that follows its own. A search therefore first gets that end title from
 * fbdEndTitle and hands it to fbdArticles, which collects the text.
 */
#include "dictionaries/frm_fbd.h"

#include "common/vbstring.h"
#include "dictionaries/dictionary_files.h"

using namespace Qt::StringLiterals;

namespace kestrin {

QString fbdEndTitle(const QString& word) {
    QStringList lines;
    readDictionaryLines(u"\\modules\\dictionnaires\\liste_FBD.txt"_s, lines);
    const QString wanted = u"??"_s + vb::UCase(word);
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (vb::UCase(vb::Trim(lines[i])) == wanted)
            return i + 1 < lines.size() ? vb::UCase(lines[i + 1]) : QString();
    return {};
}

QString fbdArticles(const QString& word, const QString& endTitle) {
    QByteArray bytes;
    if (!readDictionaryBytes(u"\\modules\\dictionnaires\\FBD.txt"_s, bytes)) return {};
    const QString end = vb::Replace(endTitle, u"?"_s, QString());
    const QString title = vb::UCase(word);
    QString articles;
    qsizetype at = 0;
    while ((at = findLine(bytes, at, title, true)) >= 0) {
        // The end title's line closes the article and is not tested as a title.
        for (at = nextLine(bytes, at); at < bytes.size(); at = nextLine(bytes, at)) {
            const QString line = lineText(bytes, at);
            if (line == end) {
                at = nextLine(bytes, at);
                break;
            }
            articles += u' ' + line;
        }
        if (at >= bytes.size()) break;
    }
    return articles;
}

FrmFBD::FrmFBD()
    : FrmEncyclopedia(u"  Fausset's Bible Dictionary"_s, 2895, u"Cliquez pour parcourir le FBD"_s) {
    setTabOrder(txtMot, btnGo);
    setTabOrder(btnGo, cboListe);
    setTabOrder(cboListe, txtResultat);
}

void FrmFBD::Form_Load() {
    QStringList lines;
    readDictionaryLines(u"\\modules\\dictionnaires\\liste_FBD.txt"_s, lines);
    for (const QString& l : lines) {
        const QString t = vb::Trim(l);
        if (t == u"---") break;
        // Drops the two characters of the mark.
        cboListe->AddItem(t.mid(2));
    }
    cboListe->setText(kArticleListPlaceholder);
}

void FrmFBD::btnGo_Click() {
    const QString word = lookUpWord(true);
    const QString endTitle = fbdEndTitle(word);
    if (word.isEmpty()) return;
    txtResultat->setText(QString());
    const QString articles = fbdArticles(word, endTitle);
    cboListe->setText(kArticleListPlaceholder);
    showArticle(word, articles);
}

}  // namespace kestrin
