// The main window's menu commands and the windows that take typed values or the passage selection.
// The input's first byte chooses the command or window (its low three bits) and a variant (the
// rest: which item, which version); the rest is the typed values, one a line (UTF-8, carriage
// returns dropped), in the order each part below names.
// Wherever a command reaches: a new file has one of the fixed names of generated pages and work
// files (no typed value becomes a file name); an address sent stays on its host and path.
#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QUrlQuery>

#include "app/frm_bible.h"
#include "common/book_tables.h"
#include "common/cp1252.h"
#include "common/install_folder.h"
#include "concordance/frm_concord.h"
#include "concordance/frm_tamo_graphe.h"
#include "concordance/shown_page.h"
#include "dictionaries/encyclopedia_window.h"
#include "dictionaries/frm_fbd.h"
#include "dictionaries/frm_grammaire.h"
#include "dictionaries/frm_isbe.h"
#include "fuzz_support.h"
#include "lexicons/frm_gf.h"
#include "library/frm_browser.h"
#include "library/frm_pdf.h"
#include "library/web_hosts.h"
#include "parallel/fct_apparat.h"
#include "parallel/frm_apparat.h"
#include "parallel/frm_bhslxx.h"
#include "parallel/frm_interlineaire.h"
#include "parallel/frm_nt_papyri.h"
#include "parallel/frm_rwp.h"
#include "plain_rules.h"
#include "platform/pdf_view.h"
#include "search/frm_recherche.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::windows {
namespace {

const char* const kTarget = "windows";

// A PDF view that records the files it is given and loads nothing.
class RecordingPdfView : public PdfView {
public:
    using PdfView::PdfView;
    static QStringList& files() {
        static QStringList list;
        return list;
    }
    bool LoadFile(const QString& path) override {
        files() << path;
        return true;
    }
    void setCurrentPage(int page) override { page_ = page; }
    int currentPage() const override { return page_; }
    int pageCount() const override { return 1; }

private:
    int page_ = 0;
};

// The typed values: the input's lines after the first byte.
struct Typed {
    QStringList lines;
    QString line(int i) const { return lines.value(i); }
};

// Blanks alone trimmed, as a box's value is trimmed before a search.
QString blanksTrimmed(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == u' ') ++b;
    while (e > b && s[e - 1] == u' ') --e;
    return s.mid(b, e - b);
}

bool newTestament(const QString& livre) { return frenchMasterList().indexOf(livre) >= kOldTestamentBooks; }

// An address sent must be on `host` with `path` (nothing checked of the query).
bool onHostAndPath(const QString& address, const QString& host, const QString& path) {
    const QUrl url(address);
    return url.isValid() && url.scheme() == u"http" && url.host() == host &&
           url.path(QUrl::FullyDecoded) == path && !url.hasFragment();
}

void expectEqual(const QString& what, const QString& got, const QString& expected) {
    if (got != expected)
        fail(kTarget, u"%1 is \"%2\", not \"%3\""_s.arg(what, got.left(60), expected.left(60)));
}

void expectMessages(const QuietRun& run, int before, int more, const QString& what) {
    if (run.quietDialogs.shown != before + more)
        fail(kTarget, u"%1: %2 messages, not %3"_s.arg(what).arg(run.quietDialogs.shown - before).arg(more));
}

// The main window's boxes as typed; each write may make the window load, so the boxes are read back.
struct Reference {
    QString livre, chapitre, verset;
};
Reference typeReference(const Typed& t, int first) {
    FrmBible& w = *frmBible;
    w.cbolivre->setText(t.line(first));
    w.txtChapitre->setText(t.line(first + 1));
    w.txtVerset->setText(t.line(first + 2));
    return {w.cbolivre->Text(), w.txtChapitre->Text(), w.txtVerset->Text()};
}

// The passage box holding `text`, all of it selected; the selection as the box gives it.
QString selectAll(const QString& text) {
    FrmBible& w = *frmBible;
    w.txtPassage->setText(text);
    w.txtPassage->setSelStart(0);
    w.txtPassage->setSelLength(int(w.txtPassage->Text().size()));
    return w.txtPassage->SelText();
}

bool onlyDots(const QString& s) {
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c == u'.'; });
}

