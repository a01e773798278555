#pragma once
#include "dictionaries/encyclopedia_window.h"

namespace kestrin {

// The International Standard Bible Encyclopedia: articles keyed "\TITLE\" down to a "$$" line.
class FrmISBE : public FrmEncyclopedia {
public:
    FrmISBE();
    CommandButton* btnFermer = nullptr;  // hidden: the cancel button

    void Form_Load() override;
    void btnGo_Click() override;
    void btnFermer_Click();
};

inline FormHandle<FrmISBE> frmISBE;

// The article of a title in "ISBE.txt" (its lines after the key, each after a blank), or the
// empty text. A missing file has no article.
QString isbeArticle(const QString& title);

}  // namespace kestrin
