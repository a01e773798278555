// The sample install folder: each version's reader shows the whole text of a sample verse.
#include <gtest/gtest.h>

#include "parallel/frm_rwp.h"
#include "readers_test_util.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// One request and the text it must show. The fields are pointers to string literals, which live as
// long as the program, so gtest can copy and keep the values freely; they are turned into QString
// only when a test uses them.
struct SampleVerse {
    const char16_t* version;
    const char16_t* book;
    const char16_t* chapter;
    const char16_t* verse;
    // The whole passage, compared character by character. Blanks at either end count, as in the
    // NEG+ text that ends with one and the TMN text that starts with one, so they must not be
    // trimmed when a row is edited.
    const char16_t* passage;
};

// Joins the window fixture with the table below. WindowTest brings the gtest base with it, so the
// parameter is added through the interface class alone.
class SampleModules : public WindowTest, public ::testing::WithParamInterface<SampleVerse> {};

// Goes the same way as a user's request: the boxes are filled, the load button runs, and the
// version name decides which reader answers. A version whose name no longer leads to its reader
// fails here even if the reader itself still works.
TEST_P(SampleModules, TheReaderShowsTheWholeSampleVerse) {
    InstallTree tree;
    // The modules are copied from the sample folder and not written by the test, so file names,
    // layout and encoding are checked along with the reader. A change to a sample file may need a
    // change to its row in the table.
    tree.copySample(u"modules"_s);
    // Puts an empty file under \tools so that this folder exists next to \modules; its content
    // plays no part in the check.
    tree.write(u"\\tools\\keep.txt"_s, "");
    const SampleVerse& s = GetParam();
    // The window and the tree are new for every row, so no passage can be left over from another
    // version and pass by chance.
    loadPassageOf(QString::fromUtf16(s.version), QString::fromUtf16(s.book), QString::fromUtf16(s.chapter),
                  QString::fromUtf16(s.verse));
    // The version is printed because the test names only carry the position of the row, which
    // shifts when a row is put in before it.
    EXPECT_EQ(passageText(), QString::fromUtf16(s.passage)) << QString::fromUtf16(s.version).toStdString();
}

