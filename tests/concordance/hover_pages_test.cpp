// Hover pages, the Greek lemmatisers that write na27.htm and lxx.htm, and the lemma searches.
#include <stdexcept>

#include "app/frm_bible.h"
#include "concordance/greek_lemmatisers.h"
#include "concordance/hover_page.h"
#include "concordance/lemma_searches.h"
#include "morphology_greek/frm_analyse_morphologique.h"
#include "parallel_pages_support.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// Written out here rather than taken from hover::styleBlock, so a rule or line ending changed
// there shows as a difference. Nothing follows the closing style tag: the blank before the first
// item is added by the caller.
QString styleBlock(const char* top, const char* background) {
    return u"<style>\r\na.info {\r\nposition: relative;\r\ntext-decoration: none;\r\ncolor: black;\r\n"
           u"border-bottom: none;\r\n}\r\na.info span {\r\ndisplay: none;\r\n}\r\na.info:hover {\r\n"
           u"background: none; /* correction d'un bug IE */\r\nz-index: 500;\r\n}\r\na.info:hover span {\r\n"
           u"display: inline;\r\nposition: absolute;\r\ntop: "_s +
           QString::fromLatin1(top) + u";\r\nleft: 1em;\r\nmin-width: 16em;\r\nbackground: "_s +
           QString::fromLatin1(background) +
           u";\r\ntext-align: left;\r\ncolor: black;\r\npadding: 2px;\r\n}\r\n</style>"_s;
}

// Values go in exactly as given, so special characters must be passed already escaped. The three
// dots are literal text and follow the analysis whether or not it was cut.
QString na27Item(const QString& form, const QString& lemma, const QString& definition,
                 const QString& analysis) {
    return u"<a class='info' href='#'><font face = 'Bwgrkn' size ='4'>"_s + form +
           u"</font> <span><font face='Arial' size ='2'>Vient de : </font><font face='Bwgrkn'><strong>"_s +
           lemma + u"</strong></font><br><font face='Arial' size ='1'>Définition: <i>"_s + definition +
           u"</i><br>Analyse : "_s + analysis + u"...</font></span></a>"_s;
}

// Same markup as na27Item, except that the lemma is not in a strong element.
QString lxxItem(const QString& form, const QString& lemma, const QString& definition,
                const QString& analysis) {
    return u"<a class='info' href='#'><font face = 'Bwgrkn' size ='4'>"_s + form +
           u"</font> <span><font face='Arial' size ='2'>Vient de : </font><font face='Bwgrkn'>"_s + lemma +
           u"</font><br><font face='Arial' size ='1'>Définition: <i>"_s + definition +
           u"</i><br>Analyse : "_s + analysis + u"...</font></span></a>"_s;
}

