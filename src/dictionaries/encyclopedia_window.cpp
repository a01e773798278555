/*
 * Builds the window shared by the encyclopedias and carries a look-up from word to displayed text.
 * A derived class supplies btnGo_Click; lookUpWord gives it the word and showArticle takes the
 * article it found. A double-click in the result box starts the same path again with the selected
 * word.
 */
#include "dictionaries/encyclopedia_window.h"

#include "common/file_error.h"
#include "common/vbstring.h"
#include "platform/pictures.h"

using namespace Qt::StringLiterals;

namespace kestrin {

QString finishArticleText(const QString& text) {
    QString s = text;
    // Counting down matters: "11. " becomes a line break and "11." without its blank, so the later
    // pass for "1. " no longer finds it. Counting up would split "11. " between its two digits.
    for (int n = 11; n >= 1; --n) {
        const QString number = QString::number(n);
        s = vb::Replace(s, number + u". "_s, kCrLf + number + u'.');
    }
    s = vb::Trim(s);
    return vb::Replace(s, u"_"_s, kCrLf);
}

FrmEncyclopedia::FrmEncyclopedia(const QString& caption, int resultHeight, const QString& browseTip)
    : browseTip_(browseTip) {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(caption);
    setClientSizeTwips(5445, 3450);
    setBackgroundPicture(loadPicture(kPictureBackground));

    txtMot = new TextBox(client());
    setGeometryTwips(txtMot, 0, 0, 2415, 495);
    txtMot->setToolTip(u"Saisissez votre recherche"_s);
    cboListe = new ComboBox(client());
    setGeometryTwips(cboListe, 2520, 120, 2295, 315);
    cboListe->setToolTip(u"Liste des articles disponibles"_s);
    btnGo = new CommandButton(client(), u"ok"_s);
    setGeometryTwips(btnGo, 4920, 120, 495, 375);
    txtResultat = new RichTextBox(client());
    setGeometryTwips(txtResultat, 0, 600, 5415, resultHeight);
    setDefaultButton(btnGo);

    cboListe->Click = [this] { cboListe_Click(); };
    // The handler calls a pure virtual method, which is fine here because it runs on a click,
    // after the derived object is built.
    btnGo->Click = [this] { btnGo_Click(); };
    txtResultat->DblClick = [this] { txtResultat_DblClick(); };
}

void FrmEncyclopedia::cboListe_Click() {
    txtMot->setText(QString());
    txtResultat->setText(QString());
}

QString FrmEncyclopedia::lookUpWord(bool writeWordBox) {
    QString word;
    if (cboListe->Text() != kArticleListPlaceholder) {
        word = cboListe->Text();
        if (writeWordBox) txtMot->setText(word);
    } else {
        word = txtMot->Text();
    }
    // Only the returned word gets the straight apostrophe; the word box keeps the text as it was.
    return vb::Replace(word, u"’"_s, u"'"_s);
}

void FrmEncyclopedia::showArticle(const QString& word, const QString& article) {
    const QString text = finishArticleText(article);
    // An empty article means not found, so a derived class needs no separate flag for it.
    if (!text.isEmpty()) {
        txtResultat->setText(text);
        return;
    }
    const QString initial = vb::UCase(word.left(1));
    cboListe->setText(initial);
    txtResultat->setText(u"Il n'y pas d'articles pour \""_s + vb::UCase(word) + u"\"."_s + kCrLf + kCrLf +
                         u"Cliquez sur la Liste déroulante pour parcourir l'Encyclopédie à la lettre "_s +
                         initial);
    cboListe->setToolTip(browseTip_);
}

void FrmEncyclopedia::txtResultat_DblClick() {
    QString word = vb::Trim(txtResultat->SelText());
    for (QChar c : {u',', u';', u'.', u'?', u'!'}) word.remove(c);
    txtMot->setText(word);
    btnGo_Click();
}

}  // namespace kestrin
