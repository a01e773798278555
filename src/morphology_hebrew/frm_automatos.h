#pragma once
#include <QFrame>
#include <QString>

#include "platform/controls.h"
#include "platform/form.h"

namespace kestrin {

class FrmBible;

// The verse analyser: a copy of the current verse in `RichTextBox1`; the word under the pointer
// goes to `Label1` and, for "W/H & Strong", "BHS+" and "LXX", through `lblAnalyse` to that
// version's analysis step, which fills the Strong, gloss and morphology labels and the verse
// box's tool tip. The Strong look-ups create it hidden (its creation step reloads the passage);
// nothing in the program shows it.
class FrmAutomatos : public Form {
public:
    FrmAutomatos();

    RichTextBox* RichTextBox1 = nullptr;  // the verse box
    Label* Label4 = nullptr;              // "<": previous verse
    Label* Label5 = nullptr;              // ">": next verse
    Label* Label6 = nullptr;              // "+": enlarge
    Label* Label7 = nullptr;              // "-": shrink
    Label* lbl1 = nullptr;
    Label* Label1 = nullptr;  // the word under the pointer
    Label* lbl2 = nullptr;
    Label* lblResultat = nullptr;  // the gloss
    Label* lblAnalyse = nullptr;   // the word handed to the analysis step
    Label* Label2 = nullptr;
    Label* lblStrong = nullptr;
    Label* Label3 = nullptr;  // heading of the morphology area
    Label* lblMorpho = nullptr;
    CommandButton* Command1 = nullptr;  // close
    QFrame* Line1 = nullptr;
    QFrame* Line2 = nullptr;
    QFrame* Line3 = nullptr;
    QFrame* Line4 = nullptr;
    QFrame* Line5 = nullptr;

    // The window's own font (the controls keep theirs).
    QString FontName() const { return fontName_; }
    double FontSize() const { return fontSize_; }
    // The window's outer size and place, in twips.
    int Width() const;
    int Height() const;
    int Left() const;
    int Top() const;

    // The word under a point of a rich-text box (twips in the box's mouse coordinates).
    QString RichWordOver(RichTextBox& box, float x, float y);

    void Form_Load() override;
    void RichTextBox1_MouseMove(int Button, int Shift, float X, float Y);
    void Label1_Change();
    void lblAnalyse_Change();
    void Label4_Click();
    void Label5_Click();
    void Label6_Click();
    void Label7_Click();
    void Command1_Click();

private:
    void setWindowFont(const QString& name, double points);
    void setOuterSize(int width, int height);
    // The verse box gets the words of the Septuagint word list \modules\LXX\temp.txt.
    void showLxxWordList();
    void moveVerse(void (FrmBible::*move)());
    QString fontName_;
    double fontSize_ = 8.25;
};

inline FormHandle<FrmAutomatos> frmAutomatos;

}  // namespace kestrin
