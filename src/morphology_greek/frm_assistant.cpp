/*
 * Builds a Greek morphology code from seven boxes and searches the tagged text for a lemma with
 * that code. Loading reads the code held by the morphology window and pre-selects the boxes from
 * it. Entering cbo2 or cbo3 refills the lists according to what the boxes before them hold, so the
 * boxes are meant to be filled in order. Ok joins one letter per box into the code, hands it to
 * the search together with the hidden lemma box, and selects the first hit. Selecting a hit writes
 * its book, chapter and verse into the main window, then looks the lemma up in a text file for
 * Label1.
 */
#include "morphology_greek/frm_assistant.h"

#include <vector>

#include "app/frm_bible.h"
#include "common/book_tables.h"
#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "morphology_greek/frm_analyse_morphologique.h"
#include "morphology_greek/morph_search.h"

namespace kestrin {
namespace {

using namespace Qt::StringLiterals;

// These texts fill cbo1 and also decide whether cbo2_GotFocus acts at all. They are compared as
// whole strings with the items of partLists, so a change of wording here must be made there too,
// and in kKeepLists or kVerb where those repeat it.
const QStringList kPartsOfSpeech = {
    u"nom (n)"_s,
    u"verbe (v)"_s,
    u"adjectif (a)"_s,
    u"pronom (r)"_s,
    u"conjonction (c)"_s,
    u"indéclinable (t)"_s,
    u"particule ou part. disjonctive (x)"_s,
    u"conjonction ou conjonctif (q)"_s,
    u"interjection (i)"_s,
    u"préposition (p)"_s,
    u"adverbe (b)"_s,
    u"article défini (d)"_s,
};
// With this entry in cbo1, entering cbo2 clears and refills nothing: the lists of the previous
// part of speech stay in place.
const QString kKeepLists = u"conjonction ou conjonctif (q)"_s;

// In these lists the letter in parentheses is the one that stands for the choice in the code.
const QStringList kCase = {u"nominatif (n)"_s, u"acusatif (a)"_s, u"génitif (g)"_s, u"datif (d)"_s,
                           u"vocatif (v)"_s};
const QStringList kGender = {u"masculin (m)"_s, u"féminin (f)"_s, u"neutre (n)"_s};
const QStringList kNumber = {u"singulier (s)"_s, u"pluriel (p)"_s};
const QStringList kMood = {u"indicatif (i)"_s, u"impératif (d)"_s, u"subjonctif (s)"_s,
                           u"optatif (o)"_s,   u"participe (p)"_s, u"infinitif (n)"_s};
const QStringList kTense = {u"présent (p)"_s,         u"futur (f)"_s,   u"aoriste (a)"_s,
                            u"imparfait (i)"_s,       u"parfait (x)"_s, u"plusqueparfait (y)"_s,
                            u"futur du parfait (z)"_s};
const QStringList kVoice = {u"actif (a)"_s, u"moyen (m)"_s, u"passif (p)"_s, u"moyen/passif (e)"_s};
const QStringList kPerson = {u"1ère personne (1)"_s, u"2ème personne (2)"_s, u"3ème personne (3)"_s};
const QStringList kAdjectiveKind = {u"normal (n)"_s,       u"possessif (s)"_s, u"démonstratif (d)"_s,
                                    u"interrogatif (q)"_s, u"indéfini (i)"_s,  u"intensif (t)"_s,
                                    u"cardinal (c)"_s,     u"ordinal (o)"_s,   u"nombre (m)"_s};
// cbo3_GotFocus compares cbo2 with this exact text, so it must match both the entry of kMood and
// the label that moodLabel gives for p.
const QString kParticiple = u"participe (p)"_s;
const QString kVerb = u"verbe (v)"_s;

// The list is taken by value, so kCase + "tous (*)" yields a longer copy and kCase itself keeps
// its five cases for the noun row and for participles.
QStringList operator+(QStringList a, const QString& b) {
    a.append(b);
    return a;
}

// The lists of cbo2 to cbo6 for each part of speech (the verb row is that of the finite moods).
struct PartLists {
    QString item;
    // The index decides the box: element 0 goes to cbo2 and element 4 to cbo6. An empty list keeps
    // its place so that the later ones do not shift.
    std::vector<QStringList> lists;  // cbo2 to cbo6
};

const std::vector<PartLists>& partLists() {
    // Built on the first call and kept afterwards. Parts of speech without a row here, such as the
    // adverb, end up with empty lists once cbo2 is entered.
    static const std::vector<PartLists> rows = {
        {u"nom (n)"_s, {kCase, kGender, kNumber, {u", nom commun (c)"_s, u", nom propre (p)"_s}, {}}},
        {kVerb, {kMood, kTense, kVoice, kPerson, kNumber}},
        {u"adjectif (a)"_s,
         {kAdjectiveKind,
          kCase + u"tous (*)"_s,
          kGender,
          kNumber,
          {u"simple (n)"_s, u"comparatif (c)"_s, u"superlatif (s)"_s}}},
        {u"pronom (r)"_s,
         {{u"personnel (p)"_s, u"relatif (r)"_s, u"démonstratif (d)"_s, u"interrogatif (q)"_s,
           u"indéfini (i)"_s, u"intensif (t)"_s, u"réfléchi (x)"_s, u"réciproque (e)"_s},
          kCase + u"tous (*)"_s,
          kGender + u"commun (-)"_s,
          kNumber,
          {}}},
        {u"conjonction (c)"_s, {QStringList{u"subordination (s)"_s, u"coordination (c)"_s}, {}, {}, {}, {}}},
        {u"préposition (p)"_s,
         {QStringList{u"accusatif (a)"_s, u"génitif (g)"_s, u"datif (d)"_s, u"indéterminé (p)"_s},
          {},
          {},
          {},
          {}}},
    };
    return rows;
}

// Pre-selection at creation: a letter of the analysed code to its box text.
QString preselected(const QString& letter,
                    std::initializer_list<std::pair<const char16_t*, const char16_t*>> table) {
    for (const auto& [l, text] : table)
        if (letter == QStringView(l)) return QString::fromUtf16(text);
    // A letter without an entry is shown as it is, and an empty letter, from a code too short to
    // have that position, gives an empty box.
    return letter;
}

QString moodLabel(const QString& l) {
    return preselected(l, {{u"i", u"indicatif (i)"},
                           {u"d", u"impératif (d)"},
                           {u"s", u"subjonctif (s)"},
                           {u"o", u"optatif (o)"},
                           {u"n", u"infinitif (n)"},
                           {u"p", u"participe (p)"}});
}
// Receives one-letter tenses only; Form_Load puts the two-character ones into the box undecoded.
QString tenseLabel(const QString& l) {
    return preselected(l, {{u"p", u"présent (p)"},
                           {u"f", u"futur (f)"},
                           {u"a", u"aoriste (a)"},
                           {u"i", u"imparfait (i)"},
                           {u"x", u"parfait (x)"},
                           {u"y", u"plusqueparfait (y)"}});
}
// Knows more voices than kVoice offers, so the pre-selected text may be one that the list of cbo4
// does not contain, for example "déponent moyen (d)".
QString voiceLabel(const QString& l) {
    return preselected(l, {{u"a", u"actif (a)"},
                           {u"m", u"moyen (m)"},
                           {u"p", u"passif (p)"},
                           {u"e", u"moyen ou passif (e)"},
                           {u"d", u"déponent moyen (d)"},
                           {u"o", u"déponent passif (o)"},
                           {u"q", u"impersonnel actif (q)"},
                           {u"x", u"non indiqué (x)"}});
}

TextBox* textBox(QWidget* parent, int l, int t, int w, int h) {
    auto* b = new TextBox(parent);
    setGeometryTwips(b, l, t, w, h);
    return b;
}

ComboBox* comboBox(QWidget* parent, int l, int t) {
    auto* b = new ComboBox(parent);
    setGeometryTwips(b, l, t, 1815, 315);
    return b;
}

// Appends without clearing, so a caller that replaces a list must call Clear first.
void fill(ComboBox* box, const QStringList& items) {
    for (const QString& i : items) box->AddItem(i);
}

// The name of a hit's book code in the main window's book list. The Septuagint's codes are read back
// through its own table, so that its books outside the 66 are found too.
QString bookNameOfHit(const QString& code) {
    if (frmBible->cboversion->Text() == u"LXX"_s) {
        // The first pass tries the book list as it stands. If no entry has the code, the list is
        // rebuilt and searched once more; if that fails too, the general table below gives the
        // name.
        ComboBox* books = frmBible->cbolivre;
        const QString style = QString::fromUtf16(kStyleE3LXX);
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < books->ListCount(); ++i)
                if (bookCode(style, books->List(i)) == code) return books->List(i);
            // The book list may not be the Septuagint's yet: build it as entering the box does.
            if (pass == 0) frmBible->cboLivre_GotFocus();
        }
    }
    return bookNameOfE3(code);
}

}  // namespace

