#pragma once
#include <QString>
#include <QStringList>

#include "common/verse_lines.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/multiline_text_box.h"

namespace kestrin {

struct ConcordanceDispatchRow;

// The concordance window: finds where a word occurs in one version or corpus. For the corpora of
// fct_concordance.h a corpus procedure fills the hit list; for the plain-text versions the window
// scans the module itself and lists the start of each matching record in its result box. A click on
// a hit opens it in the main window.
//
// Callers drive it in one of three ways:
//   - fill and search: write txtRecherche and cboversion, call btnRechercher_Click, Show;
//   - fill and wait (fillAndWait): write both boxes and Show; the deferred search (Timer1) runs the
//     search once, unless the main window's item mnuTamoG is checked;
//   - open empty: the main window's "Concordance" command.
// The word search uses lstResultat as its work list without showing the window.
class FrmTamoGraphe : public Form {
public:
    FrmTamoGraphe();

    TextBox* txtRecherche = nullptr;
    ComboBox* cboversion = nullptr;
    CommandButton* btnRechercher = nullptr;
    ListBox* lstResultat = nullptr;
    MultiLineTextBox* Text1 = nullptr;
    Label* lblResultat = nullptr;
    CommandButton* Command1 = nullptr;
    CommandButton* Command2 = nullptr;
    Timer* Timer1 = nullptr;
    PictureBox* Picture1 = nullptr;
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;

    void Form_Load() override;
    // The search for the search box's word in the version box's version.
    void btnRechercher_Click();
    void txtRecherche_KeyPress(int& keyAscii);
    void cboversion_LostFocus();
    void Command1_Click();
    void Command2_Click();
    // The deferred search.
    void Timer1_Timer();
    // Opens the selected hit in the main window.
    void lstResultat_Click();

    // Fill and wait: the word and the version into their boxes, the result box hidden when asked,
    // then the window shown; the deferred search runs the search.
    void fillAndWait(const QString& mot, const QString& version, bool hideResultBox = false);

private:
    void plainTextScan(const QString& key, const QString& version, const ConcordanceDispatchRow& row);
};

inline FormHandle<FrmTamoGraphe> frmTamoGraphe;

// The 28 entries of the version list, "--" lines as separators.
const QStringList& concordanceVersionList();

// The search's work for a version name: a plain-text scan of a module, or a corpus procedure.
struct ConcordanceDispatchRow {
    const char16_t* version;
    const char16_t* module;  // plain-text scan; nullptr for a corpus procedure
    void (*procedure)(QString& mot);
    VerseKeys keys = VerseKeys::ReferenceLines;  // how the scanned module's lines open with their key
};
const std::vector<ConcordanceDispatchRow>& concordanceDispatchTable();

}  // namespace kestrin
