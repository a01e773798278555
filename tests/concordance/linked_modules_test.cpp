// The module folders on another disk (`modules` a link to a folder outside): the steps that read
// back a scratch file written by an earlier one, and the pages they build, give what they give in a
// real folder. The scratch files and pages are then kept in memory in their place.

#include "app/frm_bible.h"
#include "common/cp1252.h"
#include "common/text_file.h"
#include "concordance/frm_concord.h"
#include "concordance/frm_tamo_graphe.h"
#include "support/recorders.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// The shown page and the page set a study page rewrites, as the program reads them back.
const char16_t* const kPages[] = {u"temp.htm",   u"lxx.htm",  u"txt.htm",
                                  u"bhslxx.htm", u"bhsp.htm", u"na27.htm"};

class LinkedModules : public RecorderTest {
protected:
    // Runs `step` on a fresh copy of the sample folder, with `modules` on another disk or not, and
    // returns what it gives; the folder outside is left as it was.
    template <typename Step>
    auto inFolder(bool linked, Step step) {
        FormHandleBase::resetAll();
        InstallTree tree;
        for (const char16_t* folder : {u"modules", u"tools", u"lex"})
            tree.copySample(QString::fromUtf16(folder));
        if (arrange) arrange(tree);
        QString outside;
        QMap<QString, QByteArray> before;
        if (linked) {
            outside = tree.moveOutside(u"modules"_s);
            before = folderContents(outside);
        }
        frmBible.get();
        auto result = step();
        if (linked) EXPECT_EQ(folderContents(outside), before);
        FormHandleBase::resetAll();
        return result;
    }
    // The pages as read back after a step (those not there read as "-").
    static QStringList pages() {
        QStringList out;
        for (const char16_t* page : kPages) {
            QString text = u"-"_s;
            runStep([&] {
                text = cp1252::decode(TextFile(u"\\modules\\TC\\"_s + QString::fromUtf16(page)).bytes());
            });
            out << text;
        }
        return out;
    }
    std::function<void(InstallTree&)> arrange;
};

TEST_F(LinkedModules, TheLemmaSearchAfterAnNA27LoadFindsWhatItFindsInARealFolder) {
    const auto lemmaSearch = [] {
        FrmBible& w = *frmBible;
        w.cboversion->setText(u"NA27"_s);
        w.cbolivre->setText(u"Jean"_s);
        w.txtChapitre->setText(u"1"_s);
        w.txtVerset->setText(u"1"_s);
        w.btnGo_Click();
        const QString passage = w.txtPassage->Text();
        const qsizetype at = passage.indexOf(u"lo,goj"_s);
        w.txtPassage->setSelStart(int(at));
        w.txtPassage->setSelLength(6);
        w.mnuLemme_Click();
        QStringList found{passage, frmTamoGraphe->lblResultat->Caption()};
        for (int i = 0; i < frmTamoGraphe->lstResultat->ListCount(); ++i)
            found << frmTamoGraphe->lstResultat->List(i);
        return found;
    };
    const QStringList real = inFolder(false, lemmaSearch);
    ASSERT_GT(real.size(), 2) << real.join(u" | "_s).toStdString();
    EXPECT_TRUE(real.front().contains(u"lo,goj"_s));
    EXPECT_EQ(inFolder(true, lemmaSearch), real);
}

TEST_F(LinkedModules, TheStudyPagesAreTheSameAsInARealFolder) {
    const auto study = [](const QString& livre) {
        return [livre] {
            FrmConcord& w = *frmConcord;
            w.cboversion->setText(u"Etude"_s);
            w.cbolivre->setText(livre);
            w.txtChapitre->setText(u"1"_s);
            w.txtVerset->setText(u"1"_s);
            w.btnGo->click();
            return pages();
        };
    };
    for (const char16_t* livre : {u"Genèse", u"Jean"}) {
        SCOPED_TRACE(QString::fromUtf16(livre).toStdString());
        const QStringList real = inFolder(false, study(QString::fromUtf16(livre)));
        EXPECT_EQ(inFolder(true, study(QString::fromUtf16(livre))), real);
    }
    // The LXX row of the Old Testament page holds its verse.
    const QStringList genese = inFolder(true, study(u"Genèse"_s));
    EXPECT_TRUE(genese.front().contains(u"href='lxx.htm'>LXX</a>"_s));
    EXPECT_TRUE(genese.front().contains(u"evpoi,hsen"_s)) << genese.front().toStdString();
}

// A word concordance of 20,000 verses: a page of several megabytes, kept in memory whole.
TEST_F(LinkedModules, AWordConcordanceOfTwentyThousandVersesIsTheSameAsInARealFolder) {
    arrange = [](InstallTree& tree) {
        QByteArray text;
        for (int i = 1; i <= 20000; ++i)
            text += "Joh " + QByteArray::number(i / 50 + 1) + ':' + QByteArray::number(i % 50 + 1) +
                    " VEn avrch/| h=n o` lo,goj kai. o` lo,goj h=n pro.j to.n qeo,n\r\n";
        tree.write(u"modules/NA27/na27.txt"_s, text);
    };
    const auto concordance = [] {
        FrmConcord& w = *frmConcord;
        w.cboChoix->setText(u"NA27"_s);
        w.txtMots->setText(u"lo,goj"_s);
        w.btnChercher->click();
        return pages().front();
    };
    const QString real = inFolder(false, concordance);
    EXPECT_TRUE(real.contains(u" 20000 passages "_s)) << real.left(300).toStdString();
    EXPECT_GT(real.size(), 2 * 1024 * 1024);
    EXPECT_EQ(inFolder(true, concordance), real);
}

}  // namespace
}  // namespace kestrin::test
