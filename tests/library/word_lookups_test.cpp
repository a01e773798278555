// The word look-ups of the passage box's context menus: the selected word (or its Strong number)
// sent to a web service through a recording web view, and the two dictionary hand-overs.
#include "app/main_menu.h"
#include "dictionaries/frm_dictionnaires.h"
#include "dictionaries/frm_westphal.h"
#include "library/library_test_support.h"
#include "library/web_hosts.h"

namespace kestrin::test {
namespace {

using namespace Qt::StringLiterals;

// These tests right-click a selected word in the passage box and check where it is sent. select()
// fills the box and marks the word, tokens() prepares the verse's Strong list in tools/temp2.txt,
// and rightClickAndChoose() raises the context menu, which the fixture answers by clicking the
// wanted item at once. The result is read from the recording web view, from the recorded system
// services or from the dictionary windows. The suffix below marks a call that the viewer received
// while hidden.
const QString kHidden = u" [hidden]"_s;
// The word goes between this and kTlfEnd. The server separates its fields with semicolons, so one
// inside the word has to be sent as %3B or it would start a new field.
const QString kTlf = u"/dendien/scripts/tlfiv5/xxx.exe?mthk=1;forced=40;s=7018174086;mot="_s;
const QString kTlfEnd = u";pot=40,53,41,42,43,44,46;from=atilf,51,7018174086;ru=no;"_s;
const QString kFlexion = u"/dendien/scripts/hyperclick/flexion.exe?forced=43;s=7018174086;mot="_s;
const QString kFlexionEnd = u";pot=40,53,41,42,43,44,46;from=atilf,51,atilf_40_7018174086;ru=no;"_s;
// The Strong number goes between this and kStrongsEnd. When no number is found the two simply
// meet, giving "strongs=&page=1".
const QString kStrongs = u"/cgi-bin/words.pl?strongs="_s;
const QString kStrongsEnd = u"&page=1&flag_full=1"_s;

// Encodes nothing, so blanks and separators in the cases below are written out as %20, %26 and so
// on.
QString http(const QString& host, const QString& path) { return u"http://"_s + host + path; }

// The verse token lists of the cases: none, an empty file, or these lines.
enum class Tokens { None, Empty, Verse };
// A word is followed by a blank and its number in angle brackets; the "(8804)" line has no tag.
// The literal is split after \xe9 because the "a" of "créa" is also a hexadecimal digit and would
// be read as part of the escape. The zeros vary on purpose: 0123, 00123 and 123 test how many of
// them are dropped.
const char* const kVerseTokens =
    "Au commencement <07225>~\r\n Dieu <0430>\r\n cr\xe9"
    "a <01254>\r\n (8804)\r\n"
    " la Parole <0123>\r\n l'esprit <00123>\r\n vie <123>\r\n Dieu <0430>\r\n";

class WordLookUpTest : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        // Takes the place of the popup menu, which would wait for a user. It looks through the
        // direct children for the item named in toChoose and clicks it before returning, so the
        // command has run by the time the mouse handler ends. The hook stays in place across cases
        // because resetViewers() keeps the main window.
        frmBible->showContextMenu = [this](MenuItem& menu) {
            shownMenu = menu.name();
            for (MenuItem* child : menu.children()) {
                if (child->name() != toChoose) continue;
                // A failed ASSERT leaves just this lambda. The flag chosen then stays false, so
                // rightClickAndChoose() fails as well.
                ASSERT_TRUE(child->Visible()) << toChoose.toStdString();
                ASSERT_TRUE(child->Enabled()) << toChoose.toStdString();
                child->click();
                chosen = true;
            }
        };
    }
    // The passage, then its text with `selection` selected.
    void select(const QString& version, const QString& livre, const QString& selection) {
        // Comes first, since the text of the box is replaced afterwards by the test's own.
        passage(version, livre, u"1"_s, u"1"_s);
        FrmBible& w = *frmBible;
        w.txtPassage->setText(u"avant "_s + selection + u" après"_s);
        // "avant " is six characters long, so the selection starts right behind it. An empty
        // selection leaves length 0 at that point.
        w.txtPassage->setSelStart(6);
        w.txtPassage->setSelLength(int(selection.size()));
        // Makes sure that the box holds exactly the wanted text, blanks included, before a test
        // draws conclusions from the address.
        ASSERT_EQ(w.txtPassage->SelText(), selection);
    }
    void tokens(Tokens t) {
        // The list of an earlier case must go first, because Tokens::None means that the file does
        // not exist, while Tokens::Empty leaves a file of zero bytes.
        if (tree.exists(u"tools/temp2.txt"_s)) QFile::remove(tree.root() + u"/tools/temp2.txt"_s);
        if (t == Tokens::Empty) tree.write(u"tools/temp2.txt"_s, QByteArray());
        if (t == Tokens::Verse) tree.write(u"tools/temp2.txt"_s, QByteArray(kVerseTokens));
    }
    // A right-click in the passage box, and the item chosen in the menu it shows.
    void rightClickAndChoose(const QString& item) {
        // Has to be set before the mouse event, during which the hook reads it.
        toChoose = item;
        chosen = false;
        // Button 2 is the right mouse button.
        frmBible->txtPassage_MouseDown(2, 0, 0, 0);
        ASSERT_TRUE(chosen) << item.toStdString() << " not in " << shownMenu.toStdString();
    }
    // The item the hook shall click, and the name of the menu that came up, kept for the failure
    // message.
    QString toChoose, shownMenu;
    // Set by the hook after the click and reset before each right-click, so that an earlier
    // success cannot hide a missing item.
    bool chosen = false;
};

