// The concordance window: its search and plain-text scan, the deferred search, hit navigation and
// the main window's items that open it.
#include <QFile>
#include <QSet>

#include "app/main_menu.h"
#include "common/book_tables.h"
#include "common/work_titles.h"
#include "concordance/hit_codes.h"
#include "concordance_test_support.h"
#include "library/frm_browser.h"
#include "support/drawn_text.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

using WindowTest = ConcordanceTest;

// Each record is a coded key and its text, "Gen-1-1-Au ...", and a stored "~" is shown as a comma.
// In this coding "Php" is Philippiens and "Phi" is Philémon, while in the hit codes tested further
// down "Phi" is Philippiens and "Phm" Philémon, so the two tables cannot stand in for each other.
const QStringList kDarby = {
    u"Gen-1-1-Au commencement Dieu créa les cieux et la terre."_s,
    u"Gen-1-2-Et la terre était désolation et vide~ et Dieu planait."_s,
    u"Php-1-1-Paul et Timothée~ esclaves de Christ"_s,
    u"Phi-1-1-Paul~ prisonnier de Christ"_s,
};

// The timer already runs when the window loads, with no search asked for. The tests below rely on
// this and call Timer1_Timer() themselves rather than wait for a real tick.
TEST_F(WindowTest, LoadingStartsOnLsgWithTheVersionList) {
    EXPECT_EQ(window().Caption(), u" Concordance TamoGraphê"_s);
    EXPECT_EQ(window().cboversion->Text(), u"LSG"_s);
    ASSERT_EQ(window().cboversion->ListCount(), 28);
    for (int i = 0; i < 28; ++i) EXPECT_EQ(window().cboversion->List(i), concordanceVersionList()[i]);
    EXPECT_TRUE(resultBoxShown());
    EXPECT_FALSE(listShown());
    EXPECT_EQ(label(), u"passages trouvés"_s);
    EXPECT_TRUE(window().Timer1->Enabled());
    EXPECT_EQ(window().Timer1->Interval(), 10);
    // "+" opens the word-search window (tested with that window).
    EXPECT_TRUE(window().Command2->isEnabled());
    EXPECT_EQ(window().Command2->toolTip(), u"Plus de critères de recherche"_s);
}

// The tool's name and its Greek spelling ("ΤαμοΓραφη" in the Symbol face) are drawn whole in the
// window, whose right edge cuts both labels.
TEST_F(WindowTest, TheHeadingsAreDrawnWhole) {
    for (Label* heading : {window().Label1, window().Label2}) {
        SCOPED_TRACE(heading->Caption().toStdString());
        const DrawnColumns columns = drawnColumns(heading);
        EXPECT_TRUE(drawnWhole(columns)) << columns.lastInk << " of " << columns.inView;
        // Wholeness is judged by drawnWhole. This adds that the first column holds no ink, so the
        // left edge does not cut the heading either.
        EXPECT_GT(columns.firstInk, 0);
    }
}

// The lower-case "dieu" finds "Dieu", so case is ignored. An item shows at most the first 45
// characters of the coded record: "Gen-1-1-Au commencement Dieu créa les cieux e" is exactly 45,
// and only then does "Gen-" become "Genèse ".
TEST_F(WindowTest, PlainTextScanListsRecordStartsWithBookNames) {
    corpus(u"modules/Darby/darby.txt"_s, kDarby);
    search(u"dieu"_s, u"Darby"_s);
    EXPECT_EQ(window().Text1->Text(),
              u"Genèse 1-1-Au commencement Dieu créa les cieux e...\r\n"
              u"Genèse 1-2-Et la terre était désolation et vide,..."_s);
    EXPECT_EQ(label(), u"2 passages trouvés"_s);
    EXPECT_TRUE(resultBoxShown());
    EXPECT_FALSE(listShown());
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(dialogs.shown().empty());

    // The cut comes before the book name is put in: the "Php" record has 44 characters and is
    // shown whole, although with "Philippiens" it grows to 52. Both items end in "..." even so,
    // cut or not.
    search(u"christ"_s, u"Darby"_s);
    EXPECT_EQ(
        window().Text1->Text(),
        u"Philippiens 1-1-Paul et Timothée, esclaves de Christ...\r\nPhilémon 1-1-Paul, prisonnier de Christ..."_s);

    // A single match replaces the count in the label with this phrase.
    search(u"prisonnier"_s, u"Darby"_s);
    EXPECT_EQ(label(), u"Hapax legomenon !"_s);
}

