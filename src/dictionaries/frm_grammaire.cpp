/*
 * Helps the reader go from the analysis of a Greek or Hebrew word to the pages of the grammars
 * that treat it. The analysis is cut into categories, the chosen category is tried on each book of
 * the current language, and the books that have an answer are listed. Clicking a book runs its map
 * again and opens the result, a page of an installed PDF or a web address. A map overwrites its
 * argument with the answer and leaves it empty when it has none, so each call needs a fresh copy
 * of the category.
 */
#include "dictionaries/frm_grammaire.h"

#include "common/install_folder.h"
#include "dictionaries/grammar_help.h"
#include "dictionaries/grammar_maps.h"
#include "library/frm_browser.h"
#include "library/frm_pdf.h"
#include "library/library_viewers.h"
#include "platform/pictures.h"
#include "platform/twips.h"

using namespace Qt::StringLiterals;

namespace kestrin {

namespace {

// Positions and sizes in pixels of the client area.
void place(QWidget* w, int left, int top, int width, int height) {
    setGeometryTwips(w, toTwips(left), toTwips(top), toTwips(width), toTwips(height));
}

// The replacements that turn an analysis into category words, in their order: blanks become line
// breaks, the person marks and brackets go, the Hebrew abbreviations are written out.
const std::pair<const char16_t*, const char16_t*> kCleaning[] = {
    {u" ", u"\r\n"},
    {u"1", u""},
    {u"2", u""},
    {u"3", u""},
    {u"personne", u""},
    {u"ème", u""},
    {u"ère", u""},
    {u"(", u""},
    {u")", u""},
    {u"[", u""},
    {u"]", u""},
    {u"pers.", u"personne"},
    {u"sing.", u"singulier"},
    {u"plur.", u"pluriel"},
    {u"masc.", u"masculin"},
    {u"fém.", u"féminin"},
};

bool endsField(QChar c) { return c == u',' || c == u'\r' || c == u'\n'; }

// The fields of a comma-delimited text: a field ends at a comma or a line break (CR LF, CR or LF);
// blanks and tabs before it are skipped; a field that begins with a double quote runs to the next
// one, line breaks and commas included, the quotes dropped, and what follows the closing quote up
// to the end of the field is dropped; a quote never closed runs to the end of the text.
QStringList delimitedFields(const QString& text) {
    // The list holds at least one field, since an empty text gives one empty field.
    QStringList fields;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (true) {
        while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
        QString field;
        if (i < n && text[i] == u'"') {
            const qsizetype close = text.indexOf(u'"', i + 1);
            if (close < 0) {
                field = text.mid(i + 1);
                i = n;
            } else {
                // For the text "a,b",c with its quotes, the closing quote is at 4, so the field is
                // the 3 characters from 1, a,b, and the scan goes on at 5, the comma that ends the
                // field.
                field = text.mid(i + 1, close - i - 1);
                i = close + 1;
                while (i < n && !endsField(text[i])) ++i;
            }
        } else {
            const qsizetype start = i;
            while (i < n && !endsField(text[i])) ++i;
            field = text.mid(start, i - start);
        }
        fields << field;
        if (i >= n) break;
        // CR LF counts as one delimiter; stepping over the CR alone would add an empty field at
        // the LF.
        i += (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n') ? 2 : 1;
        if (i >= n) break;  // a final delimiter ends the last field, it opens no other
    }
    return fields;
}

}  // namespace

const std::vector<GrammarBook>& grammarBooks() {
    // Each row holds the language flag, the title, the map and the PDF path. An empty path marks a
    // book whose map answers with a web address instead of a page number. The titles must stay
    // distinct, because lstGrammaires_Click finds the book by its title, and the order here is the
    // order in the list.
    static const std::vector<GrammarBook> books = {
        {false, u"Abel, Grammaire du grec biblique"_s, fctGrammaireAbel, u"\\ref\\abel\\abel.pdf"_s},
        {false, u"Boxus, Grammaire grecque"_s, fctGrammaireBoxus, u"\\ref\\boxus\\Boxus.pdf"_s},
        {false, u"Wallace/Mounce, Greek Grammar Compilation"_s, fctGrammaireWallace, u"\\ref\\GG\\gg.pdf"_s},
        {false, u"Smyth - Greek Grammar for Colleges"_s, fctGrammaireSmyth, u"\\ref\\smith\\smith.pdf"_s},
        {false, u"Burnouf - Méthode pour étudier la langue grecque"_s, fctGrammaireBurnouf,
         u"\\ref\\grk\\Burnouf.pdf"_s},
        {false, u"Jeffrey A. Rydberg-Cox, Overview of Greek Syntax"_s, fctGrammaireCox, {}},
        {false, u"Basil Lanneau Gildersleeve, Syntax of Classical Greek"_s, fctGrammaireGildersleeve, {}},
        {false, u"Burton - Moods and Tenses of New Testament Greek"_s, fctGrammaireBurton,
         u"\\ref\\burton\\burton.pdf"_s},
        {false, u"Conybeare - Grammar of Septuagint Greek"_s, fctGrammaireConybeare,
         u"\\ref\\cony\\conybeare.pdf"_s},
        {true, u"Gesenius - Hebrew Grammar"_s, fctGrammaireGesenius, u"\\ref\\ges\\gesenius.pdf"_s},
        {true, u"Cellerier - Eléments de grammaire hébraïque"_s, fctGrammaireCellerier,
         u"\\ref\\cel\\cellerier.pdf"_s},
        {true, u"Auvray - Initiation à l'hébreu biblique"_s, fctGrammaireAuvray, u"\\ref\\auv\\auvray.pdf"_s},
    };
    return books;
}

QStringList grammarCategories(const QString& analyse) {
    QString text = analyse;
    // The order of the replacements matters. The word "personne" is removed before "pers." is
    // written out as "personne"; the other way round the expanded word would be lost too.
    for (const auto& [from, to] : kCleaning)
        text.replace(QString::fromUtf16(from), QString::fromUtf16(to), Qt::CaseSensitive);
    QStringList categories;
    // Cleaning leaves empty fields behind, and they go here with any single character. "3ème
    // personne, indicatif" is reduced to line breaks, a comma and "indicatif", which makes four
    // fields of which only "indicatif" is kept.
    for (const QString& field : delimitedFields(text))
        if (field.size() >= 2) categories << field;
    return categories;
}

FrmGrammaire::FrmGrammaire() {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(u" Aide grammaticale ..."_s);
    setClientSizeTwips(toTwips(284), toTwips(299));
    setBackgroundPicture(loadPicture(kPictureBackground));
    QWidget* c = client();

    txtAnalyse = new RichTextBox(c);
    place(txtAnalyse, 0, 0, 289, 41);
    txtAnalyse->setToolTip(u"Saisissez votre recherche de préférence au singulier"_s);
    List1 = new ListBox(c);
    place(List1, 0, 48, 161, 69);
    List1->setToolTip(u"Catégories grammaticales"_s);
    chkExact = new CheckBox(c, u"expression exacte"_s);
    place(chkExact, 176, 48, 113, 17);
    chkExact->setStyleSheet(u"background-color: rgb(255, 224, 192);"_s);
    btnGo = new CommandButton(c, u"chercher !"_s);
    place(btnGo, 176, 72, 81, 25);
    lstGrammaires = new ListBox(c);
    place(lstGrammaires, 0, 120, 281, 173);
    lstGrammaires->setToolTip(u"Cliquez pour ouvrir l'ouvrage à la rubriquer sélectionnée"_s);
    btnFermer = new CommandButton(c, u"X"_s);
    place(btnFermer, 264, 272, 25, 25);
    btnFermer->setVisible(false);
    // Hidden, it carries the language mode: List1_Click compares its text with kHebrewMode and
    // offers the Hebrew grammars on a match, the Greek ones otherwise.
    Text1 = new TextBox(c);
    place(Text1, 0, 296, 97, 33);
    Text1->setText(u"Text1"_s);
    Text1->setVisible(false);

    setTabOrder(txtAnalyse, btnGo);
    setTabOrder(btnGo, List1);
    setTabOrder(List1, chkExact);
    setTabOrder(chkExact, lstGrammaires);
    setCancelButton(btnFermer);
    txtAnalyse->setFocus();

    btnGo->Click = [this] { btnGo_Click(); };
    List1->Click = [this] { List1_Click(); };
    lstGrammaires->Click = [this] { lstGrammaires_Click(); };
    btnFermer->Click = [this] { btnFermer_Click(); };
    txtAnalyse->KeyPress = [this](int& k) { txtAnalyse_KeyPress(k); };
    // Starts enabled and keeps ticking until an analysis caption is there; see Timer1_Timer.
    Timer1 = new Timer(this, 10, true, [this] { Timer1_Timer(); });
}

void FrmGrammaire::btnGo_Click() {
    lstGrammaires->setCurrentRow(-1);
    lstGrammaires->clearSelection();
    // The exact option keeps the text in one piece. Otherwise "plus que parfait" would be cut at
    // its blanks into three categories, and the maps would not receive the tense as a whole.
    if (chkExact->Value()) {
        List1->Clear();
        List1->AddItem(txtAnalyse->Text());
        return;
    }
    const QStringList categories = grammarCategories(txtAnalyse->Text());
    List1->Clear();
    for (const QString& c : categories) List1->AddItem(c);
    // With fewer than two categories nothing is selected here. With more, the second is chosen:
    // "verbe, aoriste actif" gives "verbe", "aoriste" and "actif", and selects "aoriste".
    if (categories.size() < 2) return;
    // The list's text becomes its second entry: the first entry with that text is selected.
    List1->setListIndex(int(categories.indexOf(categories[1])));
}

void FrmGrammaire::List1_Click() {
    const QString categorie = List1->Text();
    lstGrammaires->Clear();
    const bool hebrew = Text1->Text() == kHebrewMode;
    for (const GrammarBook& book : grammarBooks()) {
        if (book.hebrew != hebrew) continue;
        // The map runs here only to learn whether the book has an answer; the answer itself is
        // dropped and worked out again when the book is clicked.
        QString answer = categorie;
        book.map(answer);
        if (!answer.isEmpty()) lstGrammaires->AddItem(book.title);
    }
}

void FrmGrammaire::lstGrammaires_Click() {
    QString answer = List1->Text();
    const QString title = lstGrammaires->Text();
    for (const GrammarBook& book : grammarBooks()) {
        if (book.title != title) continue;
        book.map(answer);
        if (answer.isEmpty()) return;
        // For a web book the answer is already the full address, so it goes to the browser's
        // address box and the PDF steps are skipped.
        if (book.pdf.isEmpty()) {
            frmBrowser->cboAddress->setText(answer);
            return;
        }
        if (!bookIsInstalled(book.pdf)) return;
        frmPDF.get();
        frmPDF->pdfmain->LoadFile(installPath(book.pdf));
        frmPDF->setCaption(book.title);
        // The page is set after the file is loaded, as it refers to that document. The answer must
        // be a plain decimal number, since toInt gives 0 for other text.
        frmPDF->pdfmain->setCurrentPage(answer.toInt());
        frmPDF->Show();
        return;
    }
}

void FrmGrammaire::Timer1_Timer() {
    // Waits for the Greek analysis window to have a caption, runs one search on the text of
    // txtAnalyse, then stops the timer so that later choices in the list are not reset.
    if (greekAnalysisCaption().isEmpty()) return;
    btnGo_Click();
    Timer1->setEnabled(false);
}

void FrmGrammaire::btnFermer_Click() {
    // The caption is read before the window is unloaded, and after that only this local copy is
    // used, not a member of the form.
    const QString analysis = greekAnalysisCaption();
    frmGrammaire.Unload();
    if (!analysis.isEmpty()) showGreekAnalysisWindow();
}

void FrmGrammaire::txtAnalyse_KeyPress(int& keyAscii) {
    // 27 is the Escape key. The key is set to 0, which cancels it, before btnFermer_Click unloads
    // the window.
    if (keyAscii != 27) return;
    keyAscii = 0;
    btnFermer_Click();
}

}  // namespace kestrin
