/*
 * Runs the BHS/LXX window, where a passage is loaded as aligned pairs and the two lists are kept
 * on the same row. A change of the verse box, the ok button and the previous and next labels all
 * end in btnGo_Click, which turns the passage into a key and a file name and lets fctLectureBhsLxx
 * fill the lists. From then on the row number is the only link between a Hebrew unit and its Greek
 * counterpart, so both lists must keep the same length and order.
 */
#include "parallel/frm_bhslxx.h"

#include "app/frm_bible.h"
#include "common/vbstring.h"
#include "parallel/bhslxx_books.h"
#include "parallel/bhslxx_reader.h"
#include "platform/pictures.h"
#include "platform/services.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

const QString kWindowFace = u"MS Sans Serif"_s;
// A faded page of a Hebrew manuscript.
const QString kPictureManuscript = u"\\tools\\images\\manuscrit.jpg"_s;
constexpr double kWordPoints = 22;

void face(QWidget* w, const QString& name, double points, bool bold) {
    setFontName(w, name);
    setFontSize(w, points);
    setFontBold(w, bold);
}

}  // namespace

FrmBHSLXX::FrmBHSLXX() {
    setCaption(u"   Parallel Aligned Hebrew-Aramaic and Greek Texts of Jewish Scriptures"_s);
    setClientSizeTwips(6480, 4515);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setBackgroundPicture(loadPicture(kPictureManuscript));
    QWidget* c = client();
    // The window's face, for every control without one of its own.
    face(c, kWindowFace, 9.75, true);

    cbolivre = new ComboBox(c);
    cbolivre->setEditable(true);
    cbolivre->setText(u"Livre"_s);
    setGeometryTwips(cbolivre, 0, 0, 2055, 315);
    txtChapitre = new TextBox(c);
    setGeometryTwips(txtChapitre, 2040, 0, 975, 285);
    txtVerset = new TextBox(c);
    setGeometryTwips(txtVerset, 3120, 0, 975, 285);
    Label2 = new Label(c, u"chapitre"_s);
    setGeometryTwips(Label2, 2040, 360, 975, 255);
    Label3 = new Label(c, u"verset"_s);
    setGeometryTwips(Label3, 3120, 360, 975, 255);
    btnGo = new CommandButton(c, u"ok"_s);
    setGeometryTwips(btnGo, 4200, 0, 615, 375);
    // Enter loads the passage. This is needed after a change of book or chapter alone, since only
    // the verse box loads by itself.
    setDefaultButton(btnGo);
    lblprecedent = new Label(c, u"<"_s);
    face(lblprecedent, kWindowFace, 18, true);
    lblprecedent->setToolTip(u"Verset précedent"_s);
    setGeometryTwips(lblprecedent, 240, 480, 375, 375);
    lblsuivant = new Label(c, u">"_s);
    face(lblsuivant, kWindowFace, 18, true);
    lblsuivant->setToolTip(u"Verset suivant"_s);
    setGeometryTwips(lblsuivant, 6000, 600, 375, 375);
    lstHebreu = new ListBox(c);
    face(lstHebreu, u"Bwhebb"_s, 20.25, false);
    setGeometryTwips(lstHebreu, 240, 960, 2775, 2895);
    lstGrec = new ListBox(c);
    face(lstGrec, u"Grenet"_s, 12, true);
    setGeometryTwips(lstGrec, 3000, 960, 3255, 2760);
    lblmot = new Label(c);
    // This face lasts until a row is selected; synchronise then sets the font of the list that the
    // shown unit comes from.
    face(lblmot, kWindowFace, 18, true);
    setGeometryTwips(lblmot, 240, 3960, 4935, 1215);
    lblMotNumero = new Label(c);
    setGeometryTwips(lblMotNumero, 6120, 2640, 735, 375);
    Label1 = new Label(c, u"X"_s);
    face(Label1, kWindowFace, 13.5, false);
    Label1->setToolTip(u"Fermer cette fenêtre"_s);
    setGeometryTwips(Label1, 6120, 4200, 735, 495);

    btnGo->Click = [this] { btnGo_Click(); };
    txtVerset->Change = [this] { txtVerset_Change(); };
    lstHebreu->Click = [this] { lstHebreu_Click(); };
    lstGrec->Click = [this] { lstGrec_Click(); };
    lblprecedent->Click = [this] { lblprecedent_Click(); };
    lblsuivant->Click = [this] { lblsuivant_Click(); };
    Label1->Click = [this] { Label1_Click(); };
}