TEST_F(WindowTest, PlainTextScanWithoutMatchSaysSo) {
    corpus(u"modules/Darby/darby.txt"_s, kDarby);
    // The answer is queued before the search, because the message box comes up while search() is
    // still running.
    dialogs.answer(vbOK);
    search(u"Abel"_s, u"Darby"_s);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].prompt, u"Abel n'a pas été trouvé dans la version Darby"_s);
    EXPECT_EQ(dialogs.shown()[0].title, u"Pas de résultat"_s);
    EXPECT_EQ(dialogs.shown()[0].style, vbInformation);
    EXPECT_EQ(label(), u"0 passages trouvés"_s);
    EXPECT_TRUE(window().isVisible());
}

TEST_F(WindowTest, SearchesThatFindNothingToDo) {
    corpus(u"modules/Darby/darby.txt"_s, kDarby);
    // A missing module blames no word; unknown versions have nothing to search.
    for (const QString& version : {u"KJV"_s, u"--"_s, u"TM"_s, u"NA26+"_s, u"darby"_s}) {
        SCOPED_TRACE(version.toStdString());
        search(u"Dieu"_s, version);
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_TRUE(window().Text1->Text().isEmpty());
    }
    EXPECT_EQ(label(), u"0 passages trouvés"_s);  // from KJV, the missing module
    // An empty box with nothing selected in the main window: nothing, once.
    search(QString(), u"Darby"_s);
    EXPECT_TRUE(window().txtRecherche->Text().isEmpty());
    EXPECT_TRUE(dialogs.shown().empty());
}