// The chapter's recording: in a Hebrew version, one address of the audio site's folder of the Old
// Testament, "<name>/<name>_<number>.mp3", or nothing for a book or chapter that is only dots; a
// second click stops it and sends nothing. In another version, a message, and nothing plays.
void checkAudio(const QuietRun& run, const Reference& r, bool hebrew) {
    FrmBible& w = *frmBible;
    const int messages = run.quietDialogs.shown;
    w.lectureEnCours = false;
    w.mnuAudioHebrew_Click();
    const QStringList sent = RecordingWebView::addresses();
    if (!hebrew) {
        expectMessages(run, messages, 1, u"a recording asked for outside the Hebrew versions"_s);
        if (!sent.isEmpty() || w.lectureEnCours || !w.mnuAudioHebrew->Enabled())
            fail(kTarget, u"a recording played outside the Hebrew versions"_s);
        return;
    }
    const bool dots = onlyDots(r.livre) || onlyDots(r.chapitre);
    if (sent.size() != (dots ? 0 : 1) || w.lectureEnCours == dots) {
        fail(kTarget,
             u"the recording of \"%1\" %2: %3 addresses sent"_s.arg(r.livre.left(40), r.chapitre.left(20))
                 .arg(sent.size()));
        return;
    }
    if (!dots) {
        const QUrl url(sent[0]);
        const QStringList steps = url.path(QUrl::FullyEncoded).split(u'/');
        const auto step = [&steps](int i) { return QUrl::fromPercentEncoding(steps[i].toUtf8()); };
        if (url.host() != web_hosts::kAudioBible || url.scheme() != u"http" || url.hasQuery() ||
            url.hasFragment() || steps.size() != 7 ||
            steps.mid(0, 5) != QStringList{QString(), u"audio"_s, u"0123"_s, u"OT"_s, u"OTaudio"_s} ||
            !step(6).startsWith(step(5) + u'_') || !step(6).endsWith(u".mp3"))
            fail(kTarget, u"the recording of \"%1\" %2 went to %3"_s.arg(
                              r.livre.left(40), r.chapitre.left(20), sent[0].left(160)));
    }
    RecordingWebView::addresses().clear();
    w.mnuAudioHebrew_Click();
    if (w.lectureEnCours || !RecordingWebView::addresses().isEmpty())
        fail(kTarget, u"a second click on the recording did not stop it"_s);
}

// The commands that take the main window's reference: the critical apparatus's address, the
// word-pictures window, the parallel pages, the interlinear windows, the chapter's recording.
void checkReferenceCommands(const QuietRun& run, const Typed& t, int variant) {
    FrmBible& w = *frmBible;
    const bool audio = variant % 8 == 5 || variant % 8 == 6;
    static const char16_t* const kInterlinear[] = {u"Vulgate", u"LXX", u"BHS/LXX", u"LSG"};
    const QString version = variant % 8 == 7   ? QString::fromUtf16(kInterlinear[(variant / 8) % 4])
                            : variant % 8 == 5 ? u"BHS"_s
                                               : u"LSG"_s;
    w.cboversion->setText(version);
    const Reference r = typeReference(t, 0);
    RecordingWebView::addresses().clear();
    const int messages = run.quietDialogs.shown;
    if (audio) {
        checkAudio(run, r, variant % 8 == 5);
        return;
    }
    switch (variant % 8) {
        case 0: {
            w.mnuApparatCritique_Click();
            const QStringList sent = RecordingWebView::addresses();
            if (sent.size() != 1) {
                fail(kTarget,
                     u"the apparatus of \"%1\": %2 addresses sent"_s.arg(r.livre.left(40)).arg(sent.size()));
                return;
            }
            const QUrl url(sent[0]);
            const QUrlQuery query(url);
            const QString book = query.queryItemValue(u"rif1"_s, QUrl::FullyDecoded);
            const QString passage = query.queryItemValue(u"rif2"_s, QUrl::FullyDecoded);
            const bool numbered = !book.isEmpty() && book.size() <= 2 &&
                                  std::all_of(book.begin(), book.end(), [](QChar c) { return c.isDigit(); });
            if (!onHostAndPath(sent[0], web_hosts::kItalianBibleText, u"/greco/index.php"_s) ||
                query.queryItems().size() != 2 || numbered != newTestament(r.livre) ||
                passage != r.chapitre + u':' + r.verset)
                fail(kTarget,
                     u"the apparatus of \"%1\" %2:%3 went to %4"_s.arg(r.livre.left(40), r.chapitre.left(20),
                                                                       r.verset.left(20), sent[0].left(160)));
            return;
        }
        case 1:
        case 2: {
            variant % 8 == 1 ? w.mnuRWP_Click() : w.mnuRWPCont_Click();
            expectEqual(u"the word-pictures book"_s, frmRWP->cbolivre->Text(), r.livre);
            expectEqual(u"the word-pictures chapter"_s, frmRWP->txtChapitre->Text(), r.chapitre);
            expectEqual(u"the word-pictures verse"_s, frmRWP->txtVerset->Text(), r.verset);
            return;
        }
        case 3: {
            w.mnuTG_Click();
            w.Show();
            expectEqual(u"the parallel pages' book"_s, frmConcord->cbolivre->Text(), r.livre);
            expectEqual(u"the parallel pages' chapter"_s, frmConcord->txtChapitre->Text(), r.chapitre);
            expectEqual(u"the parallel pages' verse"_s, frmConcord->txtVerset->Text(), r.verset);
            const QStringList sent = RecordingWebView::addresses();
            if (!sent.contains(installPath(u"\\modules\\TC\\accueil.htm"_s)))
                fail(kTarget, u"the parallel pages did not open their start page"_s);
            return;
        }
        default: {
            frmInterlineaire.Unload();
            frmBHSLXX.Unload();
            w.mnuBHSLXX_Click();
            if (newTestament(r.livre)) {
                expectMessages(run, messages, 1, u"BHS/LXX for the New Testament book "_s + r.livre);
                if (frmInterlineaire.exists() || frmBHSLXX.exists())
                    fail(kTarget, u"BHS/LXX for \"%1\" opened a window"_s.arg(r.livre));
            } else if (!frmInterlineaire.exists()) {
                fail(kTarget, u"BHS/LXX for \"%1\" opened no interlinear window"_s.arg(r.livre.left(40)));
            }
            frmInterlineaire.Unload();
            return;
        }
    }
}