TEST_F(WordLookUpTest, TheItemsHaveTheirCommands) {
    for (const char* item :
         {"mnuTFLI", "mnuAnalyseMorphoFr", "mnuJo", "mnuPerseusVulgate", "mnuLS", "mnuLG", "mnuLexiConc",
          "mnuThayerC", "mnuGesHC", "mnuFrWestphal", "mnuDictionnairesC", "mnuJastrow"})
        EXPECT_FALSE(menuItemsWithoutCommand().contains(QString::fromUtf8(item))) << item;
}

TEST_F(WordLookUpTest, EachItemSendsTheWordOrItsNumberToItsService) {
    using namespace web_hosts;
    // The items treat the selection differently. mnuTFLI, mnuAnalyseMorphoFr, mnuJo,
    // mnuPerseusVulgate and mnuLG cut the outer blanks; mnuLS and mnuLexiConc keep them. With
    // nothing selected the first two do nothing, but mnuJo and mnuLexiConc still send an empty
    // word. The two Strong items look for the selection followed by " <" in the token lines;
    // mnuThayerC then drops one leading zero, so 0123 becomes 123 and 00123 becomes 0123, while
    // mnuGesHC sends 0430 as found.
    const struct {
        // Describes the case in the trace. One value has an effect: the loop recognises the last
        // case by its beginning, "a number".
        const char* what;
        const char* item;
        // Version and book decide which context menu comes up, so they have to fit the item. The
        // Thayer cases use Jean and the Gesenius cases Genèse.
        const char* version;
        const char* livre;
        QString selection;
        Tokens tokens;
        QString address;  // empty: nothing happens
        // The viewer's caption, empty for the services that set none.
        QString title;
    } cases[] = {
        {"blanks around the word",
         "mnuTFLI",
         "LSG",
         "Genèse",
         u" Dieu "_s,
         Tokens::None,
         http(kFrenchDictionaryServer, kTlf + u"Dieu"_s + kTlfEnd),
         {}},
        {"an empty selection", "mnuTFLI", "LSG", "Genèse", {}, Tokens::None, {}, {}},
        {"a blank selection", "mnuTFLI", "Crampon", "Genèse", u"   "_s, Tokens::None, {}, {}},
        {"two words with an accent",
         "mnuTFLI",
         "LSG",
         "Genèse",
         u"l'âme vivante"_s,
         Tokens::None,
         http(kFrenchDictionaryServer, kTlf + u"l'âme%20vivante"_s + kTlfEnd),
         {}},
        {"a field separator of the server",
         "mnuTFLI",
         "Martin",
         "Genèse",
         u"pain;forced=1"_s,
         Tokens::None,
         http(kFrenchDictionaryServer, kTlf + u"pain%3Bforced=1"_s + kTlfEnd),
         {}},
        {"blanks around the word",
         "mnuAnalyseMorphoFr",
         "Darby",
         "Genèse",
         u" mangeait "_s,
         Tokens::None,
         http(kFrenchDictionaryServer, kFlexion + u"mangeait"_s + kFlexionEnd),
         {}},
        {"an empty selection", "mnuAnalyseMorphoFr", "LSG", "Genèse", {}, Tokens::None, {}, {}},
        {"an empty selection",
         "mnuJo",
         "Vulgate",
         "Genèse",
         {},
         Tokens::None,
         http(kLatinAnalyserServer, u"/jcoll.php?forme=m:"_s),
         u"Analyse Collatinus - Jeanneau"_s},
        {"blanks around the word", "mnuJo", "Vulgate", "Genèse", u" principio "_s, Tokens::None,
         http(kLatinAnalyserServer, u"/jcoll.php?forme=m:principio"_s), u"Analyse Collatinus - Jeanneau"_s},
        {"a query separator",
         "mnuPerseusVulgate",
         "Vulgate",
         "Jean",
         u" verbum&la=gr "_s,
         Tokens::None,
         http(kClassicalTextsLibrary, u"/hopper/morph.jsp?l=verbum%26la=gr&la=la"_s),
         {}},
        {"a trailing blank kept",
         "mnuLS",
         "Vulgate",
         "Jean",
         u"Deus "_s,
         Tokens::None,
         http(kClassicalTextsLibrary, u"/hopper/text.jsp?doc=Perseus:text:1999.04.0059:entry=Deus%20"_s),
         {}},
        {"a fragment mark",
         "mnuLS",
         "Vulgate",
         "Jean",
         u"lux#a"_s,
         Tokens::None,
         http(kClassicalTextsLibrary, u"/hopper/text.jsp?doc=Perseus:text:1999.04.0059:entry=lux%23a"_s),
         {}},
        {"two words", "mnuLG", "Vulgate", "Genèse", u" in principio "_s, Tokens::None,
         http(kEstienneDictionaryServer, u"/cgi-bin/Estienne.sh?WORD=in%20principio"_s),
         u"Robert Estienne - Dictionarium Latinogallicum"_s},
        {"blanks kept",
         "mnuLexiConc",
         "KJV",
         "Jean",
         u" God "_s,
         Tokens::None,
         http(kBibleLexiconSearchServer, u"/search/lexiconc.cfm?ss=%20God%20&searchtype=any"_s),
         {}},
        {"a query separator",
         "mnuLexiConc",
         "KJV",
         "Jean",
         u"light&searchtype=all"_s,
         Tokens::None,
         http(kBibleLexiconSearchServer, u"/search/lexiconc.cfm?ss=light%26searchtype=all&searchtype=any"_s),
         {}},
        {"an empty selection",
         "mnuLexiConc",
         "ASV",
         "Jean",
         {},
         Tokens::None,
         http(kBibleLexiconSearchServer, u"/search/lexiconc.cfm?ss=&searchtype=any"_s),
         {}},
        {"one leading zero dropped",
         "mnuThayerC",
         "LSG & Strong",
         "Jean",
         u"la Parole"_s,
         Tokens::Verse,
         http(kBibleLexiconSite, kStrongs + u"123"_s + kStrongsEnd),
         {}},
        {"only one of two zeros dropped",
         "mnuThayerC",
         "LSG & Strong",
         "Jean",
         u"l'esprit"_s,
         Tokens::Verse,
         http(kBibleLexiconSite, kStrongs + u"0123"_s + kStrongsEnd),
         {}},
        {"no zero",
         "mnuThayerC",
         "LSG & Strong",
         "Jean",
         u"vie"_s,
         Tokens::Verse,
         http(kBibleLexiconSite, kStrongs + u"123"_s + kStrongsEnd),
         {}},
        {"a trailing blank finds no number",
         "mnuThayerC",
         "LSG & Strong",
         "Jean",
         u"vie "_s,
         Tokens::Verse,
         http(kBibleLexiconSite, kStrongs + kStrongsEnd),
         {}},
        {"the number as found",
         "mnuGesHC",
         "LSG & Strong",
         "Genèse",
         u"Dieu"_s,
         Tokens::Verse,
         http(kBibleLexiconSite, kStrongs + u"0430"_s + kStrongsEnd),
         {}},
        {"a word on no token line",
         "mnuGesHC",
         "LSG & Strong",
         "Genèse",
         u"terre"_s,
         Tokens::Verse,
         http(kBibleLexiconSite, kStrongs + kStrongsEnd),
         {}},
        // Nothing selected: " <" is on every token line, so the last tag of the verse is sent.
        {"an empty selection",
         "mnuGesHC",
         "LSG & Strong",
         "Genèse",
         {},
         Tokens::Verse,
         http(kBibleLexiconSite, kStrongs + u"0430"_s + kStrongsEnd),
         {}},
        {"no token list",
         "mnuGesHC",
         "LSG & Strong",
         "Genèse",
         u"Dieu"_s,
         Tokens::None,
         http(kBibleLexiconSite, kStrongs + kStrongsEnd),
         {}},
        {"an empty token list",
         "mnuThayerC",
         "LSG & Strong",
         "Jean",
         u"Dieu"_s,
         Tokens::Empty,
         http(kBibleLexiconSite, kStrongs + kStrongsEnd),
         {}},
        {"a number that could steer the address",
         "mnuGesHC",
         "LSG & Strong",
         "Genèse",
         u"eaux"_s,
         Tokens::Verse,
         {},
         {}},  // filled below
    };
    // A copy, because the address of the last case is filled in during the loop.
    for (auto c : cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.what);
        resetViewers();
        select(QString::fromUtf8(c.version), QString::fromUtf8(c.livre), c.selection);
        tokens(c.tokens);
        // An empty address normally means that nothing may happen; this case is told apart by its
        // description. Its token line replaces the list that tokens() has just written, and the
        // tag's "&" and "#" must arrive as %26 and %23 with the leading zero kept.
        if (c.address.isEmpty() && QString::fromUtf8(c.what).startsWith(u"a number")) {
            tree.write(u"tools/temp2.txt"_s, "des eaux <04325&x=1#y>\r\n");
            c.address = http(kBibleLexiconSite, kStrongs + u"04325%26x=1%23y"_s + kStrongsEnd);
        }
        rightClickAndChoose(QString::fromUtf8(c.item));
        if (c.address.isEmpty()) {
            // Neither a window nor a call: an item without a word to send must not even load the
            // viewer.
            EXPECT_FALSE(frmBrowser.exists());
            EXPECT_TRUE(viewerCalls().isEmpty());
        } else {
            // The viewer is created by the item and shown by its start-up.
            EXPECT_EQ(viewerCalls(), QStringList{u"Navigate "_s + c.address});
            // The address box has to agree with the page the viewer was sent to.
            EXPECT_EQ(frmBrowser->cboAddress->Text(), c.address);
            EXPECT_EQ(frmBrowser->Caption(), c.title);
            EXPECT_TRUE(frmBrowser->Visible());
        }
        EXPECT_TRUE(dialogs.shown().empty());
        // The look-ups stay in the program's own viewer; nothing goes to the system browser.
        EXPECT_TRUE(services.opened.isEmpty());
    }
}