TEST(HoverPage, ItemsRowsAndEscaping) {
    EXPECT_EQ(hover::styleBlock(u"3em"_s, u"#FFFFCE"_s), styleBlock("3em", "#FFFFCE"));
    // Twenty-six lines joined by CR LF give 25 breaks, as the block does not end with one.
    EXPECT_EQ(hover::styleBlock(u"2em"_s, u"#FFFFCC"_s).count(u"\r\n"_s), 25);

    // Values holding "<" and "&" are escaped; the literals are not.
    EXPECT_EQ(hover::classItem(hover::Layout::NA27, {u"a<b"_s, u"l&m"_s, u"d"_s, u"x"_s}),
              na27Item(u"a&lt;b"_s, u"l&amp;m"_s, u"d"_s, u"x"_s));
    // The order of the values depends on the layout. NA27 takes form, lemma, definition, analysis;
    // here the third value is the analysis and the fourth the definition. Swapping them still
    // compiles, as both are strings.
    EXPECT_EQ(
        hover::classItem(hover::Layout::BHS, {u"w"_s, u"s"_s, u"a"_s, u"d"_s}),
        u"<a class='info' href='#'><font face='Bwhebb' size='6'> w </font><span><font face='Arial' size ='1'>"
        u"Vient de : <font face = 'Bwhebb' size ='5'>s</font><br><font face='Arial' size='1'>Analyse : a"
        u"<br>Definition : d</font></span></a>"_s);
    EXPECT_EQ(hover::classItem(hover::Layout::BHSLXX, {u"h"_s, u"g"_s}),
              u"<a class='info' href='#'><font face='OLBHEB' size='4'> h </font><span><font face='Grenet' "
              u"size ='3'>g"
              u"</font></span></a>"_s);
    // The tooltip is escaped for the attribute: a "'" cannot end it.
    EXPECT_EQ(
        hover::titleItem(hover::TitleLayout::WHP, u"l'homme <b> & \"x\""_s, u"lo,goj"_s),
        u"<a href='#' title='l&#39;homme &lt;b> &amp; \"x\"'><font face= 'OLBGRK' size='4'>lo,goj </font>"_s);
    EXPECT_EQ(hover::titleItem(hover::TitleLayout::Vulgate, u"nom"_s, u"Deus"_s),
              u"<a href='#' title='nom'>Deus </a>"_s);
    EXPECT_EQ(hover::titleItem(hover::TitleLayout::BHSP, u"terre"_s, u"#rah"_s),
              u"<a href='#' title='terre'><font face= 'Bwhebb' size='5'>#rah </font>"_s);

    const QString s = u"S"_s;
    struct Case {
        QStringList items;
        hover::Direction direction;
        QString page;
    };
    // Left to right puts a blank before each item; right to left takes the items from last to
    // first and puts the blank after each, so 1, 2, 3 gives "S 1 2 3" or "S3 2 1 ". With no items
    // the style comes back alone, without a stray blank.
    const Case cases[] = {
        {{}, hover::Direction::LeftToRight, s},
        {{}, hover::Direction::RightToLeft, s},
        {{u"1"_s}, hover::Direction::LeftToRight, u"S 1"_s},
        {{u"1"_s}, hover::Direction::RightToLeft, u"S1 "_s},
        {{u"1"_s, u"2"_s, u"3"_s}, hover::Direction::LeftToRight, u"S 1 2 3"_s},
        {{u"1"_s, u"2"_s, u"3"_s}, hover::Direction::RightToLeft, u"S3 2 1 "_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hover::assemble(s, c.items, c.direction), c.page) << c.page.toStdString();
}

TEST(HoverPage, LexiconKeysFollowTheFifteenReplacementsInOrder) {
    // The order counts because some results are themselves inputs of another replacement. In
    // "qeo/j" the slash becomes "=", while in "le,gw" the comma becomes a slash: if the comma went
    // first, its slash would be caught too and the key would be "le=gw". In the same way a
    // backslash must become "|" before "." becomes a backslash, or "e." would end as "e|".
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"avmh,n", u"a)mh/n"}, {u"VAbraa,m", u")Abraa/m"},
        {u"le,gw", u"le/gw"},   {u"qeo/j", u"qeo=j"},
        {u"a\\", u"a|"},        {u"~a", u"(a"},
        {u"e.", u"e\\"},        {u"_o", u"(=o"},
        {u"+o", u")=o"},        {u"[o", u"(/o"},
        {u"]o", u"(\\o"},       {u";o", u")/o"},
        {u"'o", u")\\o"},       {u"-o", u")o"},
        {u"`o", u"(o"},
    };
    for (const auto& [lemma, key] : cases)
        EXPECT_EQ(lexiconKey(QString::fromUtf16(lemma)), QString::fromUtf16(key))
            << QString::fromUtf16(lemma).toStdString();
}