// The apparatus window: its book, chapter and verse typed, then a manuscript's abbreviation, then
// the link to the list of manuscripts.
void checkApparatusWindow(const Typed& t) {
    frmApparat.Unload();
    FrmApparat& a = *frmApparat;
    RecordingWebView::addresses().clear();
    a.cbolivre->setText(t.line(0));
    a.txtChapitre->setText(t.line(1));
    a.txtVerset->setText(t.line(2));
    const QString shown = installPath(QString::fromUtf16(kShownPage));
    for (const QString& sent : RecordingWebView::addresses())
        if (sent != shown)
            fail(kTarget,
                 u"the apparatus window of \"%1\" went to %2"_s.arg(t.line(0).left(40), sent.left(120)));

    a.txtPapyrus->setText(t.line(3));
    a.Command2_Click();
    expectEqual(u"the manuscript asked for"_s, frmNTPapyri->cboChoix->Text(), blanksTrimmed(t.line(3)));

    RecordingWebView::addresses().clear();
    a.Label2_Click();
    const QStringList sent = RecordingWebView::addresses();
    if (sent.size() != 1 ||
        !onHostAndPath(sent[0], web_hosts::kItalianBibleText, u"/greco/manoscritti.php"_s))
        fail(kTarget, u"the list of manuscripts: %1 addresses sent"_s.arg(sent.size()));
    frmApparat.Unload();
}

