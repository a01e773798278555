/*
 * Builds a tool window that shows the details of one New Testament manuscript, and answers its
 * events. The text of the mode box steers the rest: leaving that box swaps the controls and
 * refills the id list, the ok button hands the chosen id to fctNtPap or fctNtTout, and in papyrus
 * mode a change of the number box goes to fctPapyrus. The look-ups return nothing; they write into
 * the boxes through the global frmNTPapyri. The handlers therefore clear the details first,
 * because a look-up without a record may write nothing and would leave the previous manuscript on
 * view.
 */
#include "parallel/frm_nt_papyri.h"

#include "common/file_error.h"
#include "common/vbstring.h"
#include "parallel/manuscript_lists.h"
#include "platform/pictures.h"
#include "platform/services.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

// These strings are both the entries of the mode box and the values its text is compared with, so
// a new wording belongs here and nowhere else.
const QString kModeGnt = u"GNT mss"_s;
const QString kModePapyri = u"papyri uniquement"_s;
const QString kModeAll = u"Liste complète"_s;

Label* boldLabel(QWidget* parent, const QString& caption, double points) {
    auto* l = new Label(parent, caption);
    setControlFont(l, u"MS Sans Serif"_s, points, true);
    return l;
}

// The key has to stay in lower case: txtCategorie_DblClick lowers the selected word before it
// compares, so a key with a capital would not be found.
struct TextType {
    const char16_t* key;
    const char16_t* description;
};

// The descriptions of the four text types, keyed by their English name in lower case.
constexpr TextType kTextTypes[] = {
    {u"alexandrian",
     u"The Alexandrian branch is characterized as: Conservative. Relatively free of harmonization and "
     u"paraphrase. Short. Willing to accept difficult readings."},
    {u"byzantine",
     u"The Byzantine branch is characterized as: Widespread. Usually regarded as far-removed from the "
     u"original "
     u"documents, but worthy of detailed study because of the influence it has had on mixed manuscripts. "
     u"Marked "
     u"by smooth and easy readings and by harmonizations, but rarely indulges in paraphrase or the major "
     u"expansions seemingly found in the \"Western\" text. Widely regarded as derived from other text-types; "
     u"it "
     u"usually preserves the easiest reading. It rarely creates readings."},
    {u"caesarean",
     u"The Caesarean branch is characterized as: Mildly paraphrastic, so as to give an appearance of falling "
     u"between the Alexandrian and \"Western\" texts. Since no pure manuscripts are known, most other "
     u"descriptions of the type have been conjectural. To date found only in the gospels."},
    {u"western",
     u"The Western branch is characterized as: Marked by paraphrase, occasional expansion, and possible "
     u"additions from oral sources. Fond of striking and abrupt readings. Reaches its most extreme form in D "
     u"(05, Codex Bezae); the \"Western\" text of Paul (found in D 06) is a much more restrained text."},
};

}  // namespace

FrmNTPapyri::FrmNTPapyri() {
    setCaption(u"  Manuscrits du Nouveau Testament"_s);
    setClientSizeTwips(5130, 5340);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setBackgroundPicture(loadPicture(kPictureBackground));
    QWidget* c = client();

    cboversion = new ComboBox(c);
    cboversion->setEditable(true);
    cboversion->setText(kModeGnt);
    setGeometryTwips(cboversion, 120, 240, 2055, 315);
    cboChoix = new ComboBox(c);
    cboChoix->setEditable(true);
    cboChoix->setToolTip(u"Les manuscrits sont classés par date"_s);
    setGeometryTwips(cboChoix, 2280, 240, 1815, 315);
    txtPapyrus = new ClickableTextBox(c);
    // Same place as cboChoix, which it replaces in papyrus mode; cboversion_LostFocus shows one
    // and hides the other.
    setGeometryTwips(txtPapyrus, 2280, 240, 975, 375);
    txtPapyrus->setVisible(false);
    btnGo = new CommandButton(c, u"ok"_s);
    setGeometryTwips(btnGo, 4320, 240, 375, 255);
    setDefaultButton(btnGo);
    txtDate = new TextBox(c);
    setGeometryTwips(txtDate, 2160, 960, 2535, 375);
    txtCategorie = new RichTextBox(c);
    txtCategorie->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setGeometryTwips(txtCategorie, 2160, 1440, 2535, 615);
    txtcontenu = new RichTextBox(c);
    txtcontenu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setGeometryTwips(txtcontenu, 2160, 2400, 2535, 1215);
    lstContenu = new ListBox(c);
    // Shares its place with txtcontenu in the same way: the list serves papyrus mode, the text box
    // the two other modes.
    setGeometryTwips(lstContenu, 2160, 2400, 2535, 1230);
    lblNombre = new Label(c);
    setControlFont(lblNombre, u"MS Sans Serif"_s, 8.25);
    setFontItalic(lblNombre, true);
    setGeometryTwips(lblNombre, 240, 2640, 1455, 375);
    txtNom = new RichTextBox(c);
    txtNom->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setGeometryTwips(txtNom, 2160, 3840, 2535, 1335);
    btnFermer = boldLabel(c, u"X"_s, 9.75);
    btnFermer->setToolTip(u"Fermer cette fenêtre"_s);
    setGeometryTwips(btnFermer, 4800, 5040, 615, 495);
    Command1 = new CommandButton(c, u"X"_s);
    setGeometryTwips(Command1, 4680, 4440, 375, 375);
    Command1->setVisible(false);
    setCancelButton(Command1);
    Label3 = boldLabel(c, u"Date approximative (siècle)"_s, 8.25);
    Label3->setWordWrap(true);
    setGeometryTwips(Label3, 240, 960, 1695, 495);
    Label2 = boldLabel(c, u"Catégorie"_s, 8.25);
    setGeometryTwips(Label2, 240, 1560, 975, 255);
    Label6 = boldLabel(c, u"Contenu"_s, 8.25);
    setGeometryTwips(Label6, 240, 2400, 1215, 255);
    Label4 = boldLabel(c, u"Autres informations (nom, localisation)"_s, 8.25);
    Label4->setWordWrap(true);
    setGeometryTwips(Label4, 240, 3840, 1815, 495);

    // The handlers are attached after the mode box has received its first text, so building the
    // window starts no look-up.
    cboversion->Click = [this] { cboversion_Click(); };
    cboversion->LostFocus = [this] { cboversion_LostFocus(); };
    btnGo->Click = [this] { btnGo_Click(); };
    txtPapyrus->Change = [this] { txtPapyrus_Change(); };
    txtPapyrus->Click = [this] { txtPapyrus_Click(); };
    txtCategorie->DblClick = [this] { txtCategorie_DblClick(); };
    btnFermer->Click = [this] { btnFermer_Click(); };
    Command1->Click = [this] { Command1_Click(); };
}