// Creates the controls and connects them, but reads no other window; the word's code is taken over
// in Form_Load.
FrmAssistant::FrmAssistant() {
    setCaption(u"   Recherche morphologique ..."_s);
    setClientSizeTwips(4140, 5205);
    QWidget* c = client();

    txtMot = textBox(c, 120, 120, 2535, 495);
    setControlFont(txtMot, u"Bwgrkn"_s, 14.25);
    txtCode = textBox(c, 2760, 120, 1215, 285);
    txtCode->hide();
    cbo1 = comboBox(c, 120, 960);
    cbo2 = comboBox(c, 120, 1440);
    cbo3 = comboBox(c, 120, 1920);
    cbo4 = comboBox(c, 2280, 960);
    cbo5 = comboBox(c, 2280, 1440);
    cbo6 = comboBox(c, 2280, 1920);
    cbo7 = comboBox(c, 2280, 2400);
    cbo7->hide();
    txtRecherche = textBox(c, 120, 2400, 1815, 285);
    txtRecherche->hide();
    lstPassages = new ListBox(c);
    setGeometryTwips(lstPassages, 120, 3000, 2055, 2040);
    lstPassages->setUniformItemSizes(true);  // thousands of one-line hits lay out at once
    Command2 = new CommandButton(c, u"Ok"_s);
    setGeometryTwips(Command2, 3360, 3000, 615, 375);
    Label1 = new Label(c, {});
    setGeometryTwips(Label1, 2280, 3600, 1815, 495);
    setControlFont(Label1, u"Bwgrkn"_s, 14.25);
    lblOcc = new Label(c, {});
    setGeometryTwips(lblOcc, 2280, 4320, 1815, 255);
    setControlFont(lblOcc, u"MS Sans Serif"_s, 8.25, true);
    Command1 = new CommandButton(c, u"X"_s);
    setGeometryTwips(Command1, 3360, 4800, 615, 375);

    // cbo1 has no handler of its own: a new part of speech changes the other lists only when cbo2
    // next receives the focus.
    Command2->Click = [this] { Command2_Click(); };
    Command1->Click = [this] { Command1_Click(); };
    lstPassages->Click = [this] { lstPassages_Click(); };
    cbo2->GotFocus = [this] { cbo2_GotFocus(); };
    cbo3->GotFocus = [this] { cbo3_GotFocus(); };
}

