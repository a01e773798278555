#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace kestrin {

// The grammar help window: an analysis is split into grammatical categories; a category lists the
// grammar books that treat it; a book opens where it does (a PDF grammar at its page, a web grammar
// at its section).
class FrmGrammaire : public Form {
public:
    FrmGrammaire();

    RichTextBox* txtAnalyse = nullptr;  // the analysis box: several lines, Enter starts a new one
    ListBox* List1 = nullptr;           // the categories
    CheckBox* chkExact = nullptr;
    CommandButton* btnGo = nullptr;
    ListBox* lstGrammaires = nullptr;    // the books
    CommandButton* btnFermer = nullptr;  // hidden; the cancel button
    TextBox* Text1 = nullptr;            // hidden; "hébreu" selects the Hebrew grammars
    Timer* Timer1 = nullptr;

    // Public: the Hebrew morphology window calls it.
    void btnGo_Click();
    void List1_Click();
    void lstGrammaires_Click();
    void Timer1_Timer();
    void btnFermer_Click();
    void txtAnalyse_KeyPress(int& keyAscii);
};

inline FormHandle<FrmGrammaire> frmGrammaire;

inline const QString kHebrewMode = QStringLiteral("hébreu");

// A grammar book of the window: its mode, its title (the book list's entry and the PDF viewer's
// title), its map and, for a PDF grammar, its file below the install folder (empty for a web one).
struct GrammarBook {
    bool hebrew;
    QString title;
    void (*map)(QString& categorie);
    QString pdf;
};
// The twelve books in listing order.
const std::vector<GrammarBook>& grammarBooks();

// The categories a search draws from an analysis: the person marks and brackets dropped, the
// Hebrew abbreviations written out, then the text cut at blanks, commas and line breaks; fields of
// fewer than two characters are dropped, repeats kept.
QStringList grammarCategories(const QString& analyse);

}  // namespace kestrin
