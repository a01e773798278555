// Hover pages, the Greek lemmatisers that write na27.htm and lxx.htm, and the lemma searches.
#include <stdexcept>

#include "app/frm_bible.h"
#include "concordance/greek_lemmatisers.h"
#include "morphology_greek/frm_analyse_morphologique.h"
#include "concordance/hover_page.h"
#include "concordance/lemma_searches.h"
#include "parallel_pages_support.h"

namespace kestrin::test {
namespace {

QString styleBlock(const char* top, const char* background) {
    return u"<style>\r\na.info {\r\nposition: relative;\r\ntext-decoration: none;\r\ncolor: black;\r\n"
           u"border-bottom: none;\r\n}\r\na.info span {\r\ndisplay: none;\r\n}\r\na.info:hover {\r\n"
           u"background: none; /* correction d'un bug IE */\r\nz-index: 500;\r\n}\r\na.info:hover span {\r\n"
           u"display: inline;\r\nposition: absolute;\r\ntop: "_qs +
           QString::fromLatin1(top) + u";\r\nleft: 1em;\r\nbackground: "_qs +
           QString::fromLatin1(background) +
           u";\r\ntext-align: left;\r\ncolor: black;\r\npadding: 2px;\r\n}\r\n</style>"_qs;
}

QString na27Item(const QString& form, const QString& lemma, const QString& definition,
                 const QString& analysis) {
    return u"<a class='info' href='#'><font face = 'Bwgrkn' size ='4'>"_qs + form +
           u"</font> <span><font face='Arial' size ='2'>Vient de : </font><font face='Bwgrkn'><strong>"_qs +
           lemma + u"</strong></font><br><font face='Arial' size ='1'>Définition: <i>"_qs + definition +
           u"</i><br>Analyse : "_qs + analysis + u"...</font></span></a>"_qs;
}

QString lxxItem(const QString& form, const QString& lemma, const QString& definition,
                const QString& analysis) {
    return u"<a class='info' href='#'><font face = 'Bwgrkn' size ='4'>"_qs + form +
           u"</font> <span><font face='Arial' size ='2'>Vient de : </font><font face='Bwgrkn'>"_qs + lemma +
           u"</font><br><font face='Arial' size ='1'>Définition: <i>"_qs + definition +
           u"</i><br>Analyse : "_qs + analysis + u"...</font></span></a>"_qs;
}

TEST(HoverPage, ItemsRowsAndEscaping) {
    EXPECT_EQ(hover::styleBlock(u"3em"_qs, u"#FFFFCE"_qs), styleBlock("3em", "#FFFFCE"));
    EXPECT_EQ(hover::styleBlock(u"2em"_qs, u"#FFFFCC"_qs).count(u"\r\n"_qs), 24);

    // Values holding "<" and "&" are escaped; the literals are not.
    EXPECT_EQ(hover::classItem(hover::Layout::NA27, {u"a<b"_qs, u"l&m"_qs, u"d"_qs, u"x"_qs}),
              na27Item(u"a&lt;b"_qs, u"l&amp;m"_qs, u"d"_qs, u"x"_qs));
    EXPECT_EQ(
        hover::classItem(hover::Layout::BHS, {u"w"_qs, u"s"_qs, u"a"_qs, u"d"_qs}),
        u"<a class='info' href='#'><font face='Bwhebb' size='6'> w </font><span><font face='Arial' size ='1'>"
        u"Vient de : <font face = 'Bwhebb' size ='5'>s</font><br><font face='Arial' size='1'>Analyse : a"
        u"<br>Definition : d</font></span></a>"_qs);
    EXPECT_EQ(hover::classItem(hover::Layout::BHSLXX, {u"h"_qs, u"g"_qs}),
              u"<a class='info' href='#'><font face='OLBHEB' size='4'> h </font><span><font face='Grenet' "
              u"size ='3'>g"
              u"</font></span></a>"_qs);
    // The tooltip: "'" becomes a blank, then the attribute is escaped.
    EXPECT_EQ(
        hover::titleItem(hover::TitleLayout::WHP, u"l'homme <b> & \"x\""_qs, u"lo,goj"_qs),
        u"<a href='#' title='l homme &lt;b> &amp; \"x\"'><font face= 'OLBGRK' size='4'>lo,goj </font>"_qs);
    EXPECT_EQ(hover::titleItem(hover::TitleLayout::Vulgate, u"nom"_qs, u"Deus"_qs),
              u"<a href='#' title='nom'>Deus </a>"_qs);
    EXPECT_EQ(hover::titleItem(hover::TitleLayout::BHSP, u"terre"_qs, u"#rah"_qs),
              u"<a href='#' title='terre'><font face= 'Bwhebb' size='5'>#rah </font>"_qs);

    const QString s = u"S"_qs;
    struct Case {
        QStringList items;
        hover::Direction direction;
        QString page;
    };
    const Case cases[] = {
        {{}, hover::Direction::LeftToRight, s},
        {{}, hover::Direction::RightToLeft, s},
        {{u"1"_qs}, hover::Direction::LeftToRight, u"S 1"_qs},
        {{u"1"_qs}, hover::Direction::RightToLeft, u"S1 "_qs},
        {{u"1"_qs, u"2"_qs, u"3"_qs}, hover::Direction::LeftToRight, u"S 1 2 3"_qs},
        {{u"1"_qs, u"2"_qs, u"3"_qs}, hover::Direction::RightToLeft, u"S3 2 1 "_qs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hover::assemble(s, c.items, c.direction), c.page) << c.page.toStdString();
}

TEST(HoverPage, LexiconKeysFollowTheFifteenReplacementsInOrder) {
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
    void SetUp() override {
        ParallelPagesTest::SetUp();
        GreekAnalysis& seam = greekAnalysis();
        seam.analyse = [this](const QString& code) {
            codes << code;
            return analyses.value(code);
        };
        seam.definir = [this](QString& mot, QString& definition) {
            keys << mot;
            if (mot == u"broken"_qs) throw std::runtime_error("unreadable lexicon");
            definition = definitions.value(mot, u"Pas de définition disponible"_qs);
            mot.replace(u'c', u'x');
        };
        seam.closeAnalysis = [this] { ++closed; };
    }
    void TearDown() override {
        greekAnalysis() = connectedGreekAnalysis();
        ParallelPagesTest::TearDown();
    }
    void verse(const QString& livre, const QString& chapitre, const QString& verset) {
        FrmBible& w = *frmBible;
        w.cboversion->setText(u"--"_qs);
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
    const QString hundred = QString(u"d"_qs).repeated(100);
    corpus(
        u"modules/NA27/na27p.txt"_qs,
        {u"Joh 1:50 avpekri,qh avpokri,nomai (v-aoi-3s)"_qs,
         u"Joh 1:51 avmh.n avmh,n (x-heb) avmh.n avmh,n (x-heb) VAbraa.m VAbraa,m (n-pri) le,gw le,gw (v-pai-1s)"_qs,
         u"Phm 1:1 Pau/loj Pau/loj (n-nsm)"_qs});
    analyses = {{u"x-heb"_qs, u"(mot hébreu)"_qs},
                {u"n-pri"_qs, u"(nom propre)"_qs},
                {u"v-pai-1s"_qs, u"verbe présent actif indicatif 1ère personne singulier (aoriste)"_qs},
                {u"n-nsm"_qs, u"nom nominatif masculin singulier"_qs}};
    definitions = {{u"a)mh/n"_qs, u"amen, en vérité"_qs}, {u"le/gw"_qs, hundred}};
    tree.write(u"tools/temp.txt"_qs, "a scratch file of another procedure");
    verse(u"Jean"_qs, u"1"_qs, u"51"_qs);
    QString html = u"old"_qs;
    fctLemmatiserNA27(html);

    const QString amen = na27Item(u"avmh.n"_qs, u"avmh,n"_qs, u"amen, en vérité"_qs, u"mot hébreu"_qs);
    const QString expected =
        styleBlock("2em", "#FFFFCE") + u' ' + amen + u' ' + amen + u' ' +
        na27Item(u"a)braa.m"_qs, u"VAbraa,m"_qs, u"Pas de définition disponible"_qs, u"nom propre"_qs) +
        u' ' +
        na27Item(u"le,gw"_qs, u"le,gw"_qs, hundred.left(40),
                 u"verbe présent actif indicatif 1 personne sg. aor."_qs);
    EXPECT_EQ(html, expected);
    EXPECT_EQ(page(u"modules/TC/na27.htm"_qs), expected + u"\r\n"_qs);
    EXPECT_EQ(
        page(u"tools/temp.txt"_qs),
        u"avmh.n avmh,n (x-heb)\r\n avmh.n avmh,n (x-heb)\r\n VAbraa.m VAbraa,m (n-pri)\r\n le,gw le,gw (v-pai-1s)\r\n\r\n"_qs);
    EXPECT_EQ(codes, (QStringList{u"x-heb"_qs, u"x-heb"_qs, u"n-pri"_qs, u"v-pai-1s"_qs}));
    EXPECT_EQ(keys, (QStringList{u"a)mh/n"_qs, u"a)mh/n"_qs, u")Abraa/m"_qs, u"le/gw"_qs}));
    EXPECT_EQ(closed, 1);

    // Rebuilding rewrites the page; Philémon takes its E3 code.
    verse(u"Philémon"_qs, u"1"_qs, u"1"_qs);
    fctLemmatiserNA27(html);
    EXPECT_EQ(page(u"modules/TC/na27.htm"_qs),
              styleBlock("2em", "#FFFFCE") + u' ' +
                  na27Item(u"Pau/loj"_qs, u"Pau/loj"_qs, u"Pas de définition disponible"_qs,
                           u"nom nominatif masc. sg."_qs) +
                  u"\r\n"_qs);
}

TEST_F(LemmatiserTest, LxxPageCutsTheAnalysisAndFailuresGiveEmptyValues) {
    corpus(u"modules/LXX/lxx.txt"_qs,
           {u"Gen 1:1 VEn VEn (prep) avrch/| avrch, (n-dsf) evpoi,hsen poie,w (v-aai-3s) "
            u"qeo.j qeo,j (zz) o` o` (t-nsm)"_qs,
            u"Isa 1:1 o[rasij o[rasij (n-nsf)"_qs});
    analyses = {{u"prep"_qs, u"préposition"_qs},
                {u"n-dsf"_qs, u"(nom commun) datif féminin singulier"_qs},
                {u"v-aai-3s"_qs, u"verbe aoriste actif indicatif 3ème personne singulier"_qs},
                {u"t-nsm"_qs, u"article nominatif masculin singulier"_qs},
                {u"n-nsf"_qs, u"nom nominatif féminin singulier"_qs}};
    definitions = {{u")En"_qs, u"dans"_qs},
                   {u"a)rch/"_qs, u"commencement"_qs},
                   {u"poie/w"_qs, u"faire"_qs},
                   {u"qeo/j"_qs, u"dieu"_qs}};
    definitions.insert(u"o("_qs, u"le, la"_qs);
    verse(u"Genèse"_qs, u"1"_qs, u"1"_qs);
    QString html;
    fctLemmatiserLXX(html);
    // ")E": the form starts with "e)"; an undecoded code gives an empty analysis, not the one before.
    const QString expected =
        styleBlock("2em", "#FFFFCC") + u' ' + lxxItem(u"e)n"_qs, u"VEn"_qs, u"dans"_qs, u"préposition"_qs) +
        u' ' + lxxItem(u"avrch/|"_qs, u"avrch,"_qs, u"commencement"_qs, u"nom com. datif fém. sg."_qs) +
        u' ' +
        lxxItem(u"evpoi,hsen"_qs, u"poie,w"_qs, u"faire"_qs, u"verbe aoriste actif indicatif 3 p. sg."_qs) +
        u' ' + lxxItem(u"qeo.j"_qs, u"qeo,j"_qs, u"dieu"_qs, QString()) + u' ' +
        lxxItem(u"o`"_qs, u"o`"_qs, u"le, la"_qs, u"article nominatif masc. sg."_qs);
    EXPECT_EQ(html, expected);
    EXPECT_EQ(page(u"modules/TC/lxx.htm"_qs), expected + u"\r\n"_qs);
    EXPECT_EQ(u"verbe aoriste actif indicatif 3 p. sg."_qs.size(), 38);

    // An analysis over 40 characters is cut; an unreadable lexicon gives an empty definition;
    // "Isaïe" is a Septuagint name.
    analyses[u"n-nsf"_qs] = u"nom nominatif féminin singulier du troisième type connu"_qs;
    corpus(u"modules/LXX/lxx.txt"_qs, {u"Isa 1:1 o[rasij broken (n-nsf)"_qs});
    verse(u"Isaïe"_qs, u"1"_qs, u"1"_qs);
    fctLemmatiserLXX(html);
    EXPECT_EQ(html, styleBlock("2em", "#FFFFCC") + u' ' +
                        lxxItem(u"o[rasij"_qs, u"broken"_qs, QString(),
                                u"nom nominatif fém. sg. du troisième type"_qs));

    // A verse the text lacks: the style block alone.
    verse(u"Genèse"_qs, u"2"_qs, u"1"_qs);
    fctLemmatiserLXX(html);
    EXPECT_EQ(html, styleBlock("2em", "#FFFFCC"));
    EXPECT_EQ(page(u"modules/TC/lxx.htm"_qs), styleBlock("2em", "#FFFFCC") + u"\r\n"_qs);
}

// With the program's own connection: the analysis comes from the code decoder, the definition
// from the Greek lexicon, and the analysis window is unloaded once the page is built.
TEST_F(LemmatiserTest, TheProgramsConnectionAnalysesAndDefinesEachWord) {
    EXPECT_TRUE(greekAnalysisCallsAwaitingTheirTarget().isEmpty());
    greekAnalysis() = connectedGreekAnalysis();
    corpus(u"modules/NA27/na27p.txt"_qs, {u"Joh 1:1 VEn evn (pd) lo,goj lo,goj (nnmsc)"_qs});
    corpus(u"tools/lexiquegr.txt"_qs, {u"lo/goj,parole"_qs});
    verse(u"Jean"_qs, u"1"_qs, u"1"_qs);
    QString html;
    fctLemmatiserNA27(html);
    EXPECT_TRUE(html.contains(u"Analyse : nom nominatif masc. sg. nom commun"_qs)) << html.toStdString();
    EXPECT_TRUE(html.contains(u"parole"_qs)) << html.toStdString();
    EXPECT_FALSE(frmAnalyseMorphologique.exists());
    // A code the decoder does not know gives an empty analysis, not the previous word's.
    EXPECT_EQ(greekAnalysis().analyse(u"nnmsc"_qs).isEmpty(), false);
    EXPECT_TRUE(greekAnalysis().analyse(u"zzz"_qs).isEmpty());
}

using LemmaSearchTest = ParallelPagesTest;

TEST_F(LemmaSearchTest, ListsTheVersesOfTheLemmaOfTheSelectedForm) {
    corpus(u"modules/WHpars/morphwh.txt"_qs,
           {u"le,gwn le,gwn (n-nsm)"_qs, u"le,gw le,gw (v-pai-1s)"_qs, u"solitary"_qs});
    corpus(u"modules/NA27/na27p.txt"_qs,
           {u"Joh 1:1 le,gw le,gw (v-pai-1s) le,gw le,gw (v-pai-1s)"_qs, u"Joh 1:2 le,gwn le,gwn (n-nsm)"_qs,
            u"Joh 1:3 ei=pen ble,gw (v-aai-3s)"_qs, u"Joh 1:4 o` o` (t-nsm)"_qs});
    corpus(u"modules/LXX/lxx.txt"_qs, {u"Gen 1:3 le,gw le,gw (v-pai-1s)"_qs});
    FrmBible& bible = *frmBible;
    FrmTamoGraphe& w = *frmTamoGraphe;
    w.lstResultat->setVisible(false);
    w.lstResultat->AddItem(u"stale"_qs);
    struct Case {
        const char16_t* version;
        const char16_t* selection;
        QStringList hits;
        const char16_t* label;
        const char16_t* versionAfter;
    };
    const Case cases[] = {
        // A prefix takes the lemma of the first longer form.
        {u"NA27", u"le,gw", {u"Joh 1:2 "_qs}, u"1 passages trouvés.", u"NA27"},
        // A blank-ended selection matches the whole form; the verse with the lemma twice counts once,
        // and a longer lemma ending with the same letters is listed too.
        {u"NA27", u"le,gw ", {u"Joh 1:1 "_qs, u"Joh 1:3 "_qs}, u"2 passages trouvés.", u"NA27"},
        {u"LXX", u"le,gw ", {u"Gen 1:3 "_qs}, u"1 passages trouvés.", u"LXX"},
        // No form, or a form without a lemma: no hit, not every verse.
        {u"NA27", u"xyz", {}, u"0 passages trouvés.", u"NA27"},
        {u"NA27", u"solitary", {}, u"0 passages trouvés.", u"NA27"},
    };
    for (const Case& c : cases) {
        bible.cboversion->setText(QString::fromUtf16(c.version));
        select(u"kai. "_qs + QString::fromUtf16(c.selection) + u"x"_qs, QString::fromUtf16(c.selection));
        bible.menuItem(u"mnuLemme"_qs)->click();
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
    bible.cboversion->setText(u"WH+"_qs);
    bible.menuItem(u"mnuLemme"_qs)->click();
    EXPECT_EQ(w.lstResultat->ListCount(), 0);
}

}  // namespace
}  // namespace kestrin::test