// The lemmatisers with the Greek analysis and lexicon stood in for: each code has its analysis,
// each key its definition; what they were asked is recorded.
class LemmatiserTest : public ParallelPagesTest {
protected:
    // The lambdas put into the shared seam capture this fixture and must not outlive it, which is
    // why TearDown puts the program's own connection back.
    void SetUp() override {
        ParallelPagesTest::SetUp();
        GreekAnalysis& seam = greekAnalysis();
        seam.analyse = [this](const QString& code) {
            codes << code;
            return analyses.value(code);
        };
        seam.definir = [this](QString& mot, QString& definition) {
            keys << mot;
            // The key is already recorded when this throws. None of the fifteen replacements
            // touches "broken", so the lemma itself serves as the failing key.
            if (mot == u"broken"_s) throw std::runtime_error("unreadable lexicon");
            definition = definitions.value(mot, u"Pas de définition disponible"_s);
            mot.replace(u'c', u'x');
        };
        seam.closeAnalysis = [this] { ++closed; };
    }
    void TearDown() override {
        greekAnalysis() = connectedGreekAnalysis();
        ParallelPagesTest::TearDown();
    }
    // The lemmatisers take no reference as argument: they read book, chapter and verse from these
    // boxes of the main window. Which text is read depends on the function called, not on the
    // version box.
    void verse(const QString& livre, const QString& chapitre, const QString& verset) {
        FrmBible& w = *frmBible;
        w.cboversion->setText(u"--"_s);
        w.cbolivre->setText(livre);
        w.txtChapitre->setText(chapitre);
        w.txtVerset->setText(verset);
    }
    QStringList codes, keys;
    int closed = 0;
    QHash<QString, QString> analyses;
    QHash<QString, QString> definitions;
};

TEST_F(LemmatiserTest, Na27PageOfAVerseWithADoubledWordAndAnAlphaLemma) {
    const QString hundred = QString(u"d"_s).repeated(100);
    // Verse 1:50 shares the start of its reference with 1:51, so a loose match would bring its
    // word into the page. The repeated "avmh.n" checks that equal words are not merged.
    corpus(
        u"modules/NA27/na27p.txt"_s,
        {u"Joh 1:50 avpekri,qh avpokri,nomai (v-aoi-3s)"_s,
         u"Joh 1:51 avmh.n avmh,n (x-heb) avmh.n avmh,n (x-heb) VAbraa.m VAbraa,m (n-pri) le,gw le,gw (v-pai-1s)"_s,
         u"Phm 1:1 Pau/loj Pau/loj (n-nsm)"_s});
    // These texts exercise the NA27 abbreviations: outer brackets go, "1ère" becomes "1",
    // "singulier" becomes "sg." and "(aoriste)" becomes "aor.". The verb's result has 49
    // characters and stays whole, whereas the LXX page cuts its analysis at 40.
    analyses = {{u"x-heb"_s, u"(mot hébreu)"_s},
                {u"n-pri"_s, u"(nom propre)"_s},
                {u"v-pai-1s"_s, u"verbe présent actif indicatif 1ère personne singulier (aoriste)"_s},
                {u"n-nsm"_s, u"nom nominatif masculin singulier"_s}};
    // The definition of 100 characters must be cut to 40. The key of "VAbraa,m" is left out, so
    // its item shows the default text.
    definitions = {{u"a)mh/n"_s, u"amen, en vérité"_s}, {u"le/gw"_s, hundred}};
    tree.write(u"tools/temp.txt"_s, "a scratch file of another procedure");
    verse(u"Jean"_s, u"1"_s, u"51"_s);
    QString html = u"old"_s;
    fctLemmatiserNA27(html);

    const QString amen = na27Item(u"avmh.n"_s, u"avmh,n"_s, u"amen, en vérité"_s, u"mot hébreu"_s);
    // The form and the lemma are treated differently: "VAbraa.m" is displayed as "a)braa.m", while
    // the lemma "VAbraa,m" keeps its spelling.
    const QString expected =
        styleBlock("2em", "#FFFFCE") + u' ' + amen + u' ' + amen + u' ' +
        na27Item(u"a)braa.m"_s, u"VAbraa,m"_s, u"Pas de définition disponible"_s, u"nom propre"_s) + u' ' +
        na27Item(u"le,gw"_s, u"le,gw"_s, hundred.left(40),
                 u"verbe présent actif indicatif 1 personne sg. aor."_s);
    EXPECT_EQ(html, expected);
    // The file ends with a line break that the returned string does not have.
    EXPECT_EQ(writtenPage(u"modules/TC/na27.htm"_s), expected + u"\r\n"_s);
    // The earlier content is gone. The verse is split after each closing bracket, one word with
    // its lemma and code to a line; the blank between words stays at the head of the next line,
    // and an empty line ends the file.
    EXPECT_EQ(
        page(u"tools/temp.txt"_s),
        u"avmh.n avmh,n (x-heb)\r\n avmh.n avmh,n (x-heb)\r\n VAbraa.m VAbraa,m (n-pri)\r\n le,gw le,gw (v-pai-1s)\r\n\r\n"_s);
    // The doubled word is looked up twice: four words give four questions, in verse order.
    EXPECT_EQ(codes, (QStringList{u"x-heb"_s, u"x-heb"_s, u"n-pri"_s, u"v-pai-1s"_s}));
    EXPECT_EQ(keys, (QStringList{u"a)mh/n"_s, u"a)mh/n"_s, u")Abraa/m"_s, u"le/gw"_s}));
    EXPECT_EQ(closed, 1);

    // Rebuilding rewrites the page; Philémon takes its E3 code.
    verse(u"Philémon"_s, u"1"_s, u"1"_s);
    // The file still holds the first page here; comparing it whole shows that the new one replaces
    // it.
    fctLemmatiserNA27(html);
    EXPECT_EQ(writtenPage(u"modules/TC/na27.htm"_s),
              styleBlock("2em", "#FFFFCE") + u' ' +
                  na27Item(u"Pau/loj"_s, u"Pau/loj"_s, u"Pas de définition disponible"_s,
                           u"nom nominatif masc. sg."_s) +
                  u"\r\n"_s);
}

