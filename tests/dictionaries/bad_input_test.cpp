// Long lines, long or blank words and bare LF line ends: every look-up ends with an answer.
#include "dictionaries/dictionary_searches.h"
#include "dictionaries/frm_dictionnaires.h"
#include "dictionaries/frm_fbd.h"
#include "dictionaries/frm_isbe.h"
#include "dictionaries/frm_westphal.h"
#include "dictionaries/westphal.h"
#include "dictionaries_test_support.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

class BadInputTest : public WindowTest {
protected:
    InstallTree tree;
};

TEST_F(BadInputTest, LongLinesAndOddWordsGiveAnAnswerOrNone) {
    const QString mega = QString(1 << 20, u'x');
    const QString lf = u"\n"_s;
    // Every file holds a 1 MB line and ends without its last line end, with LF line ends only.
    for (const char16_t* file : {u"West/t.txt", u"easton.txt", u"ATSBD.txt", u"WBST/t.txt", u"nuttall.txt",
                                 u"wace.txt", u"Vine.txt", u"ISBE.txt", u"FBD.txt", u"liste_FBD.txt"})
        tree.write(u"modules/dictionnaires/"_s + QString::fromUtf16(file),
                   ansi(u"TERRE"_s + lf + mega + lf + u"\\TERRE\\"_s + lf + mega + lf + u"Terre <,1,>"_s +
                        lf + mega));
    for (const QString& word : {u"terre"_s, u"   "_s, QString(10000, u't'), mega.left(1000)}) {
        QString mot = word;
        fctRechercherWestphal(mot);
        frmDictionnaires->txtRecherche->setText(word);
        for (const QString& dictionary : englishDictionaryNames()) {
            frmDictionnaires->cboEncyclo->setText(dictionary);
            frmDictionnaires->btnRechercher_Click();
            // The keyed dictionaries always answer with the term's heading line.
            if (QStringList{u"Easton"_s, u"Smith"_s, u"ISBE"_s, u"Hitchcock"_s}.contains(dictionary))
                EXPECT_TRUE(frmDictionnaires->txtResultat->Text().contains(u" :\r\n"_s))
                    << dictionary.toStdString();
        }
        for (FrmEncyclopedia* w :
             {static_cast<FrmEncyclopedia*>(frmISBE.get()), static_cast<FrmEncyclopedia*>(frmFBD.get())}) {
            w->cboListe->setText(kArticleListPlaceholder);
            w->txtMot->setText(word);
            w->btnGo_Click();
            EXPECT_FALSE(w->txtResultat->Text().isEmpty());
        }
    }
    // The words the files hold find their entries across the long lines.
    frmISBE->cboListe->setText(kArticleListPlaceholder);
    frmISBE->txtMot->setText(u"terre"_s);
    frmISBE->btnGo_Click();
    EXPECT_EQ(frmISBE->txtResultat->Text(), mega + u" Terre <,1,> "_s + mega);
    frmDictionnaires->cboEncyclo->setText(u"Vine"_s);
    frmDictionnaires->txtRecherche->setText(u"terre"_s);
    frmDictionnaires->btnRechercher_Click();
    EXPECT_EQ(frmDictionnaires->txtResultat->Text(), u"Terre \r\n<,1,>\r\n "_s + mega);
}

// A word holding a character that Windows-1252 has no byte for is in no file: it finds nothing,
// not the entry of "?", the byte such a character would be written as.
TEST_F(BadInputTest, AWordOutsideWindows1252FindsNothing) {
    writeDictionary(tree, u"ISBE.txt"_s, {u"\\?\\"_s, u"Question."_s, u"$$"_s});
    writeDictionary(tree, u"FBD.txt"_s, {u"?"_s, u"Question."_s});
    for (const QString& file : {u"easton.txt"_s, u"smith.txt"_s, u"isbe.txt"_s, u"hitch.txt"_s})
        writeDictionary(tree, file, {u"\\?\\ Question."_s, u"$$"_s});
    const struct {
        QString word;
        bool found;
    } cases[] = {{u"?"_s, true}, {u"\u03A9"_s, false}, {u"\u05D0"_s, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        for (FrmEncyclopedia* w :
             {static_cast<FrmEncyclopedia*>(frmISBE.get()), static_cast<FrmEncyclopedia*>(frmFBD.get())}) {
            w->cboListe->setText(kArticleListPlaceholder);
            w->txtMot->setText(c.word);
            w->btnGo_Click();
            EXPECT_EQ(w->txtResultat->Text() == u"Question."_s, c.found)
                << w->txtResultat->Text().toStdString();
            EXPECT_EQ(w->txtResultat->Text().startsWith(u"Il n'y pas d'articles pour"_s), !c.found);
        }
        for (const QString& dictionary : {u"Easton"_s, u"Smith"_s, u"ISBE"_s, u"Hitchcock"_s}) {
            frmDictionnaires->cboEncyclo->setText(dictionary);
            frmDictionnaires->txtRecherche->setText(c.word);
            frmDictionnaires->btnRechercher_Click();
            EXPECT_EQ(frmDictionnaires->txtResultat->Text().contains(u"Question."_s), c.found)
                << dictionary.toStdString() << ": " << frmDictionnaires->txtResultat->Text().toStdString();
        }
    }
}

}  // namespace
}  // namespace kestrin::test
