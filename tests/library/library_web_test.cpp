// Commentaries, fixed links and verse-keyed references on the web, through a recording web view.
#include "library/library_procedures.h"
#include "library/library_test_support.h"
#include "library/web_hosts.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// Most tests here set a passage in the main window, run a menu item through choose() and compare
// the calls logged by the recording web view with addresses built by http(). The two
// ConvStudyLight tests call the book code conversion directly. This suffix is what a logged call
// carries when the viewer was hidden as it took the address, so the log shows the order of hiding,
// navigating and showing as well as the address. Windows and logs outlast a single command, so the
// loops over menu items call resetViewers() before a case, and tests that start from an open
// viewer clear the log after preparing it.
const QString kHidden = u" [hidden]"_s;
// Joins the parts as they are and encodes nothing, so the expected paths must start with a slash
// and be written in the encoded form the viewer receives, for example "2%3A7" for 2:7.
QString http(const QString& host, const QString& path) { return u"http://"_s + host + path; }

// Adds a check that a command leaves the three passage controls alone. The rest of the fixture,
// from choosing a menu item to unloading the viewers, is inherited.
class LibraryWebTest : public LibraryTest {
protected:
    // The arguments are the texts the test itself put in the controls. fctConvStudyLight()
    // rewrites its arguments in place, so this check catches a command that lets a converted value
    // flow back: after a commentary on Jean 3:16 the boxes must still read "Jean", "3" and "16",
    // not "joh", "003" and "016".
    void expectPassageKept(const QString& livre, const QString& chapitre, const QString& verset) {
        EXPECT_EQ(frmBible->cbolivre->Text(), livre);
        EXPECT_EQ(frmBible->txtChapitre->Text(), chapitre);
        EXPECT_EQ(frmBible->txtVerset->Text(), verset);
    }
};

// ---- The commentary site's book codes

TEST(ConvStudyLight, EveryBookOfTheTableGetsItsCode) {
    // Codes are compared letter for letter, so the capitals in "Tb" and "Jdt" count. The table has
    // to name the books exactly as the main window does, accents included, because a name it does
    // not know passes through unchanged.
    const std::pair<const char*, const char*> rows[] = {
        {"Genèse", "ge"},
        {"Exode", "ex"},
        {"Lévitique", "le"},
        {"Nombres", "nu"},
        {"Deutéronome", "de"},
        {"Josué", "jos"},
        {"Juges", "jud"},
        {"Ruth", "ru"},
        {"1 Samuel", "1sa"},
        {"2 Samuel", "2sa"},
        {"1 Rois", "1ki"},
        {"2 Rois", "2ki"},
        {"1 Chroniques", "1ch"},
        {"2 Chroniques", "2ch"},
        {"Esdras", "ezr"},
        {"Néhémie", "ne"},
        {"Tobie", "Tb"},
        {"Judith", "Jdt"},
        {"Esther", "es"},
        {"1 Maccabées", "1ma"},
        {"2 Maccabées", "2ma"},
        {"Job", "job"},
        {"Psaumes", "ps"},
        {"Proverbes", "pr"},
        {"Ecclésiaste", "ec"},
        {"Cantique des cantiques", "so"},
        {"Sagesse", "wis"},
        {"Ecclésiastique", "si"},
        {"Esaïe", "isa"},
        {"Jérémie", "jer"},
        {"Lamentations", "la"},
        {"Baruch", "bar"},
        {"Ezéchiel", "eze"},
        {"Daniel", "da"},
        {"Osée", "ho"},
        {"Joël", "joe"},
        {"Amos", "am"},
        {"Abdias", "ob"},
        {"Jonas", "jon"},
        {"Michée", "mic"},
        {"Nahoum", "na"},
        {"Nahum", "na"},
        {"Habaquq", "hab"},
        {"Sophonie", "zep"},
        {"Aggée", "hag"},
        {"Zacharie", "zec"},
        {"Malachie", "mal"},
        {"Matthieu", "mt"},
        {"Marc", "mr"},
        {"Luc", "lu"},
        {"Jean", "joh"},
        {"Actes", "ac"},
        {"Romains", "ro"},
        {"1 Corinthiens", "1co"},
        {"2 Corinthiens", "2co"},
        {"Galates", "ga"},
        {"Ephésiens", "eph"},
        {"Philippiens", "php"},
        {"Colossiens", "col"},
        {"1 Thessaloniciens", "1th"},
        {"2 Thessaloniciens", "2th"},
        {"1 Timothée", "1ti"},
        {"2 Timothée", "2ti"},
        {"Tite", "tit"},
        {"Philémon", "phm"},
        {"Hébreux", "heb"},
        {"Jacques", "jas"},
        {"1 Pierre", "1pe"},
        {"2 Pierre", "2pe"},
        {"1 Jean", "1jo"},
        {"2 Jean", "2jo"},
        {"3 Jean", "3jo"},
        {"Jude", "jude"},
        {"Révélation", "re"},
    };
    // Checks the table itself: a row lost in an edit would otherwise shrink the coverage and still
    // pass.
    EXPECT_EQ(std::size(rows), 74u);  // 73 books, Nahum under two spellings
    for (const auto& [book, code] : rows) {
        // New variables on every pass, since the function overwrites all three. Chapter and verse
        // are fillers here; their padding has its own test below.
        QString livre = QString::fromUtf8(book), chapitre = u"1"_s, verset = u"1"_s;
        fctConvStudyLight(livre, chapitre, verset);
        // The code is read from the variable that held the book name. Failures print the French
        // name, as the code alone would not tell 'Nahoum' from 'Nahum'.
        EXPECT_EQ(livre, QString::fromUtf8(code)) << book;
    }
}