// Some rows hold on to details that are easily taken for slips. The ANF text keeps its "~", while
// versions such as LSG and NT Annoté show a comma there. The NBS text keeps its line breaks. NA26+
// asked for Genèse shows the first verse of Matthieu, and BHS+ leaves a number in brackets within
// the text. Expected texts also follow the lettering of each version's font, so they are to be
// copied as shown and not put into ordinary Greek or Hebrew. A version may have several rows, as
// LSG does for three books.
INSTANTIATE_TEST_SUITE_P(
    Sample, SampleModules,
    ::testing::Values(
        SampleVerse{u"YLT", u"Genèse", u"1", u"1",
                    u"In the beginning of God's preparing the heavens and the earth --"},
        SampleVerse{u"WEB", u"Genèse", u"1", u"3", u"God said, “Let there be light,” and there was light."},
        SampleVerse{u"BBE", u"Genèse", u"1", u"1", u"At the first God made the heaven and the earth."},
        SampleVerse{u"DR", u"Genèse", u"1", u"1", u"In the beginning God created heaven, and earth."},
        SampleVerse{u"WBST", u"Genèse", u"1", u"2",
                    u"And the earth was without form, and void; and darkness was upon the face of the deep: "
                    u"and the Spirit of God moved upon the face of the waters."},
        SampleVerse{u"TOB", u"Genèse", u"1", u"1", u"Au commencement, Dieu créa les cieux et la terre."},
        SampleVerse{u"JER", u"Genèse", u"1", u"2",
                    u"La terre était informe et vide: il y avait des ténèbres à la surface de l'abîme, et "
                    u"l'esprit de Dieu se mouvait au-dessus des eaux."},
        SampleVerse{u"BFC", u"Genèse", u"1", u"3", u"Dieu dit: Que la lumière soit! Et la lumière fut."},
        SampleVerse{u"NEG+", u"Genèse", u"1", u"1", u"Au commencement Dieu créa les cieux et la terre "},
        SampleVerse{u"LSG+", u"Genèse", u"1", u"3", u"Dieu dit : Que la lumière soit ! Et la lumière fut "},
        SampleVerse{u"NET", u"Genèse", u"1", u"1", u"In the beginning God created the heaven and the earth."},
        SampleVerse{u"JPS", u"Genèse", u"1", u"2",
                    u"Now the earth was unformed and void, and darkness was upon the face of the deep; and "
                    u"the spirit of God hovered over the face of the waters."},
        SampleVerse{u"SG", u"Matthieu", u"1", u"1", u"dwd !b xyvmh [wvy twdlwt rps"},
        SampleVerse{u"NBS", u"Genèse", u"1", u"2",
                    u"La terre était informe et vide:\r\nil y avait des ténèbres à la surface de "
                    u"l'abîme,\r\net l'esprit de Dieu se mouvait au-dessus des eaux."},
        SampleVerse{u"NT Annoté", u"Jude", u"1", u"1",
                    u"Jude, serviteur de Jésus-Christ, et frère de Jacques, à ceux qui ont été appelés, qui "
                    u"sont aimés en Dieu le Père, et gardés pour Jésus-Christ:"},
        SampleVerse{u"APF-E", u"La Didachè", u"1", u"1",
                    u"There are two ways, one of life and one of death; but a great difference between the "
                    u"two ways."},
        SampleVerse{
            u"Lightfoot", u"1ère de Clément", u"1", u"1",
            u"The Church of God which sojourneth in Rome to the Church of God which sojourneth in Corinth, "
            u"to them which are called and sanctified by the will of God through our Lord Jesus Christ."},
        SampleVerse{u"APF-G", u"La Didachè", u"1", u"1",
                    u"odoi duo eisi mia th/j zwhj kai mia tou/ qanatou diafora de pollh metaxu twn duo odwn"},
        SampleVerse{u"ANF", u"Justin - Apologie", u"1", u"1",
                    u"To the Emperor Titus Ælius Adrianus Antoninus Pius Augustus Cæsar~ and to his son "
                    u"Verissimus the Philosopher."},
        SampleVerse{u"Homère", u"Iliade", u"1", u"1", u"mhnin aeide qea phlhiadew axilhoj"},
        SampleVerse{u"Flavius Josèphe", u"Antiquités judaïques", u"1", u"1",
                    u" en arch ektisen o qeoj ton ouranon kai thn ghn"},
        SampleVerse{u"Flavius Josèphe - En", u"Antiquités judaïques", u"1", u"1",
                    u" In the beginning God created the heaven and the earth."},
        SampleVerse{u"Tischendorf+", u"Matthieu", u"1", u"1",
                    u"bibloj genesewj ihsou cristou uiou dauid uiou abraam"},
        SampleVerse{u"NA27", u"Jean", u"1", u"2", u"ou_toj h=n evn avrch/\\ pro.j to.n qeo,n "},
        SampleVerse{u"WH+", u"Jean", u"1", u"2", u"ou_toj h=n evn avrch/\\ pro.j to.n qeo,n "},
        SampleVerse{u"LXX", u"Genèse", u"1", u"1",
                    u"VEn avrch/\\ evpoi,hsen o` qeo.j to.n ouvrano.n kai. th.n gh/n "},
        SampleVerse{u"LSG & Strong", u"Genèse", u"1", u"3",
                    u"Dieu dit : Que la lumière soit ! Et la lumière fut."},
        SampleVerse{u"BHS+", u"Genèse", u"1", u"1", u" Urah taw Mymsh ta Myhla (8804) arb tysarb"},
        SampleVerse{u"W/H & Strong", u"Jean", u"1", u"2", u"outoV hn en arch proV ton qeon "},
        SampleVerse{u"Crampon", u"Genèse", u"1", u"2",
                    u"La terre était informe et vide: il y avait des ténèbres à la surface de l'abîme, et "
                    u"l'esprit de Dieu se mouvait au-dessus des eaux."},
        SampleVerse{u"Martin", u"Jean", u"1", u"2", u"Elle était au commencement avec Dieu."},
        SampleVerse{u"Ostervald", u"Genèse", u"1", u"3",
                    u"Dieu dit: Que la lumière soit! Et la lumière fut."},
        SampleVerse{u"TMN", u"Genèse", u"1", u"3", u" Dieu dit= Que la lumière soit! Et la lumière fut."},
        SampleVerse{u"DIAGLOTT", u"Jean", u"1", u"1",
                    u"In the beginning was the Word, and the Word was with God, and the Word was God."},
        SampleVerse{u"Fillion", u"Jean", u"1", u"4",
                    u"En elle était la vie, et la vie était la lumière des hommes."},
        SampleVerse{u"Tresmontant", u"Jean", u"1", u"2", u"Elle était au commencement avec Dieu."},
        SampleVerse{u"Chouraqui", u"Genèse", u"1", u"1",
                    u"Au commencement, Dieu créa les cieux et la terre."},
        SampleVerse{u"LSG", u"Genèse", u"1", u"1", u"Au commencement, Dieu créa les cieux et la terre."},
        SampleVerse{u"LSG", u"Psaumes", u"23", u"1",
                    u"Cantique de David. L'Éternel est mon berger: je ne manquerai de rien."},
        SampleVerse{u"LSG", u"Jean", u"3", u"16",
                    u"Car Dieu a tant aimé le monde qu'il a donné son Fils unique, afin que quiconque croit "
                    u"en lui ne périsse point, mais qu'il ait la vie éternelle."},
        SampleVerse{
            u"Darby", u"Jean", u"1", u"1",
            u"Au commencement était la Parole; et la Parole était auprès de Dieu; et la Parole était Dieu."},
        SampleVerse{u"Vulgate", u"Genèse", u"1", u"1", u"In principio creavit Deus cælum et terram."},
        SampleVerse{u"ASV", u"Jean", u"1", u"51",
                    u"And he saith unto him, Verily, verily, I say unto you, Ye shall see the heaven opened, "
                    u"and the angels of God ascending and descending upon the Son of man."},
        SampleVerse{u"KJV", u"Psaumes", u"23", u"1", u"The LORD is my shepherd; I shall not want."},
        SampleVerse{u"NA26+", u"Jean", u"1", u"1",
                    u"en arxh hn o logoj, kai o logoj hn proj ton qeon, kai qeoj hn o logoj."},
        SampleVerse{u"NA26+", u"Genèse", u"1", u"1",
                    u"bibloj genesewj ihsou xristou, uiou daueid, uiou abraam."},
        SampleVerse{u"Stephanus", u"Jean", u"1", u"1",
                    u"en arxh hn o logoj, kai o logoj hn proj ton qeon, kai qeoj hn o logoj."},
        SampleVerse{u"Scrivener", u"Jean", u"3", u"16",
                    u"outw gar hgaphsen o qeoj ton kosmon, wste ton uion autou ton monogenh edwken, ina paj "
                    u"o pisteuwn eij auton mh apolhtai, all exh zwhn aiwnion."},
        SampleVerse{u"BHS", u"Genèse", u"1", u"1", u"#r,a'h' taew. ~yim;V'h; tae ~yhiloa/ ar'B' tyviareB."},
        SampleVerse{u"TM", u"Genèse", u"1", u"1", u": Urah taw Mymsh ta Myhla arb tysarb"}));

