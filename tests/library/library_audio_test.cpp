// The chapter audio item: play through the hidden web viewer, stop, refusal and switch offer.
#include "library/library_test_support.h"
#include "library/web_hosts.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// The suffix expected on a viewer call recorded while its window is not on screen. Because it is
// part of the compared text, a check that the right address was requested is also a check that
// nothing was visible at that moment.
const QString kHidden = u" [hidden]"_s;
// The prompt is compared whole, so the carriage return and line feed between its two sentences
// count as much as the words.
const QString kOffer =
    u"Cette fonctionnalité n'est disponible que pour les versions BHS, BHS+ et TM\r\nVoulez-vous basculer vers BHS+?"_s;

// Builds the complete expected call from a path below the OTaudio folder: "18_job/18_job_003.mp3"
// becomes one Navigate line ending in the hidden suffix. Percent signs in the path are taken as
// they are, so callers pass it already encoded.
QString recording(const QString& path) {
    return u"Navigate http://"_s + web_hosts::kAudioBible + u"/audio/0123/OT/OTaudio/"_s + path + kHidden;
}

// Drives the audio item as a user would: a test sets the version, book, chapter and verse with
// passage(), chooses the item, then compares the recorded viewer calls. The playing flag
// lectureEnCours decides whether a choice starts a recording or closes the viewer, so a test that
// plays several times must clear it in between.
class ChapterAudioTest : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        // Replaces the pop-up hook so that a right press notes the menu's name in menusShown. The
        // lambda holds the fixture's address and is meaningful only while the fixture lives.
        frmBible->showContextMenu = [this](MenuItem& m) { menusShown << m.name(); };
    }
    MenuItem& audioItem() { return *frmBible->mnuAudioHebrew; }
    // A right press in the passage box, as the user opens the Hebrew context menu.
    void rightPress() { frmBible->txtPassage_MouseDown(2, 0, 0, 0); }
    QStringList menusShown;
};

TEST_F(ChapterAudioTest, EveryBookOfTheHebrewBibleHasItsRecording) {
    // The French book name is the key and the folder name the result. The two-digit prefix runs
    // from 01 to 39 in the order of this table. Folder names are matched letter for letter, so
    // spellings such as 05_deuteronomus and 16_nehemia must agree with what the program requests.
    const std::pair<const char*, const char*> books[] = {
        {"Genèse", "01_genesis"},
        {"Exode", "02_exodus"},
        {"Lévitique", "03_leviticus"},
        {"Nombres", "04_numbers"},
        {"Deutéronome", "05_deuteronomus"},
        {"Josué", "06_joshua"},
        {"Juges", "07_judges"},
        {"Ruth", "08_ruth"},
        {"1 Samuel", "09_1-samuel"},
        {"2 Samuel", "10_2-samuel"},
        {"1 Rois", "11_1-kings"},
        {"2 Rois", "12_2-kings"},
        {"1 Chroniques", "13_1-chronicles"},
        {"2 Chroniques", "14_2-chronicles"},
        {"Esdras", "15_ezra"},
        {"Néhémie", "16_nehemia"},
        {"Esther", "17_esther"},
        {"Job", "18_job"},
        {"Psaumes", "19_psalms"},
        {"Proverbes", "20_proverbs"},
        {"Ecclésiaste", "21_ecclesiastes"},
        {"Cantique des cantiques", "22_songofsolomon"},
        {"Esaïe", "23_isaiah"},
        {"Jérémie", "24_jeremiah"},
        {"Lamentations", "25_lamentations"},
        {"Ezéchiel", "26_ezekiel"},
        {"Daniel", "27_daniel"},
        {"Osée", "28_hosea"},
        {"Joël", "29_joel"},
        {"Amos", "30_amos"},
        {"Abdias", "31_obadiah"},
        {"Jonas", "32_jonah"},
        {"Michée", "33_micah"},
        {"Nahoum", "34_nahum"},
        {"Habaquq", "35_habakkuk"},
        {"Sophonie", "36_zephaniah"},
        {"Aggée", "37_haggai"},
        {"Zacharie", "38_zechariah"},
        {"Malachie", "39_malachi"},
    };
    for (const auto& [book, name] : books) {
        SCOPED_TRACE(book);
        resetViewers();
        // The previous pass left the flag set and the item disabled. Without these two resets the
        // next choice would count as a stop and request no recording.
        frmBible->lectureEnCours = false;
        audioItem().setEnabled(true);
        passage(u"BHS"_s, QString::fromUtf8(book), u"1"_s, u"1"_s);
        choose(u"mnuAudioHebrew"_s);
        const QString n = QString::fromUtf8(name);
        // The folder name is used twice, so 08_ruth gives 08_ruth/08_ruth_001.mp3. Comparing the
        // whole list also rules out a second call.
        EXPECT_EQ(viewerCalls(), QStringList{recording(n + "/" + n + "_001.mp3")});
    }
}