// Numbers are padded on the left with zeros up to three characters: "3" becomes "003", "119"
// stays, and "1234" is not cut. An empty number stays empty instead of turning into "000". Book
// names must match exactly, so "jean", "Jean " with a trailing blank and "Isaïe", which the table
// spells "Esaïe", come back unchanged, yet their chapter and verse are still padded.
TEST(ConvStudyLight, NumbersGetThreeDigitsAndUnknownNamesStay) {
    const struct {
        const char *livre, *chapitre, *verset, *code, *chapitre3, *verset3;
    } cases[] = {
        {"Jean", "3", "16", "joh", "003", "016"},    {"Psaumes", "119", "1", "ps", "119", "001"},
        {"Psaumes", "", "", "ps", "", ""},           {"Psaumes", "1234", "12345", "ps", "1234", "12345"},
        {"Isaïe", "53", "5", "Isaïe", "053", "005"}, {"Iliade", "1", "1", "Iliade", "001", "001"},
        {"jean", "1", "1", "jean", "001", "001"},    {"Jean ", "1", "1", "Jean ", "001", "001"},
    };
    for (const auto& c : cases) {
        QString livre = QString::fromUtf8(c.livre), chapitre = QString::fromUtf8(c.chapitre),
                verset = QString::fromUtf8(c.verset);
        // All three arguments are both input and output, so they must be named variables, and the
        // checks below read the results from them.
        fctConvStudyLight(livre, chapitre, verset);
        EXPECT_EQ(livre, QString::fromUtf8(c.code)) << c.livre;
        EXPECT_EQ(chapitre, QString::fromUtf8(c.chapitre3)) << c.chapitre;
        EXPECT_EQ(verset, QString::fromUtf8(c.verset3)) << c.verset;
    }
}

// ---- Commentaries

struct CommentaryCase {
    // The name that menuItem() looks up. It also labels the trace, so a failure in the loop tells
    // which commentary broke.
    const char* item;
    // The caption in UTF-8, compared in full; a changed apostrophe or blank fails the test.
    const char* caption;
    const char* path;  // for Jean 3:16
};