TEST_F(LemmatiserTest, LxxPageCutsTheAnalysisAndFailuresGiveEmptyValues) {
    // "zz" has no analysis and comes right after a word that has one, so a value carried over
    // would show.
    corpus(u"modules/LXX/lxx.txt"_s,
           {u"Gen 1:1 VEn VEn (prep) avrch/| avrch, (n-dsf) evpoi,hsen poie,w (v-aai-3s) "
            u"qeo.j qeo,j (zz) o` o` (t-nsm)"_s,
            u"Isa 1:1 o[rasij o[rasij (n-nsf)"_s});
    // Here "3ème personne" becomes "3 p.", where the NA27 page keeps the word "personne": each
    // page has its own abbreviations.
    analyses = {{u"prep"_s, u"préposition"_s},
                {u"n-dsf"_s, u"(nom commun) datif féminin singulier"_s},
                {u"v-aai-3s"_s, u"verbe aoriste actif indicatif 3ème personne singulier"_s},
                {u"t-nsm"_s, u"article nominatif masculin singulier"_s},
                {u"n-nsf"_s, u"nom nominatif féminin singulier"_s}};
    definitions = {{u")En"_s, u"dans"_s},
                   {u"a)rch/"_s, u"commencement"_s},
                   {u"poie/w"_s, u"faire"_s},
                   {u"qeo/j"_s, u"dieu"_s}};
    definitions.insert(u"o("_s, u"le, la"_s);
    verse(u"Genèse"_s, u"1"_s, u"1"_s);
    QString html;
    fctLemmatiserLXX(html);
    // ")E": the form starts with "e)"; an undecoded code gives an empty analysis, not the one before.
    const QString expected =
        styleBlock("2em", "#FFFFCC") + u' ' + lxxItem(u"e)n"_s, u"VEn"_s, u"dans"_s, u"préposition"_s) +
        u' ' + lxxItem(u"avrch/|"_s, u"avrch,"_s, u"commencement"_s, u"nom com. datif fém. sg."_s) + u' ' +
        lxxItem(u"evpoi,hsen"_s, u"poie,w"_s, u"faire"_s, u"verbe aoriste actif indicatif 3 p. sg."_s) +
        u' ' + lxxItem(u"qeo.j"_s, u"qeo,j"_s, u"dieu"_s, QString()) + u' ' +
        lxxItem(u"o`"_s, u"o`"_s, u"le, la"_s, u"article nominatif masc. sg."_s);
    EXPECT_EQ(html, expected);
    EXPECT_EQ(writtenPage(u"modules/TC/lxx.htm"_s), expected + u"\r\n"_s);

    // The analysis, once abbreviated, keeps at most 40 characters; an unreadable lexicon gives an
    // empty definition; "Isaïe" is a Septuagint name.
    corpus(u"modules/LXX/lxx.txt"_s, {u"Isa 1:1 o[rasij broken (n-nsf)"_s});
    verse(u"Isaïe"_s, u"1"_s, u"1"_s);
    // Abbreviating comes before cutting. The third text has 50 characters, 41 once "féminin" and
    // "singulier" are shortened, and loses its final "s"; cut first, it would stop at "du trois".
    const struct {
        const char16_t* analysis;
        const char16_t* shown;
    } lengths[] = {
        {u"nom nominatif féminin singulier du troisième typ",
         u"nom nominatif fém. sg. du troisième typ"},  // 39
        {u"nom nominatif féminin singulier du troisième type",
         u"nom nominatif fém. sg. du troisième type"},  // 40
        {u"nom nominatif féminin singulier du troisième types", u"nom nominatif fém. sg. du troisième type"},
        {u"nom nominatif féminin singulier du troisième type connu",
         u"nom nominatif fém. sg. du troisième type"},
    };
    for (const auto& c : lengths) {
        // The code stays the same while its analysis changes, so an answer kept from the previous
        // pass would fail.
        analyses[u"n-nsf"_s] = QString::fromUtf16(c.analysis);
        fctLemmatiserLXX(html);
        // The lexicon throws for this key, yet the item keeps its form, lemma and analysis.
        EXPECT_EQ(html, styleBlock("2em", "#FFFFCC") + u' ' +
                            lxxItem(u"o[rasij"_s, u"broken"_s, QString(), QString::fromUtf16(c.shown)))
            << QString::fromUtf16(c.analysis).toStdString();
    }

    // A verse the text lacks: the style block alone.
    verse(u"Genèse"_s, u"2"_s, u"1"_s);
    // html still holds the page of Isaiah; a verse that is not found must replace it, and the file
    // as well.
    fctLemmatiserLXX(html);
    EXPECT_EQ(html, styleBlock("2em", "#FFFFCC"));
    EXPECT_EQ(writtenPage(u"modules/TC/lxx.htm"_s), styleBlock("2em", "#FFFFCC") + u"\r\n"_s);
}