// Pre-selects the boxes from the code of the analysed word. Verbs, nouns and adjectives are
// handled; with another first letter, or an empty code, only the list of cbo1 is filled.
void FrmAssistant::Form_Load() {
    fill(cbo1, kPartsOfSpeech);
    const QString c = frmAnalyseMorphologique->lblanalyse2->Caption();
    const QString first = c.left(1);
    if (first == u"v"_s) {
        // Four tenses take two characters, which moves the voice and what follows one place right.
        // In "vi2aa3s" the tense is "2a", the shift is 1, the voice is the character at index 4
        // ("a") and the person and number are "3s" from index 5. In "vipa3s" the shift is 0 and
        // they are read at 3 and 4.
        const bool twoCharacterTense = QStringList{u"2f"_s, u"2a"_s, u"2r"_s, u"2l"_s}.contains(c.mid(2, 2));
        const int shift = twoCharacterTense ? 1 : 0;
        const QString mood = moodLabel(c.mid(1, 1));
        const QString tense = twoCharacterTense ? c.mid(2, 2) : tenseLabel(c.mid(2, 1));
        const QString voice = voiceLabel(c.mid(3 + shift, 1));
        const QString personNumber = c.mid(4 + shift, 2);
        cbo2->Clear();
        fill(cbo2, {u"indicatif (i)"_s, u"impératif (d)"_s, u"subjonctif (s)"_s, u"optatif (o)"_s,
                    u"infinitif (n)"_s, u"participe (p)"_s});
        // The size test must come first because both characters are indexed. It also filters out
        // participles: "vppanms" yields "nm" here, which is no person, so cbo5 and cbo6 are left
        // alone.
        if (personNumber.size() == 2 && u"123"_s.contains(personNumber[0]) &&
            (personNumber[1] == u's' || personNumber[1] == u'p')) {
            // The digit 1 to 3 becomes the index 0 to 2, so "3s" selects "3ème personne (3)" and
            // "singulier (s)".
            cbo5->setText(kPerson[personNumber[0].digitValue() - 1]);
            cbo6->setText(personNumber[1] == u's' ? kNumber[0] : kNumber[1]);
        }
        cbo1->setText(kVerb);
        cbo2->setText(mood);
        cbo3->setText(tense);
        cbo4->setText(voice);
    } else if (first == u"n"_s) {
        cbo1->setText(u"nom (n)"_s);
        // Nouns are pre-selected with bare letters instead of labels: "nnmsc" puts "n" in cbo2,
        // "m" in cbo3 and the remaining "sc" in cbo4.
        cbo2->setText(c.mid(1, 1));
        cbo3->setText(c.mid(2, 1));
        cbo4->setText(c.mid(3, 4));
        cbo5->setText({});
        cbo6->setText({});
    } else if (first == u"a"_s) {
        for (const QString& kind : kAdjectiveKind)
            if (morphBoxLetter(kind) == c.mid(1, 1)) cbo2->AddItem(kind);
        cbo1->setText(u"adjectif (a)"_s);
        cbo2->setText(c.mid(2, 1));
        cbo3->setText(c.mid(3, 1));
        cbo4->setText(c.mid(4, 4));
        cbo5->setText({});
        cbo6->setText({});
    }
}