// The addresses differ in their directory, and only the John Gill entry adds a verse. For Jean
// 3:16 the book becomes "joh", the chapter "003" and, in that one entry, the verse "016". A new
// commentary needs a row here to be covered by the loop below.
const CommentaryCase kCommentaryCases[] = {
    {"mnuAbbott", "Abbott Illustrated New Testament", "/com/ain/view.cgi?book=joh&chapter=003"},
    {"mnuAdamClarke", "Adam Clarke Commentary", "/com/acc/view.cgi?book=joh&chapter=003"},
    {"mnuCoffman", "Coffman's Commentaries", "/com/bcc/view.cgi?book=joh&chapter=003"},
    {"mnuBarnes", "Barne's Notes on the New Testament", "/com/bnn/view.cgi?book=joh&chapter=003"},
    {"mnuDarby2", "Darby's Synopsis of the New Testament", "/com/dsn/view.cgi?book=joh&chapter=003"},
    {"mnuJohnGill", "John Gill Exposition of the Entire Bible",
     "/com/geb/view.cgi?book=joh&chapter=003&verse=016"},
    {"mnuGenevaSB", "Geneva Study Bible", "/com/gsb/view.cgi?book=joh&chapter=003"},
    {"mnuDavidGuzik", "David Guzik Commentaries on the Bible", "/com/guz/view.cgi?book=joh&chapter=003"},
    {"mnuLightfoot", "Lightfoot's Commentary on the Gospels", "/com/jlc/view.cgi?book=joh&chapter=003"},
    {"mnuJFB2", "Jamieson-Fausset-Brown Commentary", "/com/jfb/view.cgi?book=joh&chapter=003"},
    {"mnuMH2", "Matthew Henry Commentary on the Whole Bible", "/com/mhc-com/view.cgi?book=joh&chapter=003"},
    {"mnuPeopleNT", "People's New Testament", "/com/pnt/view.cgi?book=joh&chapter=003"},
    {"mnuScofield", "Scofield Reference Notes", "/com/srn/view.cgi?book=joh&chapter=003"},
    {"mnuTSKCont", "Treasury of Scripture Knowledge", "/com/tsk/view.cgi?book=joh&chapter=003"},
    {"mnuWesley", "Wesley's Explanatory Notes", "/com/wen/view.cgi?book=joh&chapter=003"},
};

TEST_F(LibraryWebTest, EachCommentaryOpensTheChapterOfThePassage) {
    // Set once for the whole table, because resetViewers() unloads the viewers but keeps the main
    // window. The passage check at the end of a pass therefore also guards the input of the next
    // one.
    passage(u"LSG"_s, u"Jean"_s, u"3"_s, u"16"_s);
    for (const CommentaryCase& c : kCommentaryCases) {
        SCOPED_TRACE(c.item);
        // Unloads the viewer of the previous commentary and empties the log, so the command has to
        // load the viewer itself and the comparison with a one-call list is exact.
        resetViewers();
        choose(QString::fromUtf8(c.item));
        EXPECT_EQ(frmBible->menuItem(QString::fromUtf8(c.item))->Caption(), QString::fromUtf8(c.caption));
        // Loaded (and shown by its start-up), hidden while it takes the address, visible again.
        EXPECT_EQ(viewerCalls(),
                  QStringList{"Navigate " + http(web_hosts::kBibleCommentarySite, QString::fromUtf8(c.path)) +
                              kHidden});
        // The logged call carries the hidden mark, so a visible window at this point proves that
        // the command shows it again after the address is set.
        EXPECT_TRUE(frmBrowser->Visible());
        EXPECT_TRUE(dialogs.shown().empty());
        expectPassageKept(u"Jean"_s, u"3"_s, u"16"_s);
    }
}

