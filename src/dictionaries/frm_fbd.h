#pragma once
#include "dictionaries/encyclopedia_window.h"

namespace kestrin {

// Fausset's Bible Dictionary: articles headed by their title in capitals, each ending at the
// next title of the article list.
class FrmFBD : public FrmEncyclopedia {
public:
    FrmFBD();

    void Form_Load() override;
    void btnGo_Click() override;
};

inline FormHandle<FrmFBD> frmFBD;

// The end title of a word: the line after the word's line in "liste_FBD.txt", in capitals, or
// the empty text (no such line, the word's line last, or no list file).
QString fbdEndTitle(const QString& word);
// Every article of the word in "FBD.txt", each line after a blank, each article up to its end
// title (the "?" removed from it).
QString fbdArticles(const QString& word, const QString& endTitle);

}  // namespace kestrin