// With the program's own connection: the analysis comes from the code decoder, the definition
// from the Greek lexicon, and the analysis window is unloaded once the page is built.
TEST_F(LemmatiserTest, TheProgramsConnectionAnalysesAndDefinesEachWord) {
    greekAnalysis() = connectedGreekAnalysis();
    corpus(u"modules/NA27/na27p.txt"_s, {u"Joh 1:1 VEn evn (pd) lo,goj lo,goj (nnmsc)"_s});
    // The lexicon has the key with a slash, so the verse's "lo,goj" reaches it through the
    // replacement of the comma.
    corpus(u"tools/lexiquegr.txt"_s, {u"lo/goj,parole"_s});
    verse(u"Jean"_s, u"1"_s, u"1"_s);
    QString html;
    fctLemmatiserNA27(html);
    EXPECT_TRUE(html.contains(u"Analyse : nom nominatif masc. sg. nom commun"_s)) << html.toStdString();
    EXPECT_TRUE(html.contains(u"parole"_s)) << html.toStdString();
    EXPECT_FALSE(frmAnalyseMorphologique.exists());
    // A code the decoder does not know gives an empty analysis, not the previous word's.
    EXPECT_EQ(greekAnalysis().analyse(u"nnmsc"_s).isEmpty(), false);
    EXPECT_TRUE(greekAnalysis().analyse(u"zzz"_s).isEmpty());
}

using LemmaSearchTest = ParallelPagesTest;

