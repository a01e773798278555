#pragma once
#include <QStringList>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/multiline_text_box.h"

namespace kestrin {

// The Latin dictionary window: a Latin word's French translation (\lex\fralat.raw), its entry of
// the Latin vocabulary (\lex\LVD.raw) and its analyses in French; or the Latin headwords of a
// French word.
class FrmDicoLatFr : public Form {
public:
    FrmDicoLatFr();

    TextBox* Text1 = nullptr;
    CheckBox* Option1 = nullptr;
    CommandButton* btnGo = nullptr;
    CommandButton* Command1 = nullptr;
    MultiLineTextBox* Text2 = nullptr;
    MultiLineTextBox* txtWords = nullptr;
    ListBox* List1 = nullptr;

    void btnGo_Click();
    void Command1_Click();
    void Text1_Click();
    void Text1_KeyPress(int& keyAscii);
};

inline FormHandle<FrmDicoLatFr> frmDicoLatFr;

// Latin to French: `mot` comes back in lower case, preceded by "*" when the vocabulary step ran.
// Text2 gets the lexicon line of the form, replaced by that of the headword when it has one (or
// "<headword>: mot inconnu."), txtWords the vocabulary entry, and List1 (never emptied) each
// analysis line in French. A missing file counts as one without the word.
void fctLatinFrancais(QString& mot);
// French to Latin: Text2 gets the Latin side of the first line where the word is a first meaning
// (": word,"), else every line where it is a later meaning (", word,"), one per line.
void fctFrancaisLatin(QString& mot);

}  // namespace kestrin
