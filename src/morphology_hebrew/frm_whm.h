#pragma once
#include <QString>
#include <array>

#include "platform/controls.h"
#include "platform/form.h"

namespace kestrin {

// The Hebrew morphology window: the verse of the WHM text with its words, and the analysis of the
// word chosen in the list (its lemma, Strong number, first French gloss and the French sentence of
// its WHM code). It takes the main window's place: the main window's load for "WHM" fills and
// shows it and hides the main window; "X" and the close box give the main window back.
class FrmWHM : public Form {
public:
    FrmWHM();

    // Shown to the user.
    RichTextBox* RichTextBox1 = nullptr;  // the verse, Bwhebb, right-aligned; tooltip: the French verse
    ComboBox* cbolivre = nullptr;
    TextBox* txtChapitre = nullptr;
    TextBox* txtVerset = nullptr;
    CommandButton* Command3 = nullptr;  // "ok", the default button
    ListBox* lstWHM = nullptr;          // the verse's words in Bwhebb, display order
    Label* lblAnalyse = nullptr;        // the French analysis; a click opens the grammar references
    Label* lblMotOriginal = nullptr;    // the lemma in Bwhebb; tooltip: the first French gloss
    Label* lblDefinitionFr = nullptr;   // the first French gloss
    PictureBox* imgST = nullptr;
    PictureBox* imgBDB = nullptr;
    PictureBox* Picture1 = nullptr;
    PictureBox* pctJastrow = nullptr;
    Label* Command1 = nullptr;  // "X"

    // Work fields, outside the client area or hidden.
    ListBox* lstWHM2 = nullptr;  // item i: the rest of word line i (a blank, the lemma, "@", the code)
    TextBox* txtMot = nullptr;
    TextBox* txtCode = nullptr;
    TextBox* txtstrong = nullptr;
    TextBox* txtDefinition = nullptr;
    TextBox* txtMotOriginal = nullptr;
    TextBox* txtnvocode = nullptr;
    ComboBox* cbo1 = nullptr;
    ComboBox* cbo2 = nullptr;
    ComboBox* cbo3 = nullptr;
    ComboBox* cbo4 = nullptr;
    ComboBox* cbo5 = nullptr;
    ComboBox* cbo6 = nullptr;
    CommandButton* Command2 = nullptr;
    Label* Label1 = nullptr;
    Label* Label4 = nullptr;
    Label* Label5 = nullptr;

    // The WHM code of the last analysed word.
    QString codeWHM;

    std::array<ComboBox*, 6> attributeBoxes() const { return {cbo1, cbo2, cbo3, cbo4, cbo5, cbo6}; }

    void Form_Load() override;
    // Loads the passage of the window's book, chapter and verse boxes through the main window.
    void Command3_Click();
    // Returns to the main window, on the "BHS+" text of the passage while its version reads "WHM".
    void Command1_Click();
    // Analyses the word selected in lstWHM.
    void lstWHM_Click();
    // Leaving attribute box n (1 to 4) while cbo1 reads "nom (n)" refills box n + 1.
    void cbo_LostFocus(int n);
    void imgBDB_Click();
    void imgST_Click();
    void Picture1_Click();
    void pctJastrow_Click();
    void lblAnalyse_Click();
    void RichTextBox1_Change();
    void RichTextBox1_MouseMove();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

inline FormHandle<FrmWHM> frmWHM;

// Decodes a WHM code into `analyse` (the code itself when its part of speech is unknown) and writes
// its positions into cbo1 to cbo6 of frmWHM, showing or hiding some of them; lblAnalyse is emptied.
void fctDecoderWHM(QString& code, QString& analyse);

}  // namespace kestrin