TEST_F(LemmaSearchTest, ListsTheVersesOfTheLemmaOfTheSelectedForm) {
    // The selected form is looked up here, for NA27 and LXX alike, to get the lemma then searched
    // in the version's own text. Line order matters: "le,gwn" stands before "le,gw", so a
    // selection without its closing blank stops at the longer form.
    corpus(u"modules/WHpars/morphwh.txt"_s,
           {u"le,gwn le,gwn (n-nsm)"_s, u"le,gw le,gw (v-pai-1s)"_s, u"solitary"_s});
    // Verse 1:4 has an unrelated lemma: a search with an empty one, which would match any line,
    // would list it.
    corpus(u"modules/NA27/na27p.txt"_s,
           {u"Joh 1:1 le,gw le,gw (v-pai-1s) le,gw le,gw (v-pai-1s)"_s, u"Joh 1:2 le,gwn le,gwn (n-nsm)"_s,
            u"Joh 1:3 ei=pen ble,gw (v-aai-3s)"_s, u"Joh 1:4 o` o` (t-nsm)"_s});
    corpus(u"modules/LXX/lxx.txt"_s, {u"Gen 1:3 le,gw le,gw (v-pai-1s)"_s});
    FrmBible& bible = *frmBible;
    FrmTamoGraphe& w = *frmTamoGraphe;
    // The list starts hidden with a row in it, so the search has to empty it and show it.
    w.lstResultat->setVisible(false);
    w.lstResultat->AddItem(u"stale"_s);
    struct Case {
        const char16_t* version;
        const char16_t* selection;
        QStringList hits;
        const char16_t* label;
        const char16_t* versionAfter;
    };
    const Case cases[] = {
        // A prefix takes the lemma of the first longer form.
        {u"NA27", u"le,gw", {u"Joh 1:2 "_s}, u"1 passages trouvés.", u"NA27"},
        // A blank-ended selection matches the whole form; the verse with the lemma twice counts once,
        // and a longer lemma ending with the same letters is listed too.
        {u"NA27", u"le,gw ", {u"Joh 1:1 "_s, u"Joh 1:3 "_s}, u"2 passages trouvés.", u"NA27"},
        {u"LXX", u"le,gw ", {u"Gen 1:3 "_s}, u"1 passages trouvés.", u"LXX"},
        // No form, or a form without a lemma: no hit, not every verse.
        {u"NA27", u"xyz", {}, u"0 passages trouvés.", u"NA27"},
        {u"NA27", u"solitary", {}, u"0 passages trouvés.", u"NA27"},
    };
    // The window is kept from case to case, so each search must also drop the hits of the one
    // before.
    for (const Case& c : cases) {
        bible.cboversion->setText(QString::fromUtf16(c.version));
        // Text stands on both sides of the selection, so reading past either end gives a wrong
        // form.
        select(u"kai. "_s + QString::fromUtf16(c.selection) + u"x"_s, QString::fromUtf16(c.selection));
        bible.menuItem(u"mnuLemme"_s)->click();
        QStringList hits;
        for (int i = 0; i < w.lstResultat->ListCount(); ++i) hits << w.lstResultat->List(i);
        const std::string name = QString::fromUtf16(c.selection).toStdString();
        EXPECT_EQ(hits, c.hits) << name;
        EXPECT_EQ(w.lblResultat->Caption(), QString::fromUtf16(c.label)) << name;
        EXPECT_EQ(w.cboversion->Text(), QString::fromUtf16(c.versionAfter)) << name;
        EXPECT_FALSE(w.lstResultat->isHidden());
        EXPECT_TRUE(w.Text1->isHidden());
        EXPECT_TRUE(w.Visible());
    }
    // Other versions: nothing.
    w.lstResultat->Clear();
    bible.cboversion->setText(u"WH+"_s);
    bible.menuItem(u"mnuLemme"_s)->click();
    EXPECT_EQ(w.lstResultat->ListCount(), 0);
}

}  // namespace
}  // namespace kestrin::test