// The commands of the selection: the word search and the concordances. Each window gets the
// selection (trimmed where the command trims it) and the corpus the command names.
void checkSelectionCommands(const QuietRun& run, const Typed& t, int variant) {
    FrmBible& w = *frmBible;
    static const char16_t* const kVersions[] = {u"LSG", u"Darby", u"NA27", u"LXX", u"WH+", u"Crampon"};
    const QString version = QString::fromUtf16(kVersions[(variant / 6) % 6]);
    w.cboversion->setText(version);
    const QString selection = selectAll(t.lines.join(u' '));
    const QString trimmed = blanksTrimmed(selection);
    const int messages = run.quietDialogs.shown;
    // The words and the corpus a window was given.
    const auto expectSearch = [](const QString& what, const TextBox* words, const ComboBox* corpus,
                                 const QString& expectedWords, const QString& expectedCorpus) {
        expectEqual(what, words->Text(), expectedWords);
        expectEqual(what + u"'s corpus"_s, corpus->Text(), expectedCorpus);
    };
    const auto concordance = [&](const QString& what, const QString& corpus) {
        expectSearch(what, frmConcord->txtMots, frmConcord->cboChoix, trimmed, corpus);
    };
    switch (variant % 6) {
        case 0:
            w.mnuRM_LSG_Click();
            if (!selection.isEmpty())
                expectSearch(u"the LSG search"_s, frmRecherche->txtMots, frmRecherche->cboversion, selection,
                             u"LSG"_s);
            return;
        case 1:
            w.mnuRM_NA27_Click();
            expectSearch(u"the NA27 search"_s, frmRecherche->txtMots, frmRecherche->cboversion, trimmed,
                         u"NA27"_s);
            return;
        case 2:
            w.mnuFrTamoGraphê_Click();
            if (trimmed.isEmpty())
                expectMessages(run, messages, 1, u"an empty concordance search"_s);
            else if (version == u"LSG")
                concordance(u"the LSG concordance"_s, version);
            else if (version == u"Darby")
                expectSearch(u"the Darby concordance"_s, frmTamoGraphe->txtRecherche,
                             frmTamoGraphe->cboversion, trimmed, version);
            return;
        case 3:
            w.mnuFormeExacte_Click();
            if (version == u"NA27" || version == u"LXX")
                concordance(u"the exact form"_s, version);
            else
                expectEqual(u"the exact form"_s, frmTamoGraphe->txtRecherche->Text(), trimmed);
            return;
        case 4:
            w.mnuVulTG_Click();
            concordance(u"the Latin concordance"_s, u"Vulgate"_s);
            return;
        default:
            w.mnuConcordBHS_Click();
            concordance(u"the Hebrew concordance"_s, u"BHS"_s);
            return;
    }
}

// A press on the passage box: the captions that name the passage name it as the boxes hold it,
// the one that names the selection quotes it whole; a right press shows at most one menu, a left
// press none.
void checkContextMenu(const Typed& t, int variant) {
    FrmBible& w = *frmBible;
    static const char16_t* const kVersions[] = {u"NA27",    u"WH+",          u"LXX",   u"KJV",
                                                u"Vulgate", u"LSG & Strong", u"BHS",   u"LSG",
                                                u"Darby",   u"Crampon",      u"APF-F", u"Homère"};
    const int choice = (variant / 2) % 13;
    w.cboversion->setText(choice < 12 ? QString::fromUtf16(kVersions[choice]) : t.line(4));
    const Reference r = typeReference(t, 0);
    const QString selection = selectAll(t.line(3));
    QStringList shown;
    w.showContextMenu = [&shown](MenuItem& menu) { shown << menu.name(); };
    w.txtPassage_MouseDown(variant % 2 ? 2 : 1, 0, 0, 0);
    w.showContextMenu = {};
    const QString reference = r.livre + u' ' + r.chapitre + u':' + r.verset;
    expectEqual(u"the word-pictures item"_s, w.menuItem(u"mnuRWPCont"_s)->Caption(),
                u"Robertson's Word Pictures [RWP] : "_s + reference);
    const QString interlinear = w.menuItem(u"mnuVerseKestrin"_s)->Caption();
    if (interlinear != reference + u" interlinéaire grec/français"_s &&
        interlinear != reference + u" interlinéaire hébreu/français"_s)
        fail(kTarget,
             u"the interlinear item is \"%1\" for %2"_s.arg(interlinear.left(80), reference.left(80)));
    if (!selection.isEmpty())
        expectEqual(u"the search item"_s, w.menuItem(u"mnuRM_LSG"_s)->Caption(),
                    u"Effectuer une recherche multicritères sur \""_s + selection + u"\"..."_s);
    if (shown.size() > (variant % 2 ? 1 : 0)) fail(kTarget, u"a press showed %1 menus"_s.arg(shown.size()));
}

// The book box's list for a version: the box holds nothing or one of its books, and no book is empty.
void checkBookList(const Typed& t) {
    FrmBible& w = *frmBible;
    w.cboversion->setText(t.line(0));
    w.cbolivre->setText(t.line(1));
    w.cboLivre_GotFocus();
    QStringList books;
    for (int i = 0; i < w.cbolivre->ListCount(); ++i) books << w.cbolivre->List(i);
    if (books.contains(QString()))
        fail(kTarget, u"the books of \"%1\" hold an empty one"_s.arg(t.line(0).left(40)));
    const QString book = w.cbolivre->Text();
    if (book != t.line(1) && !book.isEmpty() && !books.contains(book))
        fail(kTarget, u"the book box of \"%1\" holds \"%2\", none of its books"_s.arg(t.line(0).left(40),
                                                                                      book.left(40)));
}