// A word typed in the window is found at the start of a word: after any byte that bounds words in
// the text's coding (a blank, an apostrophe, "(", quotes, "-", a comma or the coding's own marks)
// or where the verse text starts, never inside the verse key; and in longer words that begin with
// it. Each case lists the beginnings of the items shown, in order.
TEST_F(WindowTest, ATypedWordIsFoundWhereAWordStarts) {
    // The two "Éternel" verses use different apostrophes, the straight and the curly one. Joh 3:16
    // holds only "éternelle", which is found because case is ignored and a longer word may begin
    // with the typed one. The "~" that ends Gen 1:5 is the stored comma.
    const QStringList lsg = {
        u"Psa 23:1 Cantique de David. L'Éternel est mon berger"_s,
        u"Psa 23:6 dans la maison de l’Éternel Jusqu'à la fin"_s,
        u"Joh 1:49 tu es le roi d'Israël."_s,
        u"Joh 3:16 ait la vie éternelle."_s,
        u"Gen 1:4 (lumière) «lumières» -lumière"_s,
        u"Gen 1:5 Dieu appela la lumière jour~"_s,
    };
    const QStringList darby = {u"Gen-1-1-Au commencement Dieu créa"_s,
                               u"Gen-1-2-Et l'Esprit de Dieu planait"_s, u"Exo-3-14-Dieu dit~ JE SUIS"_s};
    // The second line has no key, since it carries John 1:1 on. Its first "and" therefore stands
    // at the very start of a line and must still count as a word's start.
    const QStringList diaglott = {u"John 1:1 In the beginning was the Word,"_s,
                                  u"and the Word was with God, and the Word was God."_s};
    // Each verse puts "kai." after a different bound: a blank in 1:1, "(" as the coding's comma in
    // 1:3, and "Å" as its full stop in 1:4. The comma in "lo,goj" is an accent here, so "goj" does
    // not start a word.
    const QStringList na27 = {u"Joh 1:1 VEn avrch/| h=n o` lo,goj( kai. o` lo,goj"_s,
                              u"Joh 1:3 pa,nta diV auvtou/ evge,neto(kai. cwri.j"_s,
                              u"Joh 1:4 evn auvtw/| zwh. h=nÅkai. h` zwh."_s};
    // In 1:2 the word "l[;" follows "ƒ", the maqaf, with no blank between them. In 1:3 it is the
    // first word after the key.
    const QStringList wtt = {u"Gen 1:2 ~yiM'h; yneP.ƒl[; tp,x,r;m."_s, u"Gen 1:3 l[; rAa"_s};
    // The same character changes its role with the corpus: here the comma parts two words, so
    // "qea" starts one, whereas in the NA27 lines it is an accent inside a word.
    const QStringList homer = {u"ILI 1:1 mhnin aeide,qea phlhiadew"_s};
    // Lines that carry a verse on and name a reference or an hour near their start.
    const QStringList fathers = {u"Did 1:1 There are two ways, one of life"_s, u"as in Isa 53:4 life comes"_s,
                                 u"Did 1:2 The way of life"_s};
    // "Il y a 3-4 jours" has digits and a hyphen where a key such as "Jude 1-5" has them. Taking
    // everything up to such digits for a key would hide its "Il" from the search.
    const QStringList jer = {u"Gen 1-1 Au commencement"_s, u"Il y a 3-4 jours"_s, u"Jude 1-5 Il faut"_s};
    // The lines member is a reference to one of the lists above, so those lists must stay alive as
    // long as this table does.
    const struct {
        const char* name;
        const char16_t* version;
        const char16_t* module;
        const QStringList& lines;
        const char16_t* typed;
        // Beginnings of the items, not whole items; an empty list means no hit. Gen 1:4 holds
        // "lumière" three times yet gives one item, while the second DIAGLOTT line gives two, the
        // later one beginning at its own "and".
        std::vector<const char16_t*> shown;
        // The wording depends on the version. LSG and the plain-text versions have no full stop
        // and use the hapax phrase for one match; the other corpora here end in a full stop and
        // write "1 passages trouvés." instead.
        const char16_t* label;
    } cases[] = {
        {"after an apostrophe of either kind, and in a longer word",
         u"LSG",
         u"modules/lsg/lsgfr.txt",
         lsg,
         u"Éternel",
         {u"Psa 23:1 ", u"Psa 23:6 ", u"Joh 3:16 "},
         u"3 passages trouvés"},
        {"after d'", u"LSG", u"modules/lsg/lsgfr.txt", lsg, u"Israël", {u"Joh 1:49 "}, u"Hapax legomenon !"},
        {"after (, a quote and -",
         u"LSG",
         u"modules/lsg/lsgfr.txt",
         lsg,
         u"lumière",
         {u"Gen 1:4 ", u"Gen 1:5 "},
         u"2 passages trouvés"},
        {"at the verse's end, before a stored comma",
         u"LSG",
         u"modules/lsg/lsgfr.txt",
         lsg,
         u"jour",
         {u"Gen 1:5 "},
         u"Hapax legomenon !"},
        {"never in the key", u"LSG", u"modules/lsg/lsgfr.txt", lsg, u"Gen", {}, u"0 passages trouvés"},
        {"never inside a word", u"LSG", u"modules/lsg/lsgfr.txt", lsg, u"umière", {}, u"0 passages trouvés"},
        {"at the text's start after a coded key",
         u"Darby",
         u"modules/Darby/darby.txt",
         darby,
         u"dieu",
         {u"Genèse 1-1-Au", u"Genèse 1-2-Et", u"Exode 3-14-Dieu"},
         u"3 passages trouvés"},
        {"the text's first word",
         u"Darby",
         u"modules/Darby/darby.txt",
         darby,
         u"au",
         {u"Genèse 1-1-Au"},
         u"Hapax legomenon !"},
        {"after an apostrophe in a record",
         u"Darby",
         u"modules/Darby/darby.txt",
         darby,
         u"esprit",
         {u"Genèse 1-2-Et"},
         u"Hapax legomenon !"},
        {"never in a coded key",
         u"Darby",
         u"modules/Darby/darby.txt",
         darby,
         u"gen",
         {},
         u"0 passages trouvés"},
        {"at the start of a line that carries the verse on, and after a comma",
         u"DIAGLOTT",
         u"modules/Diaglott/Diaglott.txt",
         diaglott,
         u"and",
         {u"and the Word was with God", u"and the Word was God."},
         u"2 passages trouvés"},
        {"Greek: after a blank, the coding's comma and its full stop",
         u"NA27",
         u"modules/NA27/na27.txt",
         na27,
         u"kai.",
         {u"Joh 1:1 ", u"Joh 1:3 ", u"Joh 1:4 "},
         u"3 passages trouvés."},
        {"Greek: a word's start, not after an accent",
         u"NA27",
         u"modules/NA27/na27.txt",
         na27,
         u"goj",
         {},
         u"0 passages trouvés."},
        {"Greek: the start of a longer word",
         u"NA27",
         u"modules/NA27/na27.txt",
         na27,
         u"lo",
         {u"Joh 1:1 "},
         u"1 passages trouvés."},
        {"Hebrew: after the maqaf and at the verse's start",
         u"BHS",
         u"modules/BHSv/wtt.txt",
         wtt,
         u"l[;",
         {u"Gen 1:2 ", u"Gen 1:3 "},
         u"2 passages trouvés."},
        {"Homer: after the coding's comma",
         u"Homère",
         u"modules/HHG/hhg.txt",
         homer,
         u"qea",
         {u"ILI 1:1 "},
         u"1 passages trouvés."},
        {"before a reference near the start of a line that carries a verse on",
         u"APF-E",
         u"modules/APF/ape.txt",
         fathers,
         u"Isa",
         {u"as in Isa 53:4 "},
         u"1 passages trouvés."},
        {"never in a work's key",
         u"APF-E",
         u"modules/APF/ape.txt",
         fathers,
         u"Did",
         {},
         u"0 passages trouvés."},
        {"before an hour near the start of a line, never in a spaced key",
         u"JER",
         u"modules/JER/jer.txt",
         jer,
         u"il",
         {u"Il y a 3-4 jours", u"Jude 1-5 Il faut"},
         u"2 passages trouvés"},
        {"Homer: never inside a word",
         u"Homère",
         u"modules/HHG/hhg.txt",
         homer,
         u"eide",
         {},
         u"0 passages trouvés."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All windows are dropped so that a case cannot pass on the items or the label of the one
        // before it. The main window is then made anew, as SetUp does.
        FormHandleBase::resetAll();
        frmBible.get();
        corpus(QString::fromUtf16(c.module), c.lines);
        const bool plain = QStringView(c.version) == u"Darby" || QStringView(c.version) == u"DIAGLOTT" ||
                           QStringView(c.version) == u"JER";
        // Only the plain-text versions report an empty result in a message box. The others just
        // set the label to 0, so an answer queued for them would have no box to go to.
        if (plain && c.shown.empty()) dialogs.answer(vbOK);  // "Pas de résultat"
        search(QString::fromUtf16(c.typed), QString::fromUtf16(c.version));
        // The hits appear either in the list or, one per line, in the text box. Reading whichever
        // is shown lets one table cover both kinds of search.
        QStringList shown =
            listShown() ? hits() : window().Text1->Text().split(u"\r\n"_s, Qt::SkipEmptyParts);
        // This has to be an ASSERT: the loop below indexes shown by the expected count and would
        // run past its end if hits were missing.
        ASSERT_EQ(shown.size(), qsizetype(c.shown.size())) << shown.join(u" | "_s).toStdString();
        for (size_t i = 0; i < c.shown.size(); ++i)
            EXPECT_TRUE(shown[qsizetype(i)].startsWith(QString::fromUtf16(c.shown[i])))
                << shown[qsizetype(i)].toStdString();
        EXPECT_EQ(label(), QString::fromUtf16(c.label));
        EXPECT_EQ(window().txtRecherche->Text(), QString::fromUtf16(c.typed));
    }
}

// A box of blanks does not count as empty, or nothing would happen here. No record has three
// blanks in a row, so the 4 matches also show that the run is not looked for literally.
TEST_F(WindowTest, BlanksOnlySearchMatchesEveryRecordWithABlank) {
    corpus(u"modules/Darby/darby.txt"_s, kDarby);
    search(u"   "_s, u"Darby"_s);
    EXPECT_EQ(label(), u"4 passages trouvés"_s);
}

TEST_F(WindowTest, EmptyBoxTakesTheMainWindowsSelectionAndVersion) {
    corpus(u"modules/Darby/darby.txt"_s, kDarby);
    frmBible->cboversion->setText(u"Darby"_s);
    frmBible->txtPassage->setText(u"Et la terre était"_s);
    // Position 5 is the blank after "la" and 7 characters reach the blank after "terre", so the
    // selection is " terre ". The search box must get it without those blanks.
    frmBible->txtPassage->setSelStart(5);
    frmBible->txtPassage->setSelLength(7);  // "terre" and its blanks
    // A version other than the main window's, so that the check for "Darby" below proves it was
    // overwritten.
    window().cboversion->setText(u"NA27"_s);
    window().btnRechercher_Click();
    EXPECT_EQ(window().txtRecherche->Text(), u"terre"_s);
    EXPECT_EQ(window().cboversion->Text(), u"Darby"_s);
    // The "terre" of Gen-1-1 lies beyond the 45 characters an item shows. It is counted because
    // the whole record is searched, not just the part displayed.
    EXPECT_EQ(label(), u"2 passages trouvés"_s);
}

TEST_F(WindowTest, CorpusSearchWritesTheTrimmedWordBack) {
    corpus(u"modules/NA27/na27.txt"_s, {u"Joh 1:1 o` lo,goj"_s});
    search(u"  lo,goj "_s, u"NA27"_s);
    EXPECT_EQ(hits(), QStringList{u"Joh 1:1 "_s});
    EXPECT_EQ(window().txtRecherche->Text(), u"lo,goj"_s);
    // Darby after it: the result box takes the hit list's place.
    corpus(u"modules/Darby/darby.txt"_s, kDarby);
    search(u"Dieu"_s, u"Darby"_s);
    EXPECT_TRUE(resultBoxShown());
    EXPECT_FALSE(listShown());
}

// The box is emptied because a word typed in one coding makes no sense in another. Versions
// without a Greek or Hebrew font of their own here, LSG and Homère, go back to the plain one.
TEST_F(WindowTest, VersionBoxLosingTheFocusEmptiesTheSearchBoxAndSetsItsFont) {
    const struct {
        const char16_t* version;
        const char16_t* font;
        double size;
    } cases[] = {{u"APF-G", u"Bwgrkn", 14}, {u"WH+", u"Bwgrkn", 14},       {u"NA27", u"Bwgrkn", 14},
                 {u"BHS", u"Bwhebb", 16},   {u"LSG", u"MS Sans Serif", 8}, {u"Homère", u"MS Sans Serif", 8}};
    for (const auto& c : cases) {
        // Filled again on each pass, since the box is already empty after the first and the check
        // would otherwise prove nothing.
        window().txtRecherche->setText(u"mot"_s);
        window().cboversion->setText(QString::fromUtf16(c.version));
        window().cboversion_LostFocus();
        EXPECT_TRUE(window().txtRecherche->Text().isEmpty());
        EXPECT_EQ(window().txtRecherche->font().family(), QString::fromUtf16(c.font));
        EXPECT_EQ(window().txtRecherche->font().pointSizeF(), c.size);
    }
}

// ---- The deferred search

TEST_F(WindowTest, FillAndWaitSearchesOnceWhenTheMenuItemIsUnchecked) {
    corpus(u"modules/Darby/darby.txt"_s, kDarby);
    ASSERT_FALSE(frmBible->mnuTamoG->Checked());
    window().Timer1_Timer();  // an empty box: nothing, the timer keeps running
    EXPECT_TRUE(window().Timer1->Enabled());
    // fillAndWait only fills the boxes and shows the window; the search itself waits for the next
    // tick. "Absent" is in no record, so each search that runs raises one message and the number
    // of messages counts the searches.
    window().fillAndWait(u"Absent"_s, u"Darby"_s);
    EXPECT_TRUE(window().isVisible());
    dialogs.answer(vbOK);
    window().Timer1_Timer();
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_FALSE(window().Timer1->Enabled());
    // No answer is queued for this tick, because the one before it stopped the timer and must have
    // used up the search.
    window().Timer1_Timer();
    EXPECT_EQ(dialogs.shown().size(), 1u) << "a second search";
}

TEST_F(WindowTest, FillAndWaitDoesNotSearchWhenTheMenuItemIsChecked) {
    corpus(u"modules/Darby/darby.txt"_s, kDarby);
    frmBible->mnuTamoG->setChecked(true);
    window().fillAndWait(u"Dieu"_s, u"BHS"_s, true);
    window().Timer1_Timer();
    EXPECT_TRUE(window().Timer1->Enabled());
    EXPECT_FALSE(resultBoxShown());
    // Still the text the label has after loading, without a number, which shows that no search
    // ran.
    EXPECT_EQ(label(), u"passages trouvés"_s);
}

TEST_F(WindowTest, CallersThatSearchThemselvesGetNoSecondSearch) {
    corpus(u"modules/Darby/darby.txt"_s, kDarby);
    dialogs.answer(vbOK);
    window().txtRecherche->setText(u"Absent"_s);
    window().cboversion->setText(u"Darby"_s);
    window().btnRechercher_Click();
    window().Timer1_Timer();
    EXPECT_EQ(dialogs.shown().size(), 1u);

    // The analysis window's link: the corpus procedure, then the word into the search box.
    FormHandleBase::resetAll();
    frmBible.get();
    corpus(u"modules/NA27/na27.txt"_s, {u"Joh 1:1 o` lo,goj"_s});
    // "goj" is only the tail of "lo,goj". The corpus procedure called directly finds it there, but
    // a search typed in the window would not. If the tick searched again the hit would vanish,
    // which is what the last check watches for.
    QString mot = u"goj"_s;
    fctConcordanceNA27(mot);
    window().txtRecherche->setText(mot);
    window().Timer1_Timer();
    EXPECT_EQ(hits(), QStringList{u"Joh 1:1 "_s}) << "replaced by a leading-blank search";
}

// ---- Hit navigation

struct NavigationCase {
    const char16_t* version;
    const char16_t* line;
    const char16_t* livre;  // nullptr: nothing opened
    const char16_t* chapitre;
    const char16_t* verset;
};

// The rows without a book must leave the main window alone: a code that is not in the table
// ("Spj"), versions whose hits open nothing, a reference without a colon, and one without a
// chapter. The LSG row shows that text after the reference is ignored.
const NavigationCase kNavigation[] = {
    {u"NA27", u"Mat 5:3 ", u"Matthieu", u"5", u"3"},
    {u"NA27", u"Phm 1:2 ", u"Philémon", u"1", u"2"},
    {u"NA27", u"Phi 2:5 ", u"Philippiens", u"2", u"5"},
    {u"APF-G", u"HML 1:1 ", u"Hermas - Précepte 12", u"1", u"1"},
    {u"BHS", u"Psa 119:105 ", u"Psaumes", u"119", u"105"},
    {u"Flavius Josèphe", u"Ant 3:4 ", u"Antiquités judaïques", u"3", u"4"},
    {u"LXX", u"Epj 1:6 ", u"Epître de Jérémie", u"1", u"6"},
    {u"LSG", u"Gen 1:3 Dieu dit: Que la lumière soit!...", u"Genèse", u"1", u"3"},
    {u"LXX", u"Spj 1:6 ", nullptr, nullptr, nullptr},
    {u"Tresmontant", u"Mt 5:3 ", nullptr, nullptr, nullptr},
    {u"Homère", u"Il 1:1 ", nullptr, nullptr, nullptr},
    {u"NA27", u"Mat 5 3", nullptr, nullptr, nullptr},
    {u"NA27", u"Mat :3 ", nullptr, nullptr, nullptr},
};

TEST_F(WindowTest, HitOpensItsVerseInTheWindowsVersion) {
    for (const NavigationCase& c : kNavigation) {
        SCOPED_TRACE(QString::fromUtf16(c.line).toStdString());
        FrmBible& bible = *frmBible;
        // Exode 9:9 in version "--" matches no row, so a value left over from the previous pass
        // cannot be taken for a hit that opened.
        bible.cboversion->setText(u"--"_s);
        bible.cbolivre->setText(u"Exode"_s);
        bible.txtChapitre->setText(u"9"_s);
        bible.txtVerset->setText(u"9"_s);
        window().lstResultat->Clear();
        window().lstResultat->AddItem(QString::fromUtf16(c.line));
        window().cboversion->setText(QString::fromUtf16(c.version));
        // Selecting the row is what opens the verse. The version must be set before this, because
        // the handler takes it from the window at that moment.
        window().lstResultat->setListIndex(0);
        if (!c.livre) {
            EXPECT_EQ(bible.cboversion->Text(), u"--"_s);
            EXPECT_EQ(bible.cbolivre->Text(), u"Exode"_s);
            continue;
        }
        EXPECT_EQ(bible.cboversion->Text(), QString::fromUtf16(c.version));
        EXPECT_EQ(bible.cbolivre->Text(), QString::fromUtf16(c.livre));
        EXPECT_EQ(bible.txtChapitre->Text(), QString::fromUtf16(c.chapitre));
        EXPECT_EQ(bible.txtVerset->Text(), QString::fromUtf16(c.verset));
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(WindowTest, HitWithTheSameVerseNumberStillLoadsThePassage) {
    tree.copySample(u"modules/NA27"_s);
    tree.copySample(u"modules/WHpars"_s);
    FrmBible& bible = *frmBible;
    bible.cboversion->setText(u"--"_s);
    bible.cbolivre->setText(u"Matthieu"_s);
    bible.txtChapitre->setText(u"5"_s);
    // The verse box already holds the 2 that the hit Joh 1:2 will write into it. Loading must
    // therefore not depend on the verse text changing.
    bible.txtVerset->setText(u"2"_s);
    window().lstResultat->AddItem(u"Joh 1:2 "_s);
    window().cboversion->setText(u"NA27"_s);
    window().lstResultat->setListIndex(0);
    EXPECT_TRUE(bible.txtPassage->Text().contains(u"ou_toj"_s)) << bible.txtPassage->Text().toStdString();
}

TEST_F(WindowTest, AnfHitOffersTheListOfAbbreviations) {
    // vbNo has to come first: it expects that no browser window exists, and the vbYes pass creates
    // one.
    for (const int answer : {vbNo, vbYes}) {
        dialogs.clear();
        viewerCalls().clear();
        dialogs.answer(answer);
        window().lstResultat->Clear();
        window().lstResultat->AddItem(u"JAP 1:1 "_s);
        window().cboversion->setText(u"ANF"_s);
        window().lstResultat->setListIndex(0);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(
            dialogs.shown()[0].prompt,
            u"Cette fonction n'est pas encore disponible !\nVoulez-vous consulter la liste des abréviations?"_s);
        EXPECT_EQ(dialogs.shown()[0].style, vbYesNo + vbInformation);
        EXPECT_EQ(frmBible->cboversion->Text() == u"ANF", false);
        if (answer == vbNo) {
            EXPECT_FALSE(frmBrowser.exists());
            EXPECT_TRUE(viewerCalls().isEmpty());
        } else {
            ASSERT_TRUE(frmBrowser.exists());
            EXPECT_EQ(frmBrowser->cboAddress->Text(), installPath(u"\\modules\\ANF\\abbr.htm"_s));
            EXPECT_FALSE(viewerCalls().isEmpty());
        }
    }
}

// The 126 rows are four blocks in fixed order: 66 Bible books, 4 works of Josephus, 14 books of
// the LXX and 42 Apostolic Fathers. A row added to a block shifts the bounds of every later loop.
// The Bible block is checked from code to name, the others from name to code.
TEST(HitCodes, RowsAgreeWithTheReadersTables) {
    const auto& rows = hitCodeTable();
    ASSERT_EQ(rows.size(), 126u);
    for (int i = 0; i < 66; ++i)
        EXPECT_EQ(bookNameOfE3(rows[i].first), rows[i].second) << rows[i].first.toStdString();
    for (int i = 66; i < 70; ++i)
        EXPECT_EQ(workCode(WorkCorpus::Josephus, rows[i].second), rows[i].first)
            << rows[i].first.toStdString();
    for (int i = 70; i < 84; ++i)
        EXPECT_EQ(bookCode(u"E3-LXX"_s, rows[i].second), rows[i].first) << rows[i].first.toStdString();
    for (int i = 84; i < 126; ++i)
        EXPECT_EQ(workCode(WorkCorpus::ApostolicFathers, rows[i].second), rows[i].first)
            << rows[i].first.toStdString();
    EXPECT_EQ(hitCodeName(u"Epj"_s), u"Epître de Jérémie"_s);
    EXPECT_TRUE(hitCodeName(u"Spj"_s).isEmpty());
    // The lookup respects case: "Mat" is a code, "mat" gives an empty name just as an unknown code
    // does.
    EXPECT_TRUE(hitCodeName(u"mat"_s).isEmpty());
}

// The rows are read from the book and work tables: a spelling of their own (no accent on a
// capital), a code the reader writes and no code twice, since the first row of a code wins.
TEST(HitCodes, NamesKeepTheTablesSpellingsAndEachCodeHasOneRow) {
    const struct {
        const char16_t* code;
        const char16_t* name;
    } cases[] = {
        {u"Isa", u"Esaïe"},
        {u"Eze", u"Ezéchiel"},
        {u"Nah", u"Nahoum"},
        {u"Phi", u"Philippiens"},
        {u"Phm", u"Philémon"},
        {u"Ant", u"Antiquités judaïques"},
        {u"Apn", u"Contre Apion"},
        {u"Bel", u"Bel et Draco"},
        {u"1Cl", u"1ère de Clément"},
        {u"Dio", u"Lettre à Diognète"},
        {u"IIEp", u"Ignace - 2ème Ephésiens"},
        {u"HSJ", u"Hermas - Similitudes 10"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hitCodeName(QString::fromUtf16(c.code)), QString::fromUtf16(c.name))
            << QString::fromUtf16(c.code).toStdString();
    // A set keeps one copy of equal codes, so a code used twice would make it smaller than the
    // table.
    QSet<QString> codes;
    for (const HitCodeRow& row : hitCodeTable()) codes.insert(row.first);
    EXPECT_EQ(codes.size(), qsizetype(hitCodeTable().size()));
}

// A code and its hyphen become the name and a blank, and the later hyphens stay: "UnRo-2-3-b"
// gives "1Rois 2-3-b". This happens anywhere in the text, as "Jos-8" in mid-line shows, but only
// with the exact case and the hyphen, so "gen-1-1" and "GEN 1-1" are left as they are.
TEST(CodedPrefixes, BecomeBookNames) {
    const struct {
        const char16_t* in;
        const char16_t* out;
    } cases[] = {
        {u"Gen-1-1-a\r\nUnRo-2-3-b\r\nPhp-1-1-c\r\nPhi-1-2-d",
         u"Genèse 1-1-a\r\n1Rois 2-3-b\r\nPhilippiens 1-1-c\r\nPhilémon 1-2-d"},
        {u"Gen-1-1-a\r\nGen-1-2-b\r\nRev-2-1-c", u"Genèse 1-1-a\r\nGenèse 1-2-b\r\nRévélation 2-1-c"},
        {u"gen-1-1-a php-2-1", u"gen-1-1-a php-2-1"},
        {u"Mat-5-3-le Jos-8 du texte", u"Matthieu 5-3-le Josué 8 du texte"},
        {u"GEN 1-1 Au commencement", u"GEN 1-1 Au commencement"},
        {u"Gen 1:1 In the beginning", u"Gen 1:1 In the beginning"},
        {u"", u""},
    };
    for (const auto& c : cases) {
        QString t = QString::fromUtf16(c.in);
        fctRemettrePassageLSG(t);
        EXPECT_EQ(t, QString::fromUtf16(c.out));
    }
    EXPECT_EQ(codedPrefixTable().size(), 66u);
}

// ---- The main window's items and closing

TEST_F(WindowTest, MenuItemsHaveTheirCommands) {
    EXPECT_FALSE(menuItemsWithoutCommand().contains(u"mnuTamoG"_s));
    EXPECT_FALSE(menuItemsWithoutCommand().contains(u"mnuTGC"_s));
    corpus(u"modules/Darby/darby.txt"_s, kDarby);

    // The context item: the raw selection and the version, then the deferred search.
    frmBible->cboversion->setText(u"Darby"_s);
    frmBible->txtPassage->setText(u"Et la terre était"_s);
    frmBible->txtPassage->setSelStart(5);
    frmBible->txtPassage->setSelLength(7);
    frmBible->menuItem(u"mnuTGC"_s)->click();
    EXPECT_TRUE(window().isVisible());
    // Unlike the search button with an empty box, this item passes the selection on with its
    // blanks. The search still finds the "terre." of Gen-1-1, where no blank follows, so they do
    // not take part in the match.
    EXPECT_EQ(window().txtRecherche->Text(), u" terre "_s);
    EXPECT_EQ(window().cboversion->Text(), u"Darby"_s);
    window().Timer1_Timer();
    EXPECT_EQ(label(), u"2 passages trouvés"_s);

    // The menu-bar item: the window empty and the check mark set, which keeps the timer idle.
    frmTamoGraphe.Unload();
    MenuItem* item = frmBible->menuItem(u"mnuTamoG"_s);
    ASSERT_TRUE(item->Enabled());
    item->click();
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(frmBible->mnuTamoG->Checked());
    // A second click must leave the mark set; the item is not a toggle.
    item->click();
    EXPECT_TRUE(frmBible->mnuTamoG->Checked());
    window().txtRecherche->setText(u"terre"_s);
    window().cboversion->setText(u"Darby"_s);
    window().Timer1_Timer();
    EXPECT_EQ(label(), u"passages trouvés"_s);
}

TEST_F(WindowTest, EscapeAndXCloseTheWindow) {
    // The list and version are spoilt first, so that finding LSG and 28 versions afterwards proves
    // a new window was loaded and the old one not merely hidden.
    window().cboversion->Clear();
    window().cboversion->setText(u"ANF"_s);
    int escape = 27;
    window().txtRecherche_KeyPress(escape);
    EXPECT_FALSE(frmTamoGraphe.exists());
    // Calling window() creates the window again, so the exists() check has to come before it.
    EXPECT_EQ(window().cboversion->Text(), u"LSG"_s);
    EXPECT_EQ(window().cboversion->ListCount(), 28);
    window().Show();
    window().Command1->click();
    EXPECT_FALSE(frmTamoGraphe.exists());
}

TEST_F(WindowTest, SampleCorporaAnswer) {
    tree.copySample(u"modules/WHpars"_s);
    tree.copySample(u"modules/ANF"_s);
    tree.copySample(u"modules/lsg"_s);
    search(u"Éternel"_s, u"LSG"_s);
    QStringList references;
    // Keeps the text up to the first blank after the colon, because the code itself is followed by
    // a blank: in "Psa 23:1 Cantique" the colon is at 6 and the next blank at 8, which leaves "Psa
    // 23:1".
    for (const QString& hit : hits()) references << hit.left(hit.indexOf(u' ', hit.indexOf(u':')));
    EXPECT_EQ(references, (QStringList{u"Psa 23:1"_s, u"Psa 23:6"_s, u"Joh 3:16"_s}));
    search(u"Israël"_s, u"LSG"_s);
    EXPECT_EQ(hits().size(), 2);  // Joh 1:31 "à Israël", Joh 1:49 "d'Israël"
    search(u"lo,goj"_s, u"WH+"_s);
    EXPECT_EQ(hits(), QStringList{u"Joh 1:1 "_s});
    search(u"Emperor"_s, u"ANF"_s);
    EXPECT_EQ(hits(), QStringList{u"JAP 1:1 "_s});
    EXPECT_TRUE(tree.read(u"modules/ANF/abbr.htm"_s).contains("JAP"));
}

}  // namespace
}  // namespace kestrin::test
