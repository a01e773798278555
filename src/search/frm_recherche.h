#pragma once
#include <QGroupBox>
#include <QString>
#include <QStringList>

#include "platform/controls.h"
#include "platform/form.h"

namespace kestrin {

// The multi-criteria word-search window: words, kind of search, text searched ("LSG", "TM",
// "NA27"), range and an excluded text; the hits are listed, a click opens one in the main window,
// the references can be copied to the clipboard. The search's word list is the concordance window's
// result list (frmTamoGraphe.lstResultat).
class FrmRecherche : public Form {
public:
    FrmRecherche();

    Label* Label1 = nullptr;
    ComboBox* cboversion = nullptr;
    Label* lblNombreMot = nullptr;  // the word count, hidden
    Label* Label2 = nullptr;
    TextBox* txtMots = nullptr;
    CommandButton* btnGo = nullptr;
    CommandButton* Command2 = nullptr;
    QGroupBox* frmType = nullptr;
    OptionButton* optTous = nullptr;
    OptionButton* optExact = nullptr;
    CheckBox* chkPartiel = nullptr;
    OptionButton* optUn = nullptr;  // hidden: no operation shows it
    QGroupBox* Frame1 = nullptr;
    OptionButton* optBible = nullptr;
    OptionButton* optAT = nullptr;
    OptionButton* optNT = nullptr;
    OptionButton* optLivre = nullptr;
    ComboBox* cboRange = nullptr;
    Label* Label3 = nullptr;
    TextBox* txtExclure = nullptr;
    Label* Label5 = nullptr;
    ListBox* lstResultats = nullptr;  // the hit list
    CommandButton* Command1 = nullptr;
    CommandButton* btnStats = nullptr;
    Label* lblResultat = nullptr;
    Label* btnFermer = nullptr;
    ListBox* List1 = nullptr;         // the reference list, below the client area
    RichTextBox* txtStats = nullptr;  // below the client area

    void Form_Load() override;
    // The version switch: the mode of the search version (the text of cboversion).
    void cboversion_LostFocus();
    // The font rule of the word box and of the excluded text.
    void txtMots_Change();
    void txtExclure_Change();
    void txtExclure_Click();
    // Search kind.
    void optExact_Click();
    void optTous_Click();
    void optUn_Click();
    // One-book range.
    void cboRange_Click();
    void cboRange_GotFocus();
    // Word box: a click starts a new request; typed keys keep the word count.
    void txtMots_Click();
    void txtMots_KeyPress(int& keyAscii);

    // The search (search_dispatch.cpp).
    void btnGo_Click();
    // Hits, copy, keyboard maps and closing (search_hits.cpp).
    void lstResultats_Click();
    void Command1_Click();
    void Command2_Click();
    // The close label: closes the statistics chart windows, then the search window; the close
    // box closes the search window and nothing else.
    void btnFermer_Click();
    // The per-book statistics of the last search's hits (fct_graph.cpp).
    void btnStats_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFontRule(QWidget* box);
};

inline FormHandle<FrmRecherche> frmRecherche;

// One search mode per search version: the main window's version, the word box's font, the range
// options and the book list.
struct SearchMode {
    const char16_t* version;      // "NA27", "TM"; nullptr: any other text
    const char16_t* mainVersion;  // what the main window's version box shows
    const char16_t* fontName;
    double switchFontSize;  // set by the version switch
    double typedFontSize;   // set by the font rule
    bool bible, at, nt;     // range options enabled (optLivre always is)
    int selected;           // 0 optBible, 1 optAT, 2 optNT
    const char16_t* rangeText;
    int firstBook, bookCount;  // in the French master list
};
const SearchMode& searchModeOf(const QString& version);

}  // namespace kestrin