// The grammar window: the categories of a typed analysis, and a click on each grammar of each.
// A grammar opens a book of the list at a page, or sends an address of the classical library.
void checkGrammar(const Typed& t, int variant) {
    frmGrammaire.Unload();
    frmPDF.Unload();
    FrmGrammaire& g = *frmGrammaire;
    const QString analysis = t.lines.join(u' ');
    g.txtAnalyse->setText(analysis);
    g.chkExact->setValue(variant % 2 != 0);
    g.btnGo_Click();
    QStringList categories;
    for (int i = 0; i < g.List1->ListCount(); ++i) categories << g.List1->List(i);
    if (variant % 2) {
        if (categories != QStringList{g.txtAnalyse->Text()})
            fail(kTarget, u"the exact expression \"%1\" gave %2 categories"_s.arg(analysis.left(40))
                              .arg(categories.size()));
    } else {
        for (const QString& c : categories)
            if (c.size() < 2 || c.contains(QRegularExpression(u"[123()\\[\\]]"_s)))
                fail(kTarget, u"\"%1\" gave the category \"%2\""_s.arg(analysis.left(40), c.left(40)));
    }
    QSet<QString> pdfs;
    for (const GrammarBook& book : grammarBooks())
        if (!book.pdf.isEmpty()) pdfs << installPath(book.pdf);
    RecordingWebView::addresses().clear();
    RecordingPdfView::files().clear();
    for (int i = 0; i < std::min<int>(3, g.List1->ListCount()); ++i) {
        g.List1->setListIndex(i);
        for (int j = 0; j < g.lstGrammaires->ListCount(); ++j) g.lstGrammaires->setListIndex(j);
    }
    for (const QString& sent : RecordingWebView::addresses()) {
        const QString path = QUrl(sent).path(QUrl::FullyDecoded);
        if (!onHostAndPath(sent, web_hosts::kClassicalTextsLibrary, path) ||
            (path != u"/hopper/text.jsp" && path != u"/cgi-bin/ptext"))
            fail(kTarget, u"\"%1\": a grammar went to %2"_s.arg(analysis.left(40), sent.left(120)));
    }
    for (const QString& file : RecordingPdfView::files())
        if (!pdfs.contains(file))
            fail(kTarget, u"\"%1\": a grammar opened %2"_s.arg(analysis.left(40), file.left(120)));
    frmGrammaire.Unload();
}

// The Greek/French lexicon window. Greek: the gloss of the first line of the lexicon whose
// headword in lower case is the word with its "c" as "x" ("~" shown as ",", "*" as ";"), or
// "???". French: the headword of an entry whose gloss is the word regardless of case, or "***".
void checkLexicon(const QuietRun& run, const ScratchInstall& install, const Typed& t, int variant) {
    frmGF.Unload();
    FrmGF& f = *frmGF;
    const bool grec = variant % 2 == 0;
    (grec ? f.optGrec : f.optfra)->setValue(true);
    const QString word = t.line(0);
    f.Text1->setText(word);
    const int messages = run.quietDialogs.shown;
    f.Command1_Click();
    const QString result = f.txtResult->Text();
    if (word.isEmpty()) {
        expectMessages(run, messages, 1, u"no word to define"_s);
        expectEqual(u"the answer to no word"_s, result, QString());
        return;
    }
    const QByteArray lexicon = install.read(u"/tools/lexiquegr.txt"_s);
    if (grec) {
        const QString key = QString(word).replace(u'c', u'x');
        QString expected = u"???"_s;
        for (const QByteArray& line : plainLines(lexicon)) {
            const QString text = cp1252::decode(line);
            const qsizetype comma = text.indexOf(u',');
            if (comma < 0 || text.left(comma).toLower() != key) continue;
            expected = text.mid(comma + 1).replace(u'~', u',').replace(u'*', u';');
            break;
        }
        expectEqual(u"the gloss of \""_s + word.left(30) + u'"', result, expected);
        return;
    }
    if (result == u"***") return;
    const QList<QByteArray> fields = plainFields(lexicon);
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2)
        if (cp1252::decode(fields[i]) == result &&
            cp1252::decode(fields[i + 1]).compare(word, Qt::CaseInsensitive) == 0)
            return;
    fail(kTarget, u"the French word \"%1\" gave \"%2\", no headword of its gloss"_s.arg(word.left(30),
                                                                                        result.left(30)));
}