// Covers the inputs that change the address. Without chapter and verse the fields are sent empty,
// as "chapter=&verse=", not as "000". A name outside the code table, here "Isaïe", is sent as
// typed while its chapter 53 is still padded to "053". The Lightfoot rows are the three Gospels
// that the table for Jean 3:16 leaves out.
TEST_F(LibraryWebTest, CommentaryAddressesFollowThePassage) {
    const struct {
        const char *item, *livre, *chapitre, *verset, *path;
    } cases[] = {
        {"mnuMH2", "Psaumes", "119", "1", "/com/mhc-com/view.cgi?book=ps&chapter=119"},
        {"mnuJohnGill", "Jean", "", "", "/com/geb/view.cgi?book=joh&chapter=&verse="},
        {"mnuBarnes", "Nahum", "1", "1", "/com/bnn/view.cgi?book=na&chapter=001"},
        {"mnuBarnes", "Tobie", "2", "1", "/com/bnn/view.cgi?book=Tb&chapter=002"},
        {"mnuBarnes", "Judith", "12", "1", "/com/bnn/view.cgi?book=Jdt&chapter=012"},
        {"mnuBarnes", "Isaïe", "53", "5", "/com/bnn/view.cgi?book=Isaïe&chapter=053"},
        {"mnuScofield", "Genèse", "1", "1", "/com/srn/view.cgi?book=ge&chapter=001"},
        {"mnuLightfoot", "Matthieu", "5", "3", "/com/jlc/view.cgi?book=mt&chapter=005"},
        {"mnuLightfoot", "Marc", "1", "1", "/com/jlc/view.cgi?book=mr&chapter=001"},
        {"mnuLightfoot", "Luc", "24", "1", "/com/jlc/view.cgi?book=lu&chapter=024"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.livre);
        resetViewers();
        passage(u"LSG"_s, QString::fromUtf8(c.livre), QString::fromUtf8(c.chapitre),
                QString::fromUtf8(c.verset));
        choose(QString::fromUtf8(c.item));
        EXPECT_EQ(viewerCalls(),
                  QStringList{"Navigate " + http(web_hosts::kBibleCommentarySite, QString::fromUtf8(c.path)) +
                              kHidden});
        // Compared with the raw case values, so an empty chapter must still be empty in its box
        // and "1" must not have become "001".
        expectPassageKept(QString::fromUtf8(c.livre), QString::fromUtf8(c.chapitre),
                          QString::fromUtf8(c.verset));
    }
}

// One refused book comes from the New Testament, one from the Old, and the third is a Gospel in
// lower case: the book is compared with exact names, so "jean" is turned away like "Actes".
TEST_F(LibraryWebTest, LightfootServesTheGospelsOnly) {
    for (const char* livre : {"Actes", "Genèse", "jean"}) {
        SCOPED_TRACE(livre);
        resetViewers();
        passage(u"LSG"_s, QString::fromUtf8(livre), u"1"_s, u"1"_s);
        // The reply must be prepared after resetViewers(), which clears the dialog recorder, and
        // before choose(), during which the message comes up.
        dialogs.answer(vbOK);
        choose(u"mnuLightfoot"_s);
        // An ASSERT, because the lines below index the first dialog and would read past the end of
        // an empty list.
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].prompt, u"Cet ouvrage n'est disponible que pour les Evangiles !"_s);
        EXPECT_EQ(dialogs.shown()[0].style, vbOKOnly + vbInformation);
        EXPECT_EQ(dialogs.shown()[0].title, kProgramTitle);
        // The refusal comes before the viewer is touched. The question is put through exists()
        // because reaching the window with -> would load it and spoil the check.
        EXPECT_FALSE(frmBrowser.exists());
        EXPECT_TRUE(viewerCalls().isEmpty());
    }
}

TEST_F(LibraryWebTest, ACommentaryHidesAnOpenViewerReplacesItsPageAndShowsIt) {
    // Writing the address loads the viewer and sends it to another page. The log is emptied right
    // after, so that only the commentary's own call is compared.
    frmBrowser->cboAddress->setText(u"http://example.org/"_s);
    viewerCalls().clear();
    passage(u"LSG"_s, u"Jean"_s, u"3"_s, u"16"_s);
    choose(u"mnuBarnes"_s);
    EXPECT_EQ(viewerCalls(),
              QStringList{"Navigate " +
                          http(web_hosts::kBibleCommentarySite, u"/com/bnn/view.cgi?book=joh&chapter=003"_s) +
                          kHidden});
    // The viewer was open before the command and hidden while the address changed, so this checks
    // that the user gets it back.
    EXPECT_TRUE(frmBrowser->Visible());
}

// ---- Fixed links