// Rebuilds cbo2 to cbo6 from the row of the chosen part of speech. A text in cbo1 that is not one
// of kPartsOfSpeech leaves everything untouched, including what was pre-selected.
void FrmAssistant::cbo2_GotFocus() {
    const QString part = cbo1->Text();
    if (part == kKeepLists || !kPartsOfSpeech.contains(part)) return;
    for (ComboBox* b : {cbo2, cbo3, cbo4, cbo5, cbo6}) b->Clear();
    // Only a participle needs the seventh box. Hiding it here also takes its letter out of the
    // code, since assembleCode skips a hidden cbo7.
    cbo7->hide();
    for (const PartLists& row : partLists()) {
        if (row.item != part) continue;
        const std::array<ComboBox*, 5> targets = {cbo2, cbo3, cbo4, cbo5, cbo6};
        // Both bounds are tested, so a row with fewer than five lists leaves the remaining boxes
        // empty.
        for (size_t i = 0; i < row.lists.size() && i < targets.size(); ++i) fill(targets[i], row.lists[i]);
    }
}

// A participle is declined, so case, gender and number replace person and number after the voice.
// cbo2 to cbo4 keep mood, tense and voice. The verb row must already have been loaded by
// cbo2_GotFocus, which would otherwise hide cbo7 again.
void FrmAssistant::cbo3_GotFocus() {
    if (cbo1->Text() != kVerb || cbo2->Text() != kParticiple) return;
    cbo7->show();
    for (ComboBox* b : {cbo5, cbo6, cbo7}) b->Clear();
    fill(cbo5, kCase);
    fill(cbo6, kGender);
    fill(cbo7, kNumber);
}