void FrmNTPapyri::Form_Load() {
    for (const QString& mode : {kModeGnt, kModePapyri, kModeAll}) cboversion->AddItem(mode);
    // With the mode text set by the constructor, this call fills the id box from the GNT list and
    // selects "p1"; the ok handler then has an id to show. In the reverse order it would find the
    // id box still without its starting id.
    cboversion_LostFocus();
    btnGo_Click();
}

void FrmNTPapyri::clearDetails() {
    txtNom->setText(QString());
    txtDate->setText(QString());
    txtCategorie->setText(QString());
    txtcontenu->setText(QString());
    lstContenu->Clear();
    lblNombre->setCaption(QString());
}

void FrmNTPapyri::cboversion_Click() { clearDetails(); }

// Runs each time the focus leaves the mode box, even when the mode is the same as before. The id
// list is then rebuilt and an id picked earlier gives way to the starting one.
void FrmNTPapyri::cboversion_LostFocus() {
    cboChoix->Clear();
    const QString mode = cboversion->Text();
    const bool papyri = mode == kModePapyri;
    cboChoix->setVisible(!papyri);
    btnGo->setVisible(!papyri);
    txtPapyrus->setVisible(papyri);
    txtcontenu->setVisible(!papyri);
    lstContenu->setVisible(papyri);
    // Papyrus mode has no id list to fill: the number is typed into txtPapyrus.
    if (papyri) return;
    const bool all = mode == kModeAll;
    for (const QString& id : all ? allManuscriptIds() : gntManuscriptIds()) cboChoix->AddItem(id);
    // The case of the starting id matters, since findRecord compares the key exactly: "P52" and
    // "p52" are different keys.
    cboChoix->setText(all ? u"P52"_s : u"p1"_s);
}

void FrmNTPapyri::btnGo_Click() {
    // Clearing comes before the test for an empty id, so both an empty box and an id without a
    // record leave blank details.
    clearDetails();
    const QString id = cboChoix->Text();
    if (id.isEmpty()) return;
    if (cboversion->Text() == kModeGnt)
        runStep([&] { fctNtPap(id); });
    else
        runStep([&] { fctNtTout(id); });
}

// Reacts to every change of the number, without the ok button. Typing "46" looks up papyrus 4
// first and then 46, and a number without a record brings up the message of fctPapyrus at once.
void FrmNTPapyri::txtPapyrus_Change() {
    clearDetails();
    const QString numero = txtPapyrus->Text();
    if (numero.isEmpty()) return;
    if (cboversion->Text() == kModePapyri) runStep([&] { fctPapyrus(numero); });
}

void FrmNTPapyri::txtPapyrus_Click() {
    txtPapyrus->setText(QString());
    clearDetails();
}

// Explains a text type from the word selected in the category box. The whole selection has to
// equal a key once lowered: "Western" opens its description, while "Western text" or an empty
// selection does nothing.
void FrmNTPapyri::txtCategorie_DblClick() {
    const QString word = vb::LCase(txtCategorie->SelText());
    for (const TextType& t : kTextTypes)
        if (word == QStringView(t.key)) {
            MsgBox(QString::fromUtf16(t.description), vbOKOnly);
            return;
        }
}

void FrmNTPapyri::btnFermer_Click() { frmNTPapyri.Unload(); }

void FrmNTPapyri::Command1_Click() { frmNTPapyri.Unload(); }

}  // namespace kestrin
