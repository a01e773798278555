#include "app/frm_bible.h"
#include "common/file_error.h"
#include "common/html_page.h"
#include "common/word_cleaning.h"
#include "concordance/ancient_lemmatisers.h"
#include "concordance/fct_lire_wtt.h"
#include "concordance/frm_concord.h"
#include "concordance/greek_lemmatisers.h"
#include "concordance/parallel_version_pages.h"
#include "morphology_greek/frm_analyse_morphologique.h"
#include "readers/tagged_greek.h"

using namespace Qt::StringLiterals;

// The ancient-language and study pages. Several lemmatisers read the channel files that the main
// window's load of a version has just written, so every step runs in the order of the page, each
// under its own guard: a step that fails leaves its row with its label and markup and no text.
namespace kestrin {
namespace {

// "<font size='n' face="f">", or with color='black' straight after the closing quote.
QString fontOpening(int size, const QString& face) {
    return u"<font size='"_s + QString::number(size) + u"' face=\""_s + face + u"\">"_s;
}
QString blackFontOpening(int size, const QString& face) {
    return u"<font size='"_s + QString::number(size) + u"' face=\""_s + face + u"\"color='black'>"_s;
}

// The passage of the page, handed by reference to the procedures that take it.
struct Passage {
    QString livre;
    QString chapitre;
    QString verset;
};

bool newTestament(const QString& livre) {
    QString copy = livre;
    fctVerseKestrinFr(copy);
    return copy == u"nt"_s;
}

void step(const std::function<void()>& actions) { runStep(actions); }

// The hover text an in-out lemmatiser makes of `text`. Only its result goes into the page: when it
// fails, the caller keeps the empty text it started with, never the unescaped input.
QString lemmatised(void (*lemmatiser)(QString&), const QString& text) {
    QString t = text;
    lemmatiser(t);
    return t;
}

void loadVersion(const QString& version) {
    FrmBible& bible = *frmBible;
    bible.cboversion->setText(version);
    bible.btnGo_Click();
}

// Book, chapter and verse boxes of the main window, in this order.
void setMainPassage(const Passage& p) {
    FrmBible& bible = *frmBible;
    bible.cbolivre->setText(p.livre);
    bible.txtChapitre->setText(p.chapitre);
    bible.txtVerset->setText(p.verset);
}

// What the passage box holds now, escaped for the page.
QString box() { return html::text(frmBible->txtPassage->Text()); }

// A Greek verse of the pages after its label. A verse may start with a breathing, which the
// coding's font draws over the glyph before it: a no-break space in the verse's font holds it, so
// that it is not drawn over the label's "]".
QString greekVerse() { return u"&nbsp;"_s + box(); }

// The TM row of both pages. The reader leaves the box as it is when tm.txt lacks the verse: the box
// is emptied first, so that the row then shows no text rather than the version loaded before.
QString tmRow(const Passage& p) {
    step([] { frmBible->txtPassage->setText(QString()); });
    step([&] { fctLireWTT(p.livre, p.chapitre, p.verset); });
    return u"<p align='right'>[<a title='Texte massorétique' href='#'>TM</a>]</font> "_s +
           fontOpening(5, u"Bwhebb"_s) + box() + u"</font></p>"_s;
}

// The WH row of both pages: "W/H & Strong" loaded on the passage, then its lemmatiser.
QString whRow(const Passage& p) {
    QString items;
    step([&] {
        frmBible->cboversion->setText(u"W/H & Strong"_s);
        setMainPassage(p);
        frmBible->btnGo_Click();
    });
    step([&] { fctLemmatiserWHP(p.livre, p.chapitre, p.verset, items); });
    return u"[<a href='#' title='Westcott-Hort, 1881. Avec numéros Strong.'>WH</a>]</font> "_s +
           blackFontOpening(4, u"OLBGRK"_s) + items + u"</font><br>"_s;
}

// NA27 loaded on the passage; the row's text is taken by the caller.
void loadNA27(const Passage& p) {
    step([&] {
        frmBible->cboversion->setText(u"NA27"_s);
        setMainPassage(p);
        frmBible->btnGo_Click();
    });
}

// The Greek lemmatisers use the morphology window, loaded and minimised before each of them; each
// unloads it when it is done.
void greekLemmatiser(void (*lemmatiser)(QString&)) {
    step([] {
        frmAnalyseMorphologique.get();
        frmAnalyseMorphologique->setWindowState(Qt::WindowMinimized);
    });
    step([&] {
        QString unused;
        lemmatiser(unused);
    });
}

QString ancientLanguagePage(const QString& livre, const QString& chapitre, const QString& verset) {
    using namespace parallel_page;
    Passage p{livre, chapitre, verset};
    QString page = lookUpScriptElement() + linkStyleBlock() + QString::fromUtf16(kBodyFont);
    const bool nt = newTestament(p.livre);
    if (!nt) {
        QString items;
        step([] { loadVersion(u"BHS+"_s); });
        step([&] { fctLemmatiserBHSP(p.livre, p.chapitre, p.verset, items); });
        page +=
            u"<p align='right'>[<a title='Biblia Hebraica Stuttgartensia avec N°Strong'>BHS+</a>]</font> "_s +
            fontOpening(4, u"OLBHEB"_s) + items + u"</font></p>"_s;

        page += tmRow(p);

        QString analytic, hover;
        step([&] {
            setMainPassage(p);
            frmBible->cboversion->setText(u"LXX"_s);
        });
        step([&] {
            // The reader appends a blank to the verse it is given.
            QString l = p.livre, c = p.chapitre, v = p.verset;
            fctAnalyticLXX(l, c, v, analytic);
        });
        step([&] { hover = lemmatised(fctLemmatiserLXX2, analytic); });
        step([] { frmBible->btnGo_Click(); });
        page += u"[LXX+] "_s + fontOpening(3, u"Bwgrkn"_s) + hover + u"</font><br></a>"_s;

        page += u"<br>[LXX] "_s + fontOpening(4, u"Bwgrkn"_s) + greekVerse() + u"</font><br>"_s;
    } else {
        loadNA27(p);
        page += u"[<a title='Nestle-Aland, 27e éd.'>NA27</a>]</font> "_s + blackFontOpening(4, u"Bwgrkn"_s) +
                greekVerse() + u"</font><br>"_s;
    }
    page += u"<br>"_s;
    if (nt) page += whRow(p);
    step([] { loadVersion(u"Vulgate"_s); });
    page += u"<br>[<a title='Vulgate'>Vulgate</a>]</font> "_s + box();
    step([] { loadVersion(u"NBS"_s); });
    page += u"<br><br>[<a title='Nouvelle Bible Segond'>NBS</a>]</font> "_s + box();
    return page + u"</font>"_s;
}

QString studyPage(const QString& livre, const QString& chapitre, const QString& verset) {
    using namespace parallel_page;
    Passage p{livre, chapitre, verset};
    QString page = lookUpScriptElement() + linkStyleBlock();
    const bool nt = newTestament(p.livre);
    if (!nt) {
        step([] { loadVersion(u"BHS"_s); });
        page +=
            u"<p align='right'>[<a title='Biblia Hebraica Stuttgartensia' href='txt.htm'>BHS</a>]</font> "_s +
            fontOpening(5, u"Bwhebb"_s) + box() + u"</font></p>"_s;
        step([&] { fctLemmatiserBHS(p.livre, p.chapitre, p.verset); });

        QString items;
        step([] { loadVersion(u"BHS+"_s); });
        step([&] { fctLemmatiserBHSP(p.livre, p.chapitre, p.verset, items); });
        page +=
            u"<p align='right'>[<a title='Biblia Hebraica Stuttgartensia avec N°Strong' "
            u"href='bhsp.htm'>BHS+</a>]</font> "_s +
            fontOpening(4, u"OLBHEB"_s) + items + u"</font></p>"_s;

        page += tmRow(p);

        QString parallel;
        step([&] { fctLemmatiserBHSLXX(p.livre, p.chapitre, p.verset, parallel); });
        page += u"<p align='right'>[<a title='BHS / LXX. Survolez un mot' href='bhslxx.htm'>BHS/LXX</a>]"_s +
                parallel + u"</p>"_s;

        step([] { loadVersion(u"LXX"_s); });
        page += u"[<a title='LXX' href='lxx.htm'>LXX</a>] "_s + fontOpening(4, u"Bwgrkn"_s) + greekVerse() +
                u"</font>"_s;
        greekLemmatiser(fctLemmatiserLXX);
        page += u"<br>"_s;
    } else {
        loadNA27(p);
        page += u"[<a href='na27.htm' title='Nestle-Aland, 27e éd.'>NA27</a>]</font> "_s +
                blackFontOpening(4, u"Bwgrkn"_s) + greekVerse();
        greekLemmatiser(fctLemmatiserNA27);
        page += u"</font><br>"_s;
    }
    page += u"</font><br>"_s;
    if (nt) page += whRow(p);

    QString latin;
    step([] { loadVersion(u"Vulgate"_s); });
    step([&] { latin = lemmatised(fctLemmatiserVulgate, frmBible->txtPassage->Text()); });
    page += u"</font><br>[<a title='Vulgate'>Vulgate</a>]</font> "_s + latin;
    step([] { loadVersion(u"NBS"_s); });
    return page + u"<br><br>[<a title='Nouvelle Bible Segond'>NBS</a>]</font> "_s + box();
}

}  // namespace

void fctConcordLanguesAnciennes() {
    parallel_page::run(ancientLanguagePage);
    // The page has replaced the window's view while the main window was driven: draw it now.
    frmConcord->repaint();
}

void fctConcordEtude() { parallel_page::run(studyPage); }

}  // namespace kestrin