// Joins the letters in box order. An empty box contributes the letter it gave at an earlier call,
// or nothing if it never gave one. The test on cbo7 uses isHidden, which reports the box's own
// state; isVisible would also be false whenever the window itself is not on screen.
QString FrmAssistant::assembleCode() {
    const auto all = boxes();
    QString code;
    for (int i = 0; i < 7; ++i) {
        const QString text = all[i]->Text();
        // letters_ is updated even for a hidden cbo7; only the joining below leaves that letter
        // out.
        if (!text.isEmpty()) letters_[i] = morphBoxLetter(text);
        // A hidden cbo7 belongs to no part of speech on screen: it adds nothing.
        if (i == 6 && cbo7->isHidden()) continue;
        code += letters_[i];
    }
    return vb::Trim(code);
}

void FrmAssistant::Command2_Click() {
    const QString code = assembleCode();
    // The lemma and the code in one text: the code vipa3s gives the lemma followed by " (vipa3s)".
    // The bare code is passed separately.
    const QString requete = txtRecherche->Text() + u" ("_s + code + u")"_s;
    fctRechercheMorphologique(requete, code);
    // Without hits there is no index 0 to select, and the main window stays where it is.
    if (lstPassages->ListCount() > 0) lstPassages->setListIndex(0);
}

void FrmAssistant::lstPassages_Click() {
    const QString item = vb::Trim(lstPassages->Text());
    // A click with no hit selected, or on a blank line, must not reach the reference parser.
    if (item.isEmpty()) return;
    const MorphHitReference ref = morphHitReference(item);
    FrmBible& bible = *frmBible;
    // Book and chapter are written before the verse because the verse triggers the loading; in
    // another order the passage would be loaded for the old book or chapter.
    bible.cbolivre->setText(bookNameOfHit(ref.book));
    bible.txtChapitre->setText(ref.chapter);
    // Writing the verse loads the passage; the same verse number in another book or chapter
    // changes no text, so the passage is loaded here instead.
    const bool sameVerse = bible.txtVerset->Text() == ref.verse;
    // The comparison above has to be made before this write, after which the two texts would be
    // equal in any case.
    bible.txtVerset->setText(ref.verse);
    if (sameVerse) bible.btnGo_Click();

    const QString lemme = txtRecherche->Text();
    try {
        const TextFile channel(installPath(u"\\modules\\WHpars\\morphwh.txt"_s));
        // Stops at the first line that contains the lemma anywhere in it. An empty lemma is
        // contained in every line, so it takes the first one. If no line matches, Label1 keeps its
        // former caption.
        channel.forEachLine([&](QByteArrayView bytes) {
            const QString line = cp1252::decode(bytes);
            if (!line.contains(lemme)) return true;
            const qsizetype blank = line.indexOf(u' ');
            // The caption is the line's first word with its blank, or the whole line when it has
            // no blank.
            Label1->setCaption(blank < 0 ? line : line.left(blank + 1));
            return false;
        });
    } catch (const FileError&) {
        // No channel: the form shown stays as it was.
    }
}

void FrmAssistant::Command1_Click() { frmAssistant.Unload(); }

}  // namespace kestrin
