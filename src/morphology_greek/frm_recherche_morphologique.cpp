/*
 * Changes single attributes of an existing morphology code by French words and searches the lemma
 * with the result. Leaving a box turns its word into a letter and stores it in a field; which
 * field depends on whether txtCode starts as a noun, adjective or verb code, so one box serves two
 * attributes. Go completes the fields that are still empty from txtCode, joins them and starts the
 * search with the lemma shown in the morphology window. Clicking an entry of this window's own
 * list writes its reference into the main window.
 */
#include "morphology_greek/frm_recherche_morphologique.h"

#include <initializer_list>
#include <utility>

#include "app/frm_bible.h"
#include "common/book_tables.h"
#include "common/vbstring.h"
#include "morphology_greek/frm_analyse_morphologique.h"
#include "morphology_greek/morph_search.h"

namespace kestrin {
namespace {

using namespace Qt::StringLiterals;
using WordTable = std::initializer_list<std::pair<const char16_t*, const char16_t*>>;

// The typed word's letter in a table; a word not in it leaves `field` as it was.
void setFromTable(const QString& typed, WordTable table, QString& field) {
    // The comparison is exact, accents and capitals included. The initial box texts "Cas", "Genre"
    // and "Nombre" are in no table, so leaving an untouched box changes nothing.
    for (const auto& [word, letter] : table)
        if (typed == QStringView(word)) field = QString::fromUtf16(letter);
}

// The array behind an initializer_list declared like this lives as long as the named constant, so
// passing the table by value copies only a reference to it.
const WordTable kGender = {{u"féminin", u"f"}, {u"masculin", u"m"}, {u"neutre", u"n"}};
const WordTable kTense = {{u"présent", u"p"}, {u"imparfait", u"i"}, {u"futur", u"f"}, {u"aoriste", u"a"},
                          {u"parfait", u"r"}, {u"pqp", u"l"},       {u"-", u"x"}};
const WordTable kNumber = {{u"singulier", u"s"}, {u"pluriel", u"p"}, {u"duel", u"d"}};
// "-" chooses the letter x explicitly, which differs from an empty box: that matches nothing and
// lets the letter of the original code stand.
const WordTable kVoice = {{u"actif", u"a"},
                          {u"moyen", u"m"},
                          {u"passif", u"p"},
                          {u"moyen ou passif", u"e"},
                          {u"déponent moyen", u"d"},
                          {u"déponent passif", u"o"},
                          {u"déponent moyen ou passif", u"n"},
                          {u"impersonnel actif", u"q"},
                          {u"-", u"x"}};
const WordTable kCase = {
    {u"nominatif", u"n"}, {u"génitif", u"g"}, {u"accusatif", u"a"}, {u"datif", u"d"}, {u"vocatif", u"v"}};
// Whole words are compared, so "participe" and "participe (sens impératif)" stay apart although
// one begins with the other.
const WordTable kMood = {{u"indicatif", u"i"},
                         {u"subjonctif", u"s"},
                         {u"optatif", u"o"},
                         {u"impératif", u"m"},
                         {u"infinitif", u"n"},
                         {u"participe", u"p"},
                         {u"participe (sens impératif)", u"r"}};

// The box receives a text but no list entries; the words are typed.
ComboBox* combo(QWidget* parent, const QString& text, int l, int t) {
    auto* b = new ComboBox(parent);
    setGeometryTwips(b, l, t, 1815, 315);
    b->setText(text);
    return b;
}

// Nouns and adjectives share the meaning of the three boxes: case, gender, number. An empty code
// is neither nominal nor verbal, so the boxes then have no effect.
bool nominal(const QString& code) { return code.startsWith(u'n') || code.startsWith(u'a'); }

}  // namespace

FrmRechercheMorphologique::FrmRechercheMorphologique() {
    setCaption(u"Recherche morphologique ..."_s);
    setClientSizeTwips(4140, 5205);
    QWidget* c = client();
    txtMot = new TextBox(c);
    setGeometryTwips(txtMot, 120, 120, 2535, 495);
    setControlFont(txtMot, u"Bwgrkn"_s, 14.25);
    txtCode = new TextBox(c);
    txtCode->hide();
    txtNouveauCode = new TextBox(c);
    txtNouveauCode->setText(u"nveaucode"_s);
    txtNouveauCode->hide();
    cboType = combo(c, u"Type"_s, 120, 960);
    cboTempsCas = combo(c, u"Cas"_s, 120, 1440);
    cboGenre = combo(c, u"Genre"_s, 120, 1920);
    cboNombre = combo(c, u"Nombre"_s, 2280, 960);
    // This box has no LostFocus handler. Its text is not translated but appended as it stands when
    // Go builds a verb code.
    cboPersonne = combo(c, {}, 2280, 1440);
    cboPersonne2 = combo(c, {}, 2280, 1920);
    cboPersonne3 = combo(c, {}, 2280, 2400);
    cboPersonne2->hide();
    cboPersonne3->hide();
    lstPassages = new ListBox(c);
    setGeometryTwips(lstPassages, 120, 3000, 2055, 2040);
    lblOcc = new Label(c, {});
    setGeometryTwips(lblOcc, 2280, 4320, 1815, 255);
    Command2 = new CommandButton(c, u"Go"_s);
    setGeometryTwips(Command2, 3360, 3000, 615, 375);
    Command1 = new CommandButton(c, u"X"_s);
    setGeometryTwips(Command1, 3360, 4800, 615, 375);

    cboGenre->LostFocus = [this] { cboGenre_LostFocus(); };
    cboNombre->LostFocus = [this] { cboNombre_LostFocus(); };
    cboTempsCas->LostFocus = [this] { cboTempsCas_LostFocus(); };
    Command2->Click = [this] { Command2_Click(); };
    Command1->Click = [this] { Command1_Click(); };
    lstPassages->Click = [this] { lstPassages_Click(); };
}

void FrmRechercheMorphologique::Form_Load() {
    // Reading the code label creates the morphology window; nothing of it is kept.
    (void)frmAnalyseMorphologique->lblanalyse2->Caption();
}

// Reads the box as a gender for a nominal code and as a tense for a verb. With "vipa3s" in
// txtCode, typing "futur" sets temps_ to "f"; with "nnms" the same word is looked up among the
// genders and ignored.
void FrmRechercheMorphologique::cboGenre_LostFocus() {
    const QString c = txtCode->Text();
    if (nominal(c))
        setFromTable(cboGenre->Text(), kGender, genre_);
    else if (c.startsWith(u'v'))
        setFromTable(cboGenre->Text(), kTense, temps_);
}

// The number of a nominal code or the voice of a verb: "passif" gives "p" for a verb, while
// "pluriel" gives "p" for a noun, in different fields.
void FrmRechercheMorphologique::cboNombre_LostFocus() {
    const QString c = txtCode->Text();
    if (nominal(c))
        setFromTable(cboNombre->Text(), kNumber, nombre_);
    else if (c.startsWith(u'v'))
        setFromTable(cboNombre->Text(), kVoice, voix_);
}

// The case of a nominal code or the mood of a verb.
void FrmRechercheMorphologique::cboTempsCas_LostFocus() {
    const QString c = txtCode->Text();
    if (nominal(c))
        setFromTable(cboTempsCas->Text(), kCase, cas_);
    else if (c.startsWith(u'v'))
        setFromTable(cboTempsCas->Text(), kMood, mode_);
}

// Builds the new code from typed letters and, where none was typed, from the original. With "nnms"
// and "pluriel" typed, case "n" and gender "m" come from the original and the code becomes "nnmp".
void FrmRechercheMorphologique::Command2_Click() {
    lstPassages->Clear();
    const QString c = txtCode->Text();
    // Positions count from 1. A position beyond the end of the code leaves the field empty, and a
    // field once filled keeps its letter for the next Go.
    auto fillFrom = [&c](QString& field, int position) {
        if (field.isEmpty()) field = c.mid(position - 1, 1);
    };
    QString code;
    if (c.startsWith(u'n')) {
        fillFrom(cas_, 2);
        fillFrom(genre_, 3);
        fillFrom(nombre_, 4);
        code = u"n"_s + cas_ + genre_ + nombre_;
    } else if (c.startsWith(u'v')) {
        fillFrom(mode_, 2);
        fillFrom(temps_, 3);
        fillFrom(voix_, 4);
        // Person and number come from cboPersonne alone, not from the original code: "vipa3s" with
        // "futur" gives "vifa" when that box is empty and "vifa3s" when it holds "3s".
        code = u"v"_s + mode_ + temps_ + voix_ + cboPersonne->Text();
    } else if (c == u"tp"_s) {
        code = u"tp"_s;
    }
    txtNouveauCode->setText(code);
    // The lemma is read from the morphology window at this moment, so that window's current word
    // is the one searched.
    const QString requete = frmAnalyseMorphologique->lblvientde->Caption() + u" ("_s + code + u")"_s;
    fctRechercheMorphologique(requete, code);
}

void FrmRechercheMorphologique::lstPassages_Click() {
    const QString item = vb::Trim(lstPassages->Text());
    // Without a selected entry there is no reference to take apart.
    if (item.isEmpty()) return;
    const MorphHitReference ref = morphHitReference(item);
    FrmBible& bible = *frmBible;
    bible.cbolivre->setText(bookCode(QString::fromUtf16(kStyleE3b), ref.book, BookRows::NewTestament));
    // The verse follows book and chapter, because writing it is what loads the passage in the main
    // window.
    bible.txtChapitre->setText(ref.chapter);
    bible.txtVerset->setText(ref.verse);
}

void FrmRechercheMorphologique::Command1_Click() { frmRechercheMorphologique.Unload(); }

}  // namespace kestrin
