/*
 * Finds an encyclopedia article in one text file and shows it in a window whose list of titles
 * comes from a second file. The window fills that list when it loads. A search takes its word from
 * lookUpWord, passes it to isbeArticle, which reads the article file again on each call, and hands
 * the result to showArticle.
 */
#include "dictionaries/frm_isbe.h"

#include "common/vbstring.h"
#include "dictionaries/dictionary_files.h"

using namespace Qt::StringLiterals;

namespace kestrin {

QString isbeArticle(const QString& title) {
    QByteArray bytes;
    if (!readDictionaryBytes(u"\\modules\\dictionnaires\\ISBE.txt"_s, bytes)) return {};
    // The closing back slash keeps a title from matching a longer one that begins with it: "Aaron"
    // is sought as "\AARON\".
    qsizetype at = findLine(bytes, 0, u'\\' + vb::UCase(title) + u'\\', true);
    if (at < 0) return {};
    QString article;
    // The end of the file also ends an article, so a last one without its "$$" line is still
    // returned.
    for (at = nextLine(bytes, at); at < bytes.size(); at = nextLine(bytes, at)) {
        const QString line = lineText(bytes, at);
        if (line.startsWith(u"$$")) break;
        article += u' ' + line;
    }
    return article;
}

FrmISBE::FrmISBE()
    : FrmEncyclopedia(u"  International Standard Bible Encyclopedia [ISBE]"_s, 2775,
                      u"Cliquez pour parcourir l'ISBE"_s) {
    txtResultat->setToolTipText(u"Double-cliquez sur un mot pour effectuer une recherche"_s);
    btnFermer = new CommandButton(client(), u"Fermer"_s);
    setGeometryTwips(btnFermer, 120, 3480, 615, 375);
    btnFermer->setVisible(false);
    setCancelButton(btnFermer);
    setTabOrder(txtMot, cboListe);
    setTabOrder(cboListe, btnGo);
    setTabOrder(btnGo, txtResultat);
    btnFermer->Click = [this] { btnFermer_Click(); };
}

void FrmISBE::Form_Load() {
    cboListe->AddItem(u"ISBE"_s);
    QStringList lines;
    readDictionaryLines(u"\\modules\\dictionnaires\\liste_ISBE.txt"_s, lines);
    for (const QString& l : lines) {
        const QString title = vb::Trim(l);
        // Blank lines and titles of a single character do not enter the list.
        if (title.size() > 1) cboListe->AddItem(title);
    }
    cboListe->setText(kArticleListPlaceholder);
}

void FrmISBE::btnGo_Click() {
    const QString word = lookUpWord(false);
    if (word.isEmpty()) return;
    txtResultat->setText(QString());
    const QString article = isbeArticle(word);
    cboListe->setText(kArticleListPlaceholder);
    showArticle(word, article);
}

void FrmISBE::btnFermer_Click() { frmISBE.Unload(); }

}  // namespace kestrin
