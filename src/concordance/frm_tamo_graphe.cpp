/*
 * Runs the small concordance window: it takes a word and a version, searches that version and lets
 * a click on a listed hit open the verse in the main window. The dispatch table decides the way of
 * searching, either a procedure of the version's own or the plain text scan done here. Searches
 * start from Enter, from a caller, or from a timer that waits until a word has been filled in. The
 * text box and the hit list occupy the same place, so whoever writes a result must show one and
 * hide the other.
 */
#include "concordance/frm_tamo_graphe.h"

#include <algorithm>

#include "app/frm_bible.h"
#include "common/byte_search.h"
#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "common/word_bounds.h"
#include "concordance/concordance_scan.h"
#include "concordance/fct_concordance.h"
#include "concordance/hit_codes.h"
#include "library/frm_browser.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "search/frm_recherche.h"

using namespace Qt::StringLiterals;

namespace kestrin {

// The entries of the version box, in display order. "--" is a separator: it can be picked but has
// no row in the dispatch table, so searching it does nothing.
const QStringList& concordanceVersionList() {
    static const QStringList list = {
        u"BHS"_s,
        u"--"_s,
        u"NA27"_s,
        u"WH+"_s,
        u"LXX"_s,
        u"--"_s,
        u"Vulgate"_s,
        u"--"_s,
        u"LSG"_s,
        u"Darby"_s,
        u"--"_s,
        u"ASV"_s,
        u"KJV"_s,
        u"NET"_s,
        u"DIAGLOTT"_s,
        u"YLT"_s,
        u"WEB"_s,
        u"BBE"_s,
        u"DR"_s,
        u"WBST"_s,
        u"--"_s,
        u"ANF"_s,
        u"APF-G"_s,
        u"APF-E"_s,
        u"Lightfoot"_s,
        u"--"_s,
        u"Flavius Josèphe"_s,
        u"Flavius Josèphe - En"_s,
    };
    return list;
}

// A row holds either a module path with the shape of its verse keys, for plainTextScan, or a
// procedure that does the whole search; the other pointer is null. Some rows, such as "JER" or
// "Homère", are not in the version list and are reached when the name is typed or set by a caller.
const std::vector<ConcordanceDispatchRow>& concordanceDispatchTable() {
    static const std::vector<ConcordanceDispatchRow> rows = {
        {u"Darby", u"\\modules\\Darby\\darby.txt", nullptr, VerseKeys::CodedRecords},
        {u"JER", u"\\modules\\JER\\jer.txt", nullptr, VerseKeys::SpacedRecords},
        {u"TOB", u"\\modules\\TOB\\tob.txt", nullptr, VerseKeys::SpacedRecords},
        {u"BFC", u"\\modules\\BFC\\bfc.txt", nullptr, VerseKeys::SpacedRecords},
        {u"Vulgate", u"\\modules\\Vg\\vulgate.txt", nullptr, VerseKeys::CodedRecords},
        {u"ASV", u"\\modules\\ASV\\asv.txt", nullptr, VerseKeys::CodedRecords},
        {u"KJV", u"\\modules\\KJV\\kjv.txt", nullptr, VerseKeys::CodedRecords},
        {u"DIAGLOTT", u"\\modules\\Diaglott\\Diaglott.txt", nullptr, VerseKeys::Diaglott},
        {u"YLT", u"\\modules\\YLT\\ylt.txt", nullptr, VerseKeys::CodedRecords},
        {u"WEB", u"\\modules\\WEB\\web.txt", nullptr, VerseKeys::CodedRecords},
        {u"BBE", u"\\modules\\BBE\\bbe.txt", nullptr, VerseKeys::CodedRecords},
        {u"DR", u"\\modules\\DR\\dr.txt", nullptr, VerseKeys::CodedRecords},
        {u"WBST", u"\\modules\\Webster\\webster.txt", nullptr, VerseKeys::CodedRecords},
        {u"JPS", u"\\modules\\JPS\\jps.txt", nullptr, VerseKeys::ReferenceLines},
        {u"BHS", nullptr, fctConcordanceBHS},
        {u"Flavius Josèphe", nullptr, fctConcordanceJF},
        {u"ANF", nullptr, fctConcordanceANF},
        {u"NA27", nullptr, fctConcordanceNA27},
        {u"WH+", nullptr, fctConcordanceWH},
        {u"Tischendorf+", nullptr, fctConcordanceTIS},
        {u"LXX", nullptr, fctConcordanceLXX},
        {u"Homère", nullptr, fctConcordanceHomere},
        {u"Tresmontant", nullptr, fctConcordanceTresmontant},
        {u"LSG", nullptr, fctConcordanceLSG},
        {u"NET", nullptr, fctConcordanceNET},
        {u"APF-G", nullptr, fctConcordanceAPFG},
        {u"APF-E", nullptr, fctConcordanceAPFE},
        {u"Lightfoot", nullptr, fctConcordanceLightfoot},
        {u"Flavius Josèphe - En", nullptr, fctConcordanceFJE},
    };
    return rows;
}

namespace {

// Compares the whole name, case included. The pointer leads into the static table, so it stays
// valid; null means that the version cannot be searched.
const ConcordanceDispatchRow* dispatchRowOf(const QString& version) {
    for (const ConcordanceDispatchRow& row : concordanceDispatchTable())
        if (QStringView(row.version) == version) return &row;
    return nullptr;
}

}  // namespace

FrmTamoGraphe::FrmTamoGraphe() {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(u" Concordance TamoGraphê"_s);
    setClientSizeTwips(4365, 4530);
    setStartPositionTwips(7020, 2895);
    setBackgroundPicture(loadPicture(kPictureBackground));
    QWidget* c = client();

    Picture1 = new PictureBox(c);
    setGeometryTwips(Picture1, 0, 0, 1935, 2175);
    Picture1->LoadPicture(picturePath(kPictureLogo));
    Label1 = new Label(c, u"TamoGraphê"_s);
    // 1800 + 2655 = 4455 twips, past the window's width of 4365; Label2 ends at 4695. Their widths
    // are cut further down.
    setGeometryTwips(Label1, 1800, 120, 2655, 375);
    Label2 = new Label(c, u"TamoGrafh"_s);
    setGeometryTwips(Label2, 2040, 480, 2655, 495);
    for (Label* l : {Label1, Label2}) {
        l->setAlignment(Alignment::Center);
        setFontSize(l, 18);
        setFontBold(l, true);
    }
    setFontName(Label1, u"Courier New"_s);
    setFontName(Label2, u"Symbol"_s);
    Label2->setStyleSheet(u"color: palette(mid)"_s);
    // Both names reach past the window's right edge: they are centred in the part in view, where
    // our wider faces still show them whole.
    for (Label* l : {Label1, Label2}) l->resize(std::min(l->width(), c->width() - l->x()), l->height());

    txtRecherche = new TextBox(c);
    setGeometryTwips(txtRecherche, 2040, 1200, 1815, 405);
    cboversion = new ComboBox(c);
    cboversion->setEditable(true);
    setGeometryTwips(cboversion, 2400, 1680, 1455, 315);
    setTabOrder(txtRecherche, cboversion);
    btnRechercher = new CommandButton(c, u"Rechercher"_s);
    setGeometryTwips(btnRechercher, 2640, 840, 1455, 255);
    btnRechercher->setVisible(false);

    lstResultat = new ListBox(c);
    setGeometryTwips(lstResultat, 120, 2280, 3735, 1815);
    // Hidden at first, with Text1 created over the same rectangle.
    lstResultat->setVisible(false);
    Text1 = new MultiLineTextBox(c);
    setGeometryTwips(Text1, 120, 2280, 3735, 1815);

    lblResultat = new Label(c, u"passages trouvés"_s);
    setGeometryTwips(lblResultat, -600, 4200, 5775, 375);
    lblResultat->setAlignment(Alignment::Center);
    setControlFont(lblResultat, u"Courier New"_s, 9, true);

    Command1 = new CommandButton(c, u"X"_s);
    setGeometryTwips(Command1, 3960, 4200, 375, 255);
    // Escape closes the window wherever the focus is, besides the case handled in
    // txtRecherche_KeyPress.
    setCancelButton(Command1);
    Command2 = new CommandButton(c, u"+"_s);
    setGeometryTwips(Command2, 3960, 1680, 375, 255);
    Command2->setToolTip(u"Plus de critères de recherche"_s);

    // Runs from the start, so a caller can open the window, fill in the word and leave the search
    // to the first tick that finds it.
    Timer1 = new Timer(this, 10, true, [this] { Timer1_Timer(); });

    btnRechercher->Click = [this] { btnRechercher_Click(); };
    txtRecherche->KeyPress = [this](int& k) { txtRecherche_KeyPress(k); };
    cboversion->LostFocus = [this] { cboversion_LostFocus(); };
    Command1->Click = [this] { Command1_Click(); };
    Command2->Click = [this] { Command2_Click(); };
    lstResultat->Click = [this] { lstResultat_Click(); };
}

void FrmTamoGraphe::Form_Load() {
    cboversion->setText(u"LSG"_s);
    for (const QString& v : concordanceVersionList()) cboversion->AddItem(v);
}

// Searches the word of the box, or the main window's selection when the box is empty. The result
// box is emptied first, so no earlier text remains if the search ends early.
void FrmTamoGraphe::btnRechercher_Click() {
    // A caller that searches itself gets no second search from the deferred one.
    Timer1->setEnabled(false);
    Text1->setText(QString());
    if (txtRecherche->Text().isEmpty()) {
        // Take the word selected in the main window and its version; with none there is nothing to do.
        const QString selection = vb::Trim(frmBible->txtPassage->SelText());
        if (selection.isEmpty()) return;
        txtRecherche->setText(selection);
        cboversion->setText(frmBible->cboversion->Text());
    }
    const QString mot = vb::Trim(txtRecherche->Text());
    // The blank stands only in front: it asks for the start of a word and leaves the end open,
    // where FrmConcord puts a blank on both sides.
    QString key = u' ' + mot;
    // Read only now, because taking over the selection may just have changed the version.
    const QString version = cboversion->Text();
    // A version in no row (a separator, a typed name) has nothing to search.
    const ConcordanceDispatchRow* row = dispatchRowOf(version);
    if (!row) return;
    if (row->procedure) {
        row->procedure(key);
        // The procedure got the key by modifiable reference and may use this window's controls;
        // the box is set back to the bare word.
        txtRecherche->setText(mot);
        return;
    }
    plainTextScan(key, version, *row);
}

// Lists an extract of each matching field in the text box, one to a line, and shows the number of
// hits. It needs a row with a module path, so the caller sends rows with a procedure elsewhere.
void FrmTamoGraphe::plainTextScan(const QString& key, const QString& version,
                                  const ConcordanceDispatchRow& row) {
    Text1->setVisible(true);
    lstResultat->setVisible(false);
    qint64 count = 0;
    QString box;
    // A missing or unreadable module shows no hit and blames no word.
    const bool read = runStep([&] {
        const TextFile file(installPath(QString::fromUtf16(row.module)));
        // The texts of the scan are French, English and Latin: the key's blank asks for a word's start
        // after any byte that is no letter or digit, past the verse key of the module's shape.
        forEachFieldHolding(file.bytes(), ScanWord(key, wordBounds(), verseKeyShape(row.keys)),
                            Letters::AnyCase, [&](QByteArrayView field) {
                                // The line break goes before each extract, so the text begins with
                                // one, which is removed after the scan.
                                box += u"\r\n"_s;
                                box += extractOf(field, 45);
                                ++count;
                            });
    });
    lblResultat->setCaption(countLabel(count, true));
    // Mid counts from 1, so starting at 3 drops the two characters of the first line break:
    // "\r\na\r\nb" becomes "a\r\nb", and an empty text stays empty. Replacing "~" by "," keeps the
    // length and so does not shift that cut.
    box = vb::Mid(vb::Replace(box, u"~"_s, u","_s), 3);
    // Changes the text in place, so it has to come before the box is filled.
    fctRemettrePassageLSG(box);
    Text1->setText(box);
    Show();
    if (count == 0 && read)
        MsgBox(txtRecherche->Text() + u" n'a pas été trouvé dans la version "_s + version, vbInformation,
               u"Pas de résultat"_s);
}

// Enter (13) searches and Escape (27) closes. The code is set to 0 first, so the box does not
// handle the key as well.
void FrmTamoGraphe::txtRecherche_KeyPress(int& keyAscii) {
    if (keyAscii == 13) {
        keyAscii = 0;
        btnRechercher_Click();
    } else if (keyAscii == 27) {
        keyAscii = 0;
        frmTamoGraphe.Unload();
    }
}

void FrmTamoGraphe::cboversion_LostFocus() {
    // Leaving the version box empties the word even if the version is unchanged, so the version is
    // to be chosen before the word is typed. The word would otherwise stay in the box while its
    // font, and with it the look of its letters, changes.
    txtRecherche->setText(QString());
    const QString version = cboversion->Text();
    if (version == u"APF-G" || version == u"WH+" || version == u"NA27") {
        setControlFont(txtRecherche, u"Bwgrkn"_s, 14);
    } else if (version == u"BHS") {
        setControlFont(txtRecherche, u"Bwhebb"_s, 16);
    } else {
        setControlFont(txtRecherche, u"MS Sans Serif"_s, 8);
    }
}

void FrmTamoGraphe::Command1_Click() { frmTamoGraphe.Unload(); }

// Opens the word-search window and closes this one.
void FrmTamoGraphe::Command2_Click() {
    frmRecherche->Show();
    frmTamoGraphe.Unload();
}

void FrmTamoGraphe::Timer1_Timer() {
    if (!Timer1->Enabled()) return;  // a tick that was due when the timer stopped
    // Returning without stopping the timer makes it try again at the next tick, until there is a
    // word and the main window's menu item is unchecked.
    if (txtRecherche->Text().isEmpty() || frmBible->mnuTamoG->Checked()) return;
    // The search stops the timer as its first act, so no tick can start a second one while its
    // message box is open.
    btnRechercher_Click();
    Timer1->setEnabled(false);
}

// Only fills in the word and version and shows the window; the search follows from Timer1 if it is
// still running. It does not start the timer again, so after an earlier search the caller has to
// search itself. A hidden Text1 is shown again by plainTextScan.
void FrmTamoGraphe::fillAndWait(const QString& mot, const QString& version, bool hideResultBox) {
    txtRecherche->setText(mot);
    cboversion->setText(version);
    if (hideResultBox) Text1->setVisible(false);
    Show();
}

// Opens the clicked hit in the main window, in the version now chosen here. A line that does not
// parse, or whose code has no book name, does nothing.
void FrmTamoGraphe::lstResultat_Click() {
    const QString version = cboversion->Text();
    if (version == u"ANF") {
        // The corpus's work codes name no book of the main window: offer the list of them instead.
        if (MsgBox(
                u"Cette fonction n'est pas encore disponible !\nVoulez-vous consulter la liste des abréviations?"_s,
                vbYesNo + vbInformation) == vbYes)
            frmBrowser->cboAddress->setText(installPath(u"\\modules\\ANF\\abbr.htm"_s));
        return;
    }
    // "Mat 5:3 ...": the code up to the first blank, the chapter up to the first ":", the verse up to
    // the next blank.
    const QString line = vb::Trim(lstResultat->Text());
    const qsizetype blank = line.indexOf(u' ');
    const qsizetype colon = line.indexOf(u':');
    // A missing colon gives -1, which is below any blank found, so the second test covers that
    // case too.
    if (blank < 0 || colon < blank) return;
    const QString code = line.left(blank);
    // In "Mat 5:3 x" the blank is at 3 and the colon at 5: one character from position 4 gives
    // chapter "5", and the verse is "3 x", cut at its blank to "3".
    const QString chapitre = line.mid(blank + 1, colon - blank - 1);
    QString verset = line.mid(colon + 1);
    const qsizetype end = verset.indexOf(u' ');
    if (end >= 0) verset = verset.left(end);
    verset = vb::Trim(verset);
    // The main window's book box takes names, not the codes of the hit list.
    const QString livre = hitCodeName(code);
    if (livre.isEmpty() || chapitre.isEmpty() || verset.isEmpty()) return;
    FrmBible& bible = *frmBible;
    bible.cboversion->setText(version);
    bible.cbolivre->setText(livre);
    bible.txtChapitre->setText(chapitre);
    // Writing the verse box loads the passage; the same verse number as before would not.
    const bool sameVerse = bible.txtVerset->Text() == verset;
    // Version, book and chapter are already in place when this write loads the passage. The old
    // verse had to be compared beforehand, as it is lost here.
    bible.txtVerset->setText(verset);
    if (sameVerse) bible.btnGo_Click();
}

}  // namespace kestrin