TEST_F(ChapterAudioTest, ChapterAndVersionCases) {
    // The chapter is filled with zeros to three characters: 5 gives 005, 119 stays, and an empty
    // one stays empty. A book outside the table is lower-cased and percent-encoded, so "?" becomes
    // %3F and "#" becomes %23. The slashes in "1/../2" become %2F, which keeps that value inside
    // one file name.
    const struct {
        const char *version, *livre, *chapitre, *path;
    } cases[] = {
        {"BHS", "Genèse", "1", "01_genesis/01_genesis_001.mp3"},
        {"TM", "2 Rois", "5", "12_2-kings/12_2-kings_005.mp3"},
        {"BHS+", "Esaïe", "53", "23_isaiah/23_isaiah_053.mp3"},
        {"BHS", "Psaumes", "119", "19_psalms/19_psalms_119.mp3"},
        {"BHS", "Psaumes", "", "19_psalms/19_psalms_.mp3"},
        {"BHS", "Matthieu", "1", "matthieu/matthieu_001.mp3"},
        // A book name the table does not hold cannot steer the address.
        {"BHS", "Livre?x=1#y", "1", "livre%3Fx=1%23y/livre%3Fx=1%23y_001.mp3"},
        {"BHS", "Genèse", "1/../2", "01_genesis/01_genesis_1%2F..%2F2.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.livre + " " + c.chapitre);
        resetViewers();
        frmBible->lectureEnCours = false;
        audioItem().setEnabled(true);
        passage(QString::fromUtf8(c.version), QString::fromUtf8(c.livre), QString::fromUtf8(c.chapitre),
                u"1"_s);
        choose(u"mnuAudioHebrew"_s);
        EXPECT_EQ(viewerCalls(), QStringList{recording(QString::fromUtf8(c.path))});
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_TRUE(frmBible->lectureEnCours);
        // The zeros belong to the address alone; the chapter box keeps what was typed.
        EXPECT_EQ(frmBible->txtChapitre->Text(), QString::fromUtf8(c.chapitre));
    }
}

TEST_F(ChapterAudioTest, ABookOrChapterOfOnlyDotsRequestsNothing) {
    // A browser reads a folder "..", encoded or not, as a step up: such a value makes no address.
    const struct {
        // Either value is enough to refuse the request, and the number of dots does not matter:
        // one, two, three and four are covered.
        const char *livre, *chapitre;
    } cases[] = {
        {"..", "1"}, {".", "1"}, {"...", "1"}, {"Genèse", ".."}, {"Genèse", "."}, {"Psaumes", "...."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.livre) + " " + c.chapitre);
        resetViewers();
        frmBible->lectureEnCours = false;
        audioItem().setEnabled(true);
        passage(u"BHS"_s, QString::fromUtf8(c.livre), QString::fromUtf8(c.chapitre), u"1"_s);
        choose(u"mnuAudioHebrew"_s);
        EXPECT_TRUE(viewerCalls().isEmpty()) << viewerCalls().join(u" | "_s).toStdString();
        // A refused request must leave the flag clear and the item enabled. Otherwise the next
        // choice would be taken as a stop although nothing plays.
        EXPECT_FALSE(frmBible->lectureEnCours);
        EXPECT_TRUE(audioItem().Enabled());
        EXPECT_TRUE(dialogs.shown().empty());
    }
    // Dots inside a value are part of it.
    resetViewers();
    frmBible->lectureEnCours = false;
    audioItem().setEnabled(true);
    passage(u"BHS"_s, u"..x"_s, u"1."_s, u"1"_s);
    choose(u"mnuAudioHebrew"_s);
    // "1." has two characters, so one zero is added and it becomes "01."; the extension then
    // brings its own dot, hence "..x_01..mp3".
    EXPECT_EQ(viewerCalls(), QStringList{recording(u"..x/..x_01..mp3"_s)});
}