TEST_F(LibraryWebTest, EachLinkOpensItsFixedPage) {
    using namespace web_hosts;
    // The addresses do not depend on the passage, which is why this test never sets one. They are
    // QString because http() builds them from the host constants, except the update page, whose
    // constant is already a whole address.
    const struct {
        const char* item;
        const char* caption;
        QString address;
        // What to expect when the viewer was hidden beforehand. It has no bearing on the first
        // half of the loop, where the viewer is newly created and ends up visible for every link.
        bool show;
    } cases[] = {
        {"mnuLouwNida", "Louw-Nida Greek-English Lexicon of the NT Based on Semantic Domains*",
         http(kItalianBibleText, u"/greco/louwnida.php"_s), true},
        {"mnuHebrewChaldee", "Gesenius' Hebrew-Chaldee Lexicon to the Old Testament*",
         http(kBibleLexiconSite, u"/cgi-bin/words.pl?strongs=01&page=1&flag_full=1"_s), true},
        {"mnuCompanion", "The Companion Bible*",
         http(kCompanionBibleSite, u"/companion/The%20Companion%20Bible%20-%20Bullinger"_s), false},
        {"mnuHolman", "Holman Bible Dictionary*", http(kBibleCommentarySite, u"/dic/hbd/"_s), false},
        {"mnuBaker", "Baker's Evangelical Dictionary*",
         http(kBibleStudyPortal, u"/Dictionaries/BakersEvangelicalDictionary/bed.cgi"_s), false},
        {"mnuEB1911", "Encyclopedia Britannica 1911*", http(kEncyclopedia1911, u"/"_s), false},
        {"mnuCE", "The Catholic Encyclopedia*", http(kCatholicEncyclopedia, u"/cathen/"_s), false},
        {"mnuJe", "The Jewish Encyclopedia*", http(kJewishEncyclopedia, u"/index.jsp"_s), false},
        {"mnuse", "New Schaff-Herzog Encyclopedia of Religious Knowledge*",
         http(kChristianClassicsLibrary, u"/s/schaff/encyc/encyc13/htm/TOC.htm"_s), false},
        {"mnuEBCB", "Encyclopedia Biblica [Cheyne/Black]*",
         http(kUniversityLibrary, u"/UL/preserve/Etana/encyl_biblica_a-d/encyl_biblica_a-d.html"_s), false},
        {"mnuVoltaire", "Dictionnaire philosophique portatif [Voltaire]*",
         http(kLatinFrenchTextsLibrary, u"/%7Eharsch/gallica/Chronologie/18siecle/Voltaire/vol_dp00.html"_s),
         false},
        {"mnuGildersleeve", "B.L.Gildersleeve - Syntax of Classical Greek*",
         http(kClassicalTextsLibrary, u"/hopper/text.jsp?doc=Perseus:text:1999.04.0074"_s), false},
        {"mnuJRCox", "J. R-Cox- Overview of Greek Syntax*",
         http(kClassicalTextsLibrary, u"/hopper/text.jsp?doc=Perseus:text:1999.04.0052"_s), false},
        {"mnuDavis", "W.H.Davis - Beginner's Grammar of the Greek New Testament *",
         http(kEarlyChristianWritings, u"/davis/"_s), false},
        {"mnuwb", "Mise à jour Bible Kestrin...", kUpdatePage, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // No viewer yet: the first write creates it and its start-up shows it.
        resetViewers();
        choose(QString::fromUtf8(c.item));
        EXPECT_EQ(frmBible->menuItem(QString::fromUtf8(c.item))->Caption(), QString::fromUtf8(c.caption));
        // There is no hidden mark here, unlike for the commentaries: these commands do not hide
        // the viewer before giving it the address.
        EXPECT_EQ(viewerCalls(), QStringList{"Navigate " + c.address});
        EXPECT_TRUE(frmBrowser->Visible());
        // The links leave the window without a title, even though their menu items have a caption.
        EXPECT_EQ(frmBrowser->Caption(), QString());
        // A hidden viewer on another page: only the links with a show step bring it back.
        frmBrowser->cboAddress->setText(u"http://example.org/"_s);
        // Hidden after the address is written, and the log is cleared last, so the call to the
        // other page does not count.
        frmBrowser->setVisible(false);
        viewerCalls().clear();
        choose(QString::fromUtf8(c.item));
        // The mark is expected for the links with a show step too. They set the address first and
        // show the window afterwards, and swapping the two would change this log entry.
        EXPECT_EQ(viewerCalls(), QStringList{"Navigate " + c.address + kHidden});
        EXPECT_EQ(frmBrowser->Visible(), c.show);
    }
}

// ---- Verse-keyed references

TEST_F(LibraryWebTest, EveryNewTestamentBookKeysTheFourReferences) {
    using namespace web_hosts;
    // Four sites, three ways to name a book. The number runs from 1 to 27 in New Testament order;
    // the transcripts take it as it is and the apparatus takes it plus 46, so Matthieu is 47 and
    // Révélation 73. The two text columns are separate spellings that cannot be derived from one
    // another: Philippiens is "phi" and Philémon "phil" for Vincent, against longer names for
    // e-Catena.
    const struct {
        const char* livre;
        int number;
        const char* vincent;
        const char* eCatena;
    } books[] = {
        {"Matthieu", 1, "mat", "matthew"},
        {"Marc", 2, "mar", "mark"},
        {"Luc", 3, "luk", "luke"},
        {"Jean", 4, "joh", "john"},
        {"Actes", 5, "act", "acts"},
        {"Romains", 6, "rom", "romans"},
        {"1 Corinthiens", 7, "1co", "1corinthians"},
        {"2 Corinthiens", 8, "2co", "2corinthians"},
        {"Galates", 9, "gal", "galatians"},
        {"Ephésiens", 10, "eph", "ephesians"},
        {"Philippiens", 11, "phi", "phillippians"},
        {"Colossiens", 12, "col", "colossians"},
        {"1 Thessaloniciens", 13, "1the", "1thessalonians"},
        {"2 Thessaloniciens", 14, "2the", "2thessalonians"},
        {"1 Timothée", 15, "1tim", "1timothy"},
        {"2 Timothée", 16, "2tim", "2timothy"},
        {"Tite", 17, "tit", "titus"},
        {"Philémon", 18, "phil", "philemon"},
        {"Hébreux", 19, "heb", "hebrews"},
        {"Jacques", 20, "jam", "james"},
        {"1 Pierre", 21, "1pet", "1peter"},
        {"2 Pierre", 22, "2pet", "2peter"},
        {"1 Jean", 23, "1joh", "1john"},
        {"2 Jean", 24, "2joh", "2john"},
        {"3 Jean", 25, "3joh", "3john"},
        {"Jude", 26, "jude", "jude"},
        {"Révélation", 27, "rev", "revelation"},
    };
    for (const auto& b : books) {
        SCOPED_TRACE(b.livre);
        resetViewers();
        // Chapter 2 and verse 7 appear in the addresses as plain "2" and "7"; the three-digit
        // padding belongs to the commentaries.
        passage(u"NA27"_s, QString::fromUtf8(b.livre), u"2"_s, u"7"_s);
        // Loads the viewer ahead of the four items, and the log is cleared afterwards, so that the
        // list below starts with the first item's call.
        frmBrowser.get();
        viewerCalls().clear();
        // The order matters for the expected marks. Vincent hides the viewer for the address and
        // leaves it visible, so the three items after it, which do not change its visibility, are
        // logged without the mark.
        for (const char* item : {"mnuMV", "mnuNA28", "mnuApparatCritique", "mnuCatenaRC"})
            choose(QString::fromUtf8(item));
        const QString number = QString::number(b.number);
        // Made of the book name and the chapter, without the verse: Jean 2:7 gives
        // "/e-catena/john2.html". It is kept in a variable because two menu items must produce the
        // same address.
        const QString ecatena =
            http(kEarlyChristianWritings, "/e-catena/" + QString::fromUtf8(b.eCatena) + "2.html");
        // The list stands in its own parentheses because the macro would otherwise take the commas
        // between the braces as separators of its arguments. For Jean the four addresses hold
        // "vincentjoh2.htm", "book=4", "rif1=50" and "john2.html"; the colon of the apparatus
        // reference is sent as "%3A".
        EXPECT_EQ(
            viewerCalls(),
            (QStringList{
                "Navigate " +
                    http(kChristianLibrary,
                         "/library/vincent/vincent" + QString::fromUtf8(b.vincent) + "2.htm") +
                    kHidden,
                "Navigate " + http(kNewTestamentTranscripts, "/AnaServer?NTtranscripts+0+wordcoll.anv+book=" +
                                                                 number + "&chapter=2&verse=7"),
                "Navigate " + http(kItalianBibleText,
                                   "/greco/index.php?rif1=" + QString::number(b.number + 46) + "&rif2=2%3A7"),
                "Navigate " + ecatena}));
        // The French menu's e-Catena entry does the same.
        frmBrowser->cboAddress->setText(u"http://example.org/"_s);
        // Drops the call caused by moving the viewer to the other page, leaving just the one of
        // the French menu.
        viewerCalls().clear();
        choose(u"mnuFreCatena"_s);
        EXPECT_EQ(viewerCalls(), QStringList{"Navigate " + ecatena});
        EXPECT_TRUE(dialogs.shown().empty());
        expectPassageKept(QString::fromUtf8(b.livre), u"2"_s, u"7"_s);
    }
}

TEST_F(LibraryWebTest, VerseReferencesCaptionsAndThePublicApparatusOperation) {
    const std::pair<const char*, const char*> captions[] = {
        {"mnuMV", "Marvin Vincent Word Studies in the New Testament"},
        {"mnuApparatCritique", "Greek New Testament Critical Apparatus*"},
        {"mnuNA28", "Prototype du Nestle-Aland 28 (Münster)*"},
        {"mnuCatenaRC", "e-Catena : allusions à ce verset chez les Pères*"},
        {"mnuFreCatena", "e-Catena : allusion à ce verset chez les Pères*"},
    };
    // The two e-Catena captions are not the same text: one has "allusions", the other "allusion".
    // Copying one over the other fails here.
    for (const auto& [item, caption] : captions)
        EXPECT_EQ(frmBible->menuItem(QString::fromUtf8(item))->Caption(), QString::fromUtf8(caption)) << item;

    passage(u"NA27"_s, u"Révélation"_s, u"22"_s, u"21"_s);
    // Called directly instead of through choose(), since the operation must also work without the
    // menu. Révélation is book 27, hence rif1=73, and 22:21 becomes "22%3A21". No mark is logged,
    // as the command creates the viewer and its start-up shows it.
    frmBible->mnuApparatCritique_Click();
    EXPECT_EQ(viewerCalls(), QStringList{"Navigate " + http(web_hosts::kItalianBibleText,
                                                            u"/greco/index.php?rif1=73&rif2=22%3A21"_s)});
}

TEST_F(LibraryWebTest, BooksOutsideTheNewTestament) {
    using namespace web_hosts;
    // Genèse has no New Testament number. The passage stays the same for all five items, and the
    // order runs from those that must not load the viewer to those that do.
    passage(u"LSG"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    // Vincent: nothing at all.
    choose(u"mnuMV"_s);
    // Checked before the other items run, because the last two load the viewer and this could no
    // longer be told.
    EXPECT_FALSE(frmBrowser.exists());
    EXPECT_TRUE(dialogs.shown().empty());
    // e-Catena, from either menu: the message, the viewer untouched.
    for (const char* item : {"mnuCatenaRC", "mnuFreCatena"}) {
        // Removes the previous item's message, so that the count of one holds for the second menu
        // as well, and then the reply is prepared again.
        dialogs.clear();
        dialogs.answer(vbOK);
        choose(QString::fromUtf8(item));
        ASSERT_EQ(dialogs.shown().size(), 1u) << item;
        EXPECT_EQ(dialogs.shown()[0].prompt, u"e-Catena n'est disponible que pour le Nouveau Testament."_s);
        EXPECT_EQ(dialogs.shown()[0].style, vbOKOnly + vbInformation);
        EXPECT_EQ(dialogs.shown()[0].title, kProgramTitle);
        EXPECT_FALSE(frmBrowser.exists());
    }
    // Transcripts and apparatus: sent with an empty book number.
    choose(u"mnuNA28"_s);
    choose(u"mnuApparatCritique"_s);
    // The missing number stays empty in both addresses: the apparatus gets "rif1=", not the 46
    // that adding the offset to zero would give. Chapter and verse are sent as usual.
    EXPECT_EQ(
        viewerCalls(),
        (QStringList{"Navigate " + http(kNewTestamentTranscripts,
                                        u"/AnaServer?NTtranscripts+0+wordcoll.anv+book=&chapter=1&verse=1"_s),
                     "Navigate " + http(kItalianBibleText, u"/greco/index.php?rif1=&rif2=1%3A1"_s)}));
}

TEST_F(LibraryWebTest, AHiddenViewerStaysHiddenExceptForVincent) {
    passage(u"NA27"_s, u"Jean"_s, u"3"_s, u"16"_s);
    // The access loads the viewer if it is not there yet, and hiding it then gives the starting
    // point for all four items.
    frmBrowser->setVisible(false);
    // Vincent is left out of this loop and run last, because it shows the viewer and the items
    // after it would no longer start from a hidden one.
    for (const char* item : {"mnuNA28", "mnuApparatCritique", "mnuCatenaRC"}) {
        choose(QString::fromUtf8(item));
        EXPECT_FALSE(frmBrowser->Visible()) << item;
    }
    // One call per item; loading and hiding the viewer add nothing to the log.
    EXPECT_EQ(viewerCalls().size(), 3);
    for (const QString& call : viewerCalls()) EXPECT_TRUE(call.endsWith(kHidden)) << call.toStdString();
    choose(u"mnuMV"_s);
    EXPECT_TRUE(frmBrowser->Visible());
}

// ---- Values from the passage cannot steer an address

TEST_F(LibraryWebTest, PassageValuesAreEncodedWhereTheyWouldChangeTheAddress) {
    using namespace web_hosts;
    // The characters that separate parts of an address are encoded when they come from the
    // passage: "&" as %26, "#" as %23, ";" as %3B, "?" as %3F, "/" as %2F, the backslash as %5C
    // and the blank as %20. An equals sign stays as it is. With "3/../x" the dots stay but the
    // slashes are encoded, so the value remains inside the file name. "Cantique des cantiques"
    // becomes "so" before it is sent, while the unknown "Livre inconnu" keeps its name and shows
    // the encoded blank.
    const struct {
        const char *item, *livre, *chapitre, *verset;
        QString address;
    } cases[] = {
        {"mnuBarnes", "Jean&x=1", "3", "16",
         http(kBibleCommentarySite, "/com/bnn/view.cgi?book=Jean%26x=1&chapter=003")},
        {"mnuBarnes", "Jean", "3#a", "16",
         http(kBibleCommentarySite, "/com/bnn/view.cgi?book=joh&chapter=3%23a")},
        {"mnuJohnGill", "Jean", "3", "16;x?y",
         http(kBibleCommentarySite, "/com/geb/view.cgi?book=joh&chapter=003&verse=16%3Bx%3Fy")},
        {"mnuBarnes", "Cantique des cantiques", "1", "1",
         http(kBibleCommentarySite, "/com/bnn/view.cgi?book=so&chapter=001")},
        {"mnuBarnes", "Livre inconnu", "1", "1",
         http(kBibleCommentarySite, "/com/bnn/view.cgi?book=Livre%20inconnu&chapter=001")},
        {"mnuNA28", "Jean", "3 4", "16&book=9",
         http(kNewTestamentTranscripts,
              "/AnaServer?NTtranscripts+0+wordcoll.anv+book=4&chapter=3%204&verse=16%26book=9")},
        {"mnuApparatCritique", "Jean", "3", "16#top",
         http(kItalianBibleText, "/greco/index.php?rif1=50&rif2=3%3A16%23top")},
        {"mnuMV", "Jean", "3/../x", "1",
         http(kChristianLibrary, "/library/vincent/vincentjoh3%2F..%2Fx.htm")},
        {"mnuCatenaRC", "Jean", "3?x\\y", "1", http(kEarlyChristianWritings, "/e-catena/john3%3Fx%5Cy.html")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.livre + " " + c.chapitre + " " + c.verset);
        resetViewers();
        passage(u"NA27"_s, QString::fromUtf8(c.livre), QString::fromUtf8(c.chapitre),
                QString::fromUtf8(c.verset));
        frmBrowser.get();
        // Starts from a visible viewer, then clears the log, so that the item's own call is the
        // one that is counted.
        frmBrowser->Show();
        viewerCalls().clear();
        choose(QString::fromUtf8(c.item));
        // Some references hide the viewer while it takes the address: only the address counts here.
        ASSERT_EQ(viewerCalls().size(), 1);
        QString call = viewerCalls()[0];
        // Cuts the mark from a copy, leaving the log as it was. Barnes, John Gill and Vincent hide
        // the viewer while it takes the address; the other references do not.
        if (call.endsWith(kHidden)) call.chop(kHidden.size());
        EXPECT_EQ(call, "Navigate " + c.address);
    }
}

}  // namespace
}  // namespace kestrin::test