// Capitals as the program writes them: only the letters of Windows-1252 whose capital is one too.
QString capitals(const QString& s) {
    const auto in1252 = [](QChar c) { return cp1252::decode(cp1252::encode(QString(c))) == QString(c); };
    QString out = s;
    for (QChar& c : out)
        if (in1252(c) && in1252(c.toUpper())) c = c.toUpper();
    return out;
}

// The encyclopedias: a typed word finds its article, or the answer that names the word (in
// capitals) and the letter to browse at.
void checkEncyclopedia(const Typed& t, int variant) {
    frmFBD.Unload();
    frmISBE.Unload();
    FrmEncyclopedia& e = variant % 2 ? static_cast<FrmEncyclopedia&>(*frmISBE) : *frmFBD;
    e.cboListe->setText(kArticleListPlaceholder);
    e.txtMot->setText(t.line(0));
    e.btnGo_Click();
    const QString word = QString(t.line(0)).replace(u'’', u'\'');
    const QString result = e.txtResultat->Text();
    if (word.isEmpty()) {
        expectEqual(u"the article of no word"_s, result, QString());
    } else if (result.startsWith(u"Il n'y pas d'articles pour")) {
        const QString initial = capitals(word.left(1));
        expectEqual(
            u"the answer to \""_s + word.left(30) + u'"', result,
            u"Il n'y pas d'articles pour \""_s + capitals(word) +
                u"\".\r\n\r\nCliquez sur la Liste déroulante pour parcourir l'Encyclopédie à la lettre "_s +
                initial);
    } else if (result.isEmpty()) {
        fail(kTarget, u"\"%1\": neither an article nor the answer that there is none"_s.arg(word.left(30)));
    }
    expectEqual(u"the encyclopedia's word box"_s, e.txtMot->Text(), t.line(0));
    frmFBD.Unload();
    frmISBE.Unload();
}

// The files below the folder.
QSet<QString> installedFiles(const QString& root) {
    QSet<QString> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next().mid(root.size());
    return files;
}

// The commands write their pages and work files under fixed names: ASCII letters and digits, in
// the install folder's own folders. A name holding anything else came from what was typed.
bool generatedName(const QString& relative) {
    static const QRegularExpression name(u"^(/[A-Za-z0-9_]+)+(\\.(txt|htm|html))?$"_s);
    return name.match(relative).hasMatch();
}

}  // namespace

int fuzzOne(const uint8_t* data, size_t size) {
    static ScratchInstall install;
    if (size < 1 || !install.isValid()) return 0;
    Typed t;
    for (const QByteArray& line :
         QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)).split('\n'))
        t.lines << QString::fromUtf8(QByteArray(line).replace('\r', ""));
    const QSet<QString> before = installedFiles(install.path());
    {
        QuietRun run(install.path());
        RecordedWebViews views;
        setPdfViewFactory([](QWidget* parent) { return new RecordingPdfView(parent); });
        // The browser's box emptied, so that an address sent again is sent.
        frmBrowser->cboAddress->setText(QString());
        RecordingWebView::addresses().clear();
        const int variant = data[0] >> 3;
        switch (data[0] & 7) {
            case 0:
                checkReferenceCommands(run, t, variant);
                break;
            case 1:
                checkApparatusWindow(t);
                break;
            case 2:
                checkSelectionCommands(run, t, variant);
                break;
            case 3:
                checkContextMenu(t, variant);
                break;
            case 4:
                checkBookList(t);
                break;
            case 5:
                checkGrammar(t, variant);
                break;
            case 6:
                checkLexicon(run, install, t, variant);
                break;
            default:
                checkEncyclopedia(t, variant);
                break;
        }
        frmPDF.Unload();
        setPdfViewFactory({});
    }
    for (const QString& file : installedFiles(install.path()))
        if (!before.contains(file) && !generatedName(file))
            fail(kTarget, u"a new file %1"_s.arg(file.left(120)));
    return 0;
}

}  // namespace kestrin::fuzz::windows