TEST_F(ChapterAudioTest, PlayThenStop) {
    passage(u"BHS"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    EXPECT_FALSE(frmBible->lectureEnCours);
    EXPECT_TRUE(audioItem().Enabled());

    // Play: the viewer is created, hidden at once, and plays hidden.
    choose(u"mnuAudioHebrew"_s);
    EXPECT_EQ(viewerCalls(), QStringList{recording(u"01_genesis/01_genesis_001.mp3"_s)});
    EXPECT_TRUE(frmBrowser.exists());
    EXPECT_FALSE(frmBrowser->Visible());
    EXPECT_TRUE(frmBible->lectureEnCours);
    // Starting a recording disables the item; it is opening the context menu that enables it again
    // with the stop caption.
    EXPECT_FALSE(audioItem().Enabled());

    // The context menu then offers to stop, enabled.
    rightPress();
    EXPECT_EQ(menusShown, QStringList{u"mnuAudioH"_s});
    EXPECT_EQ(audioItem().Caption(), u"Arrêter la lecture"_s);
    EXPECT_TRUE(audioItem().Enabled());

    // Stop: the viewer goes with its sound, the flag is cleared and the item is available again.
    viewerCalls().clear();
    choose(u"mnuAudioHebrew"_s);
    EXPECT_FALSE(frmBrowser.exists());
    // The call list outlives the viewer, so the Stop recorded during closing can still be read
    // here.
    EXPECT_EQ(viewerCalls(), QStringList{u"Stop"_s + kHidden});
    EXPECT_FALSE(frmBible->lectureEnCours);
    EXPECT_TRUE(audioItem().Enabled());
    // The caption is checked after another right press because the menu text follows the playing
    // flag when the menu opens.
    rightPress();
    EXPECT_EQ(audioItem().Caption(), u"Lire ce chapitre en hébreu"_s);
    EXPECT_TRUE(audioItem().Enabled());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ChapterAudioTest, AnOpenPageIsHiddenAndReplacedByTheRecording) {
    frmBrowser->cboAddress->setText(u"http://example.org/"_s);
    viewerCalls().clear();
    passage(u"TM"_s, u"Job"_s, u"3"_s, u"1"_s);
    choose(u"mnuAudioHebrew"_s);
    // The suffix requires the window to be hidden before the navigation, not just by the end of
    // the command.
    EXPECT_EQ(viewerCalls(), QStringList{recording(u"18_job/18_job_003.mp3"_s)});
    EXPECT_FALSE(frmBrowser->Visible());
}

TEST_F(ChapterAudioTest, ACommentaryEndsTheRecordingAndTheNextChoiceClosesTheViewer) {
    passage(u"BHS"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    choose(u"mnuAudioHebrew"_s);
    choose(u"mnuBarnes"_s);
    EXPECT_TRUE(frmBrowser->Visible());
    // Only the end of the address is pinned: Genèse gives book=ge and chapter 1 gives 001.
    EXPECT_TRUE(viewerCalls().last().contains(u"/com/bnn/view.cgi?book=ge&chapter=001"_s));
    // The flag still says playing: the item (enabled by the context menu) only closes the viewer.
    rightPress();
    choose(u"mnuAudioHebrew"_s);
    EXPECT_FALSE(frmBrowser.exists());
    EXPECT_FALSE(frmBible->lectureEnCours);
}

TEST_F(ChapterAudioTest, AnotherVersionOffersTheSwitch) {
    // No comes before Yes on purpose: the last pass leaves BHS+ selected, which the playback after
    // the loop relies on.
    for (const int answer : {vbNo, vbYes}) {
        SCOPED_TRACE(answer == vbYes ? "yes" : "no");
        resetViewers();
        passage(u"WHM"_s, u"Exode"_s, u"20"_s, u"3"_s);
        // A marker text: loading a passage would overwrite it, so finding it unchanged shows that
        // the switch only sets the selections.
        frmBible->txtPassage->setText(u"texte"_s);
        frmBrowser->Show();  // an open viewer is hidden either way
        viewerCalls().clear();
        dialogs.answer(answer);
        choose(u"mnuAudioHebrew"_s);

        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].prompt, kOffer);
        EXPECT_EQ(dialogs.shown()[0].style, vbYesNo + vbInformation);
        EXPECT_EQ(dialogs.shown()[0].title, kProgramTitle);
        EXPECT_TRUE(viewerCalls().isEmpty());
        EXPECT_FALSE(frmBrowser->Visible());
        EXPECT_FALSE(frmBible->lectureEnCours);
        // Nothing plays, so the item stays available.
        EXPECT_TRUE(audioItem().Enabled());
        // Yes also moves the book to Genèse, although Exode was selected; No changes neither box.
        EXPECT_EQ(frmBible->cbolivre->Text(), answer == vbYes ? u"Genèse"_s : u"Exode"_s);
        EXPECT_EQ(frmBible->cboversion->Text(), answer == vbYes ? u"BHS+"_s : u"WHM"_s);
        // No passage is loaded and the chapter and verse stay.
        EXPECT_EQ(frmBible->txtPassage->Text(), u"texte"_s);
        EXPECT_EQ(frmBible->txtChapitre->Text(), u"20"_s);
        EXPECT_EQ(frmBible->txtVerset->Text(), u"3"_s);
    }
    // After the switch the item plays.
    choose(u"mnuAudioHebrew"_s);
    // The switch reset the book but kept chapter 20, so the recording is Genesis 020.
    EXPECT_EQ(viewerCalls(), QStringList{recording(u"01_genesis/01_genesis_020.mp3"_s)});
}

TEST_F(ChapterAudioTest, VersionNamesCompareExactly) {
    // Lower-case "bhs" is not taken for BHS and gets the same offer as a foreign version.
    passage(u"bhs"_s, u"Genèse"_s, u"1"_s, u"1"_s);
    dialogs.answer(vbNo);
    choose(u"mnuAudioHebrew"_s);
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_FALSE(frmBible->lectureEnCours);
}

}  // namespace
}  // namespace kestrin::test