TEST_F(WordLookUpTest, AViewerHiddenByTheChapterAudioIsShownOnlyByTheConcordanceAndGesenius) {
    const struct {
        const char *item, *version, *livre;
        // Whether the item brings a hidden viewer back. That is so for mnuLexiConc and mnuGesHC;
        // the others change the page and leave the window hidden.
        bool shows;
    } cases[] = {
        {"mnuTFLI", "LSG", "Genèse", false},          {"mnuAnalyseMorphoFr", "LSG", "Genèse", false},
        {"mnuJo", "Vulgate", "Genèse", false},        {"mnuPerseusVulgate", "Vulgate", "Genèse", false},
        {"mnuLS", "Vulgate", "Genèse", false},        {"mnuLG", "Vulgate", "Genèse", false},
        {"mnuLexiConc", "KJV", "Genèse", true},       {"mnuThayerC", "LSG & Strong", "Jean", false},
        {"mnuGesHC", "LSG & Strong", "Genèse", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        resetViewers();
        select(QString::fromUtf8(c.version), QString::fromUtf8(c.livre), u"Dieu"_s);
        tokens(Tokens::Verse);
        // Loads the viewer on another page. It is hidden next and the log cleared last, so that
        // the item's call stands alone.
        frmBrowser->cboAddress->setText(u"http://example.org/"_s);
        frmBrowser->setVisible(false);
        viewerCalls().clear();
        rightClickAndChoose(QString::fromUtf8(c.item));
        ASSERT_EQ(viewerCalls().size(), 1);
        // The mark is expected even for the two items that show the viewer, since they do so after
        // the address is set.
        EXPECT_TRUE(viewerCalls()[0].endsWith(kHidden)) << viewerCalls()[0].toStdString();
        EXPECT_EQ(frmBrowser->Visible(), c.shows);
    }
}

TEST_F(WordLookUpTest, LargeAndStrangeSelectionsAndTokenLinesGoThroughQuietly) {
    // A million characters, half of them blanks at the end, so the items that trim have much to
    // cut and those that keep blanks have much to encode.
    const QString large = QString(500'000, u'a') + QString(500'000, u' ');
    const QString outside = u"Ωμέγα 𝔸 €"_s;  // Greek and a letter outside Windows-1252, the euro sign inside
    for (const char* item : {"mnuTFLI", "mnuJo", "mnuLS", "mnuLexiConc", "mnuThayerC", "mnuGesHC"}) {
        for (const QString& selection : {large, outside}) {
            SCOPED_TRACE(item);
            resetViewers();
            // Recognises mnuGesHC by "HC" and mnuThayerC by "rC". These flags choose a version
            // whose context menu holds the item; an item added to the loop has to fit one of them
            // or the French default.
            const bool strong =
                QString::fromUtf8(item).endsWith(u"HC") || QString::fromUtf8(item).endsWith(u"rC");
            const bool english = QString::fromUtf8(item) == u"mnuLexiConc";
            const bool latin = QString::fromUtf8(item) == u"mnuJo" || QString::fromUtf8(item) == u"mnuLS";
            select(strong    ? u"LSG & Strong"_s
                   : english ? u"KJV"_s
                   : latin   ? u"Vulgate"_s
                             : u"LSG"_s,
                   QString::fromUtf8(item) == u"mnuThayerC" ? u"Jean"_s : u"Genèse"_s, selection);
            // Without a token list the two Strong items find no number, whatever is selected.
            tokens(Tokens::None);
            // Shows that preparing the passage and the selection logs nothing, so the single call
            // counted below belongs to the item.
            ASSERT_EQ(viewerCalls().size(), 0);
            rightClickAndChoose(QString::fromUtf8(item));
            ASSERT_EQ(viewerCalls().size(), 1);
            EXPECT_TRUE(dialogs.shown().empty());
        }
    }
    // Token lines without "<" or ">": no number from a line without its tag, the rest of the line
    // from a tag left open.
    const struct {
        // The search needs "Dieu <", so a line with just ">" yields nothing. "Dieu <0430" without
        // its end gives the rest of the line, 0430. In "x> Dieu <0430>" the first ">" stands
        // before the tag and must not end the number.
        QByteArray lines;
        QString number;
    } lists[] = {
        {"Dieu\r\nDieu >\r\n(8804)\r\n", {}},
        {"Dieu <0430\r\n", u"0430"_s},
        {"x> Dieu <0430>\r\n", u"0430"_s},
    };
    for (const auto& l : lists) {
        resetViewers();
        select(u"LSG & Strong"_s, u"Genèse"_s, u"Dieu"_s);
        // Written directly, as these lines are not among the lists that tokens() knows.
        tree.write(u"tools/temp2.txt"_s, l.lines);
        rightClickAndChoose(u"mnuGesHC"_s);
        EXPECT_EQ(viewerCalls(), QStringList{u"Navigate "_s + http(web_hosts::kBibleLexiconSite,
                                                                   kStrongs + l.number + kStrongsEnd)})
            << l.lines.constData();
    }
}

TEST_F(WordLookUpTest, TheHiddenTargumItemOpensItsSiteInTheSystemBrowser) {
    MenuItem* item = frmBible->menuItem(u"mnuJastrow"_s);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->Visible());
    EXPECT_FALSE(item->Enabled());
    // Clicked directly: choose() insists on an enabled item and the context menu hook on a visible
    // one, and this item is neither. Its command must still run.
    item->click();
    EXPECT_EQ(services.opened, QStringList{http(web_hosts::kTargumDictionarySite, u"/jastrow/"_s)});
    EXPECT_FALSE(frmBrowser.exists());
    // Running the command must not make the item appear or enable it.
    EXPECT_FALSE(item->Visible());
    EXPECT_FALSE(item->Enabled());
}