void FrmBHSLXX::Form_Load() {
    cbolivre->Clear();
    for (const QString& livre : bhsLxxBooks()) cbolivre->AddItem(livre);
    cbolivre->setText(u"Genèse"_s);
    txtChapitre->setText(u"1"_s);
    // Set last, because its change handler loads the passage and needs the book and chapter
    // already filled in.
    txtVerset->setText(u"1"_s);
}

void FrmBHSLXX::btnGo_Click() {
    const QString livre = cbolivre->Text();
    const QString chapitre = txtChapitre->Text();
    const QString verset = txtVerset->Text();
    // Only empty boxes are refused here, and the lists then keep their rows. Text that is not a
    // number goes on to the look-up.
    if (livre.isEmpty() || chapitre.isEmpty() || verset.isEmpty()) {
        MsgBox(u"Référence de passage invalide, veuillez vérifier votre saisie !"_s, vbCritical);
        return;
    }
    QString cle;
    QString fichier;
    // Both strings are filled by this call. If the file name stays empty, fctLectureBhsLxx empties
    // the lists and stops there.
    fctBhsLxxDefFichier(livre, chapitre, verset, cle, fichier);
    fctLectureBhsLxx(fichier, cle);
}

void FrmBHSLXX::txtVerset_Change() { btnGo_Click(); }

void FrmBHSLXX::synchronise(ListBox* clicked, ListBox* other) {
    const int i = clicked->ListIndex();
    if (i < 0) return;
    // Rows count from 0, so the third pair shows 2.
    lblMotNumero->setCaption(QString::number(i));
    // Selecting the other row runs the other list's handler only when its selection changes, so
    // the two handlers never call each other back and forth.
    if (other->ListIndex() != i) other->setListIndex(i);
    // This must follow the selection above, because the other list's handler writes to lblmot as
    // well. Clicking Hebrew row 2 selects Greek row 2, whose handler puts the Hebrew unit in
    // lblmot; these lines then replace it with the Greek one. The face is taken from the other
    // list because each unit is coded for its own font.
    face(lblmot, other->font().family(), kWordPoints, true);
    lblmot->setCaption(other->List(i));
}

void FrmBHSLXX::lstHebreu_Click() { synchronise(lstHebreu, lstGrec); }

void FrmBHSLXX::lstGrec_Click() { synchronise(lstGrec, lstHebreu); }

// The verse's leading number (0 without one) moved by one; the chapter stays.
void FrmBHSLXX::stepVerse(int delta) {
    // Val reads the leading number, so "12a" stepped forward gives "13" and an empty box gives
    // "1". No lower limit is applied: stepping back from "1" writes "0". Fifteen digits keep
    // ordinary numbers free of an exponent. Setting the text runs the change handler, which loads
    // the new verse.
    txtVerset->setText(QString::number(vb::Val(txtVerset->Text()) + delta, 'g', 15));
}

void FrmBHSLXX::lblprecedent_Click() { stepVerse(-1); }

void FrmBHSLXX::lblsuivant_Click() { stepVerse(+1); }

// Closing also switches the main window to the BHS version and reloads it there. The passage of
// this window is not carried over: the main window keeps its own.
void FrmBHSLXX::Label1_Click() {
    FrmBible& w = *frmBible;
    w.cboversion->setText(u"BHS"_s);
    w.btnGo_Click();
    frmBHSLXX.Unload();
}

}  // namespace kestrin
