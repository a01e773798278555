#pragma once
#include <QString>

#include "platform/controls.h"
#include "platform/form.h"

namespace kestrin {

// The article list's text while no article is chosen.
inline const QString kArticleListPlaceholder = QStringLiteral("------ Liste des articles --------");

// An article's text as the encyclopedia windows show it: numbered senses 1 to 11 on lines of
// their own (tried from 11 down, the blank after the full stop dropped), outer blanks trimmed,
// and "_" as a line break.
QString finishArticleText(const QString& text);

// What the two encyclopedia windows share: a word box, the article list, "ok" and the result
// box; a word taken from the list or the word box; the not-found answer; the word hand-back.
class FrmEncyclopedia : public Form {
public:
    TextBox* txtMot = nullptr;
    ComboBox* cboListe = nullptr;
    CommandButton* btnGo = nullptr;
    RichTextBox* txtResultat = nullptr;

    virtual void btnGo_Click() = 0;
    void cboListe_Click();
    void txtResultat_DblClick();

protected:
    // `browseTip`: the list's tooltip after a look-up that found nothing.
    FrmEncyclopedia(const QString& caption, int resultHeight, const QString& browseTip);
    // The word of a look-up: the chosen article, or the word box when none is chosen.
    QString lookUpWord(bool writeWordBox);
    // Shows the finished article, or the not-found answer when there is none.
    void showArticle(const QString& word, const QString& article);

private:
    QString browseTip_;
};

}  // namespace kestrin