// ---- The two dictionary items, from the right-click to the window shown with the word

TEST_F(WordLookUpTest, TheDictionaryItemsShowTheirWindowOnTheWord) {
    // Both headwords begin with ETERNEL, so the look-up of "Eternel" finds two candidates and
    // offers a choice instead of going straight to an article. The headwords come first, then a
    // line of asterisks, then the articles under their headwords.
    tree.write(u"modules/dictionnaires/West/e.txt"_s,
               ansi(u"ETERNEL\r\nETERNEL DES ARMEES\r\n***\r\nETERNEL\r\nLe nom de Dieu.\r\n"
                    u"ETERNEL DES ARMEES\r\nTitre.\r\n"_s));
    const struct {
        // The word expected in the window. The French item strips the elided article, the
        // punctuation and the blanks, so "l'Eternel," becomes "Eternel". The English one passes
        // the selection on unchanged, as " God " and "God's" show.
        const char *item, *version, *selection, *word;
    } cases[] = {
        {"mnuFrWestphal", "LSG", "l'Eternel,", "Eternel"},
        {"mnuFrWestphal", "Ostervald", "  l'Eternel; ", "Eternel"},
        {"mnuDictionnairesC", "KJV", " God ", " God "},
        {"mnuDictionnairesC", "WEB", "God's", "God's"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.selection);
        // resetViewers() does not cover the two dictionary windows, so they are unloaded here;
        // otherwise the window of the previous case would satisfy the checks.
        if (frmWestphal.exists()) frmWestphal.Unload();
        if (frmDictionnaires.exists()) frmDictionnaires.Unload();
        select(QString::fromUtf8(c.version), u"Genèse"_s, QString::fromUtf8(c.selection));
        rightClickAndChoose(QString::fromUtf8(c.item));
        if (QString::fromUtf8(c.item) == u"mnuFrWestphal") {
            ASSERT_TRUE(frmWestphal.exists());
            EXPECT_TRUE(frmWestphal->Visible());
            EXPECT_EQ(frmWestphal->txtMot->Text(), QString::fromUtf8(c.word));
            // One look-up: the candidates to choose from (a second one would show the article).
            EXPECT_EQ(frmWestphal->txtResultat->Text(),
                      u"Choisissez parmi les résultats suivants :\r\nETERNEL\r\nETERNEL DES ARMEES"_s);
            // Each item must open its own window and leave the other dictionary unloaded.
            EXPECT_FALSE(frmDictionnaires.exists());
        } else {
            ASSERT_TRUE(frmDictionnaires.exists());
            EXPECT_TRUE(frmDictionnaires->Visible());
            EXPECT_EQ(frmDictionnaires->txtRecherche->Text(), QString::fromUtf8(c.word));
            // The Easton option is expected to be the one selected when the window is opened this
            // way.
            EXPECT_TRUE(frmDictionnaires->optEaston->Value());
            EXPECT_FALSE(frmWestphal.exists());
        }
        EXPECT_FALSE(frmBrowser.exists());
    }
}

}  // namespace
}  // namespace kestrin::test
