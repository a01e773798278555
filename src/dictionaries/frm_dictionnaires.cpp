/*
 * Looks an English word up in the dictionary chosen in a list and shows the entry in the window. A
 * search goes one of two ways: five dictionaries have a search function of their own that writes
 * the result itself, while the other four share a file layout and go through searchInWindow, which
 * gathers the entry in a text box of frmParse2 before showing it. Words picked in the result by
 * double-click or right-click are put back in the search box and looked up in turn, so a reader
 * can go from entry to entry.
 */
#include "dictionaries/frm_dictionnaires.h"

#include "common/file_error.h"
#include "common/vbstring.h"
#include "dictionaries/dictionary_files.h"
#include "dictionaries/dictionary_searches.h"
#include "morphology_greek/frm_parse2.h"
#include "platform/control_events.h"
#include "platform/pictures.h"

using namespace Qt::StringLiterals;

namespace kestrin {

namespace {

using vb::LCase;
using vb::UCase;

// The dictionaries whose files have a layout of their own, each with its search.
struct OwnSearch {
    const char16_t* name;
    void (*search)(QString);
};
// These names and those of kKeyedDictionaries are compared, case included, with the text of the
// list, so they must be spelled as in englishDictionaryNames. Between them the two tables cover
// its nine names.
const OwnSearch kOwnSearches[] = {
    {u"ATSBD", fctRechercherATSBD}, {u"Webster", fctRechercherWebster}, {u"Nuttall", fctRechercherNuttall},
    {u"Wace", fctRechercherWace},   {u"Vine", fctRechercherVine},
};

// The dictionaries of the in-window search: their keyed entry file and their search term rule.
enum class TermRule { AsTyped, Capitalised, FirstUp, Capitals };
struct KeyedDictionary {
    const char16_t* name;
    const char16_t* file;
    TermRule rule;
};
const KeyedDictionary kKeyedDictionaries[] = {
    {u"Easton", u"easton.txt", TermRule::Capitalised},
    {u"Smith", u"smith.txt", TermRule::FirstUp},
    {u"ISBE", u"isbe.txt", TermRule::Capitals},
    {u"Hitchcock", u"hitch.txt", TermRule::AsTyped},
};

// Returns a pointer into the static table, or nullptr for a name that is not in it; both callers
// handle the null.
const KeyedDictionary* keyedDictionary(const QString& name) {
    for (const KeyedDictionary& d : kKeyedDictionaries)
        if (name == QStringView(d.name)) return &d;
    return nullptr;
}

QString firstUp(const QString& s) { return s.isEmpty() ? s : UCase(s.left(1)) + s.mid(1); }

}  // namespace

const QStringList& englishDictionaryNames() {
    static const QStringList names = {u"Vine"_s, u"Easton"_s,  u"Smith"_s,   u"ISBE"_s,     u"ATSBD"_s,
                                      u"Wace"_s, u"Webster"_s, u"Nuttall"_s, u"Hitchcock"_s};
    return names;
}

QString inWindowSearchTerm(const QString& dictionary, const QString& term) {
    const KeyedDictionary* d = keyedDictionary(dictionary);
    // A dictionary without a row, such as "Vine", is treated as AsTyped, so the term comes back
    // unchanged.
    switch (d ? d->rule : TermRule::AsTyped) {
        // The whole term is lowered first, so "RED SEA" becomes "Red sea".
        case TermRule::Capitalised:
            return firstUp(LCase(term));
        // Only the first letter changes: "red Sea" becomes "Red Sea", and "RED SEA" stays as it
        // is.
        case TermRule::FirstUp:
            return firstUp(term);
        case TermRule::Capitals:
            return UCase(term);
        case TermRule::AsTyped:
            break;
    }
    return term;
}

FrmDictionnaires::FrmDictionnaires() {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(QString());
    setClientSizeTwips(4200, 4380);
    setStartPositionTwips(7455, 2445);
    client()->setAutoFillBackground(true);
    QPalette white = client()->palette();
    white.setColor(QPalette::Window, Qt::white);
    client()->setPalette(white);
    setBackgroundPicture(loadPicture(kPictureBackground));

    txtRecherche = new TextBox(client());
    setGeometryTwips(txtRecherche, 120, 840, 1695, 405);
    txtRecherche->setToolTip(u"Tapez votre recherche en anglais"_s);
    btnRechercher = new CommandButton(client(), u"Go"_s);
    setGeometryTwips(btnRechercher, 3600, 840, 495, 375);
    btnQuitter = new CommandButton(client(), u"X"_s);
    setGeometryTwips(btnQuitter, 3600, 3960, 495, 375);
    cboEncyclo = new ComboBox(client());
    setGeometryTwips(cboEncyclo, 1920, 840, 1575, 315);
    Label2 = new Label(client(), u"Références"_s);
    setControlFont(Label2, u"Georgia"_s, 15.75, true);
    setGeometryTwips(Label2, 1080, 120, 3255, 615);
    txtResultat = new RichTextBox(client());
    setGeometryTwips(txtResultat, 120, 1440, 3855, 2415);
    txtResultat->setToolTipText(u"Pour rechercher un mot, sélectionnez-le et cliquez droit"_s);
    // The loop runs over the addresses of the members, so that each new button is stored in the
    // member itself and not in a copy of the pointer.
    for (OptionButton** o : {&optEaston, &optHitch, &optSmith, &optEncyclopaedia, &optKJVD, &optCBC}) {
        *o = new OptionButton(client(), QString());
        (*o)->setVisible(false);
    }
    Label1 = new Label(client());
    Label1->setVisible(false);
    lblCBC = new Label(client());
    lblCBC->setVisible(false);

    setTabOrder(txtRecherche, btnRechercher);
    setTabOrder(btnRechercher, btnQuitter);
    setTabOrder(btnQuitter, cboEncyclo);
    setTabOrder(cboEncyclo, txtResultat);
    setDefaultButton(btnRechercher);
    setCancelButton(btnQuitter);

    btnRechercher->Click = [this] { btnRechercher_Click(); };
    onKeyUp(txtRecherche, [this](int keyCode, int shift) { txtRecherche_KeyUp(keyCode, shift); });
    txtResultat->DblClick = [this] { txtResultat_DblClick(); };
    txtResultat->MouseDown = [this](int button, int shift, int x, int y) {
        txtResultat_MouseDown(button, shift, x, y);
    };
    btnQuitter->Click = [this] { btnQuitter_Click(); };
}

void FrmDictionnaires::Form_Load() {
    for (const QString& name : englishDictionaryNames()) cboEncyclo->AddItem(name);
    cboEncyclo->setText(u"Easton"_s);
}

void FrmDictionnaires::btnRechercher_Click() {
    if (txtRecherche->Text().isEmpty()) return;
    // A comma left in the term would become part of the text searched for. Nuttall's search adds
    // its own comma after the word, so "grace," would be looked for as "GRACE,,".
    const QString term = vb::Replace(txtRecherche->Text(), u","_s, QString());
    frmParse2->Text1->setText(QString());
    const QString dictionary = cboEncyclo->Text();
    // The dictionaries with their own search are tried first, and the return keeps them from also
    // running the keyed search below, which would overwrite their result.
    for (const OwnSearch& s : kOwnSearches) {
        if (dictionary == QStringView(s.name)) {
            runStep([&] { s.search(term); });
            return;
        }
    }
    const KeyedDictionary* d = keyedDictionary(dictionary);
    // A name that is none of the nine reads the dictionaries' folder itself, which is no file.
    searchInWindow(d ? QString::fromUtf16(d->file) : QString(), inWindowSearchTerm(dictionary, term));
}

// The keyed entry file: the entry starts at the line that begins with "\term\" and runs to the
// line that begins with "$$". It is gathered in the parse buffer, then shown without its key.
void FrmDictionnaires::searchInWindow(const QString& file, const QString& term) {
    // The closing backslash makes the key match a whole term: "\Aaron\" does not match an entry
    // keyed "\Aaronites\".
    const QString key = u'\\' + term + u'\\';
    QString gathered;
    QByteArray bytes;
    if (!file.isEmpty() && readDictionaryBytes(u"\\modules\\dictionnaires\\"_s + file, bytes)) {
        qsizetype at = findLine(bytes, 0, key, false);
        if (at >= 0) {
            gathered = lineText(bytes, at);
            // Later lines are joined with one blank each, without their line breaks. If no "$$"
            // line follows, the entry runs to the end of the file.
            for (at = nextLine(bytes, at); at < bytes.size(); at = nextLine(bytes, at)) {
                const QString line = lineText(bytes, at);
                if (line.startsWith(u"$$")) break;
                gathered += u' ' + line;
            }
        }
    }
    frmParse2->Text1->setText(gathered);
    // The 3 covers the two backslashes of the key and the one character after it. For "Aaron" the
    // key fills positions 0 to 6, position 7 is dropped and the text starts at 8. When the key
    // stands alone on its line, the dropped character is the joining blank. If nothing was
    // gathered, only the heading "AARON :" and a line break are shown.
    txtResultat->setText(UCase(term) + u" :"_s + kCrLf + frmParse2->Text1->Text().mid(term.size() + 3));
}

void FrmDictionnaires::txtRecherche_KeyUp(int keyCode, int) {
    if (keyCode == 13) btnRechercher_Click();
}

// Cleans the punctuation off a picked word, puts it in the search box and starts the search. An
// empty selection empties the box without searching. A selection made only of these marks passes
// the test on the raw text, but btnRechercher_Click then finds the box empty and returns.
void FrmDictionnaires::handBack(const QString& taken) {
    QString word = taken;
    for (QChar c : {u',', u'.', u'!', u':', u'(', u')', u';'}) word.remove(c);
    txtRecherche->setText(word);
    if (!taken.isEmpty()) btnRechercher_Click();
}

void FrmDictionnaires::txtResultat_DblClick() { handBack(vb::Trim(txtResultat->SelText())); }

// Button 2 is the right button. Unlike the double-click, this lowers the word and does not trim
// it, which matters for the dictionaries whose rule keeps the case as given.
void FrmDictionnaires::txtResultat_MouseDown(int button, int, int, int) {
    if (button == 2) handBack(LCase(txtResultat->SelText()));
}

void FrmDictionnaires::btnQuitter_Click() { frmDictionnaires.Unload(); }

}  // namespace kestrin