// Kept apart from the table above because the commentary has its own window and boxes and does not
// go through the version box or the load button.
class SampleWordPictures : public WindowTest {};

// Runs the word-pictures look-up on the sample file, where the entry opens directly with a "{".
// The break and the "* " put before a brace then come first in the box, and a clean-up that
// trimmed the result would remove them. Only the start is compared, so the rest of the sample
// entry may change without breaking the test.
TEST_F(SampleWordPictures, TheSampleCommentaryShows) {
    InstallTree tree;
    tree.copySample(u"modules"_s);
    // Book and chapter go in before the verse, since the change of the verse starts the search and
    // uses what the other two boxes hold at that moment.
    frmRWP->cbolivre->setText(u"Jean"_s);
    frmRWP->txtChapitre->setText(u"1"_s);
    // No button is pressed after this: the result is in the box as soon as the verse is set. It is
    // compared with its CR LF line ends, as the window returns them.
    frmRWP->txtVerset->setText(u"2"_s);
    // The paragraph break put before the first "{" stays at the start of the text, as written.
    EXPECT_TRUE(frmRWP->txtResultat->Text().startsWith(u"\r\n\r\n* {The same}\r\n (houtos)"_s))
        << frmRWP->txtResultat->Text().toStdString();
}

}  // namespace
}  // namespace kestrin::test
