#pragma once
#include <QTest>

#include "app/frm_bible.h"
#include "common/install_folder.h"
#include "concordance/frm_tamo_graphe.h"
#include "search/fct_rech_lsg.h"
#include "search/frm_recherche.h"
#include "support/recorders.h"

namespace kestrin::test {

// A small French text: Old Testament lines, the first verse of Matthew, New Testament lines.
inline const QStringList kFrenchText = {
    u"Gen 1:1 Au commencement~ Dieu créa les cieux et la terre."_qs,
    u"Gen 1:2 L'esprit de Dieu se mouvait; la terre était vide."_qs,
    u"Gen 1:3 Dieu dit: Que la lumière soit! Et la lumière fut."_qs,
    u"Gen 1:27 Dieu créa l'homme à son image~ à l'image de Dieu."_qs,
    u"Rut 1:1 Au temps des juges~ il y eut une famine dans le pays."_qs,
    u"Psa 119:105 Ta parole est une lampe à mes pieds~ Et une lumière sur mon sentier."_qs,
    u"Psa 119:106 Je jure de garder les lois de ta justice. Les dieux~ non"_qs,
    u"Mat 1:1 Généalogie de Jésus-Christ~ fils de David~ fils d'Abraham."_qs,
    u"Mat 1:2 Abraham engendra Isaac; Isaac engendra Jacob."_qs,
    u"Joh 1:1 Au commencement était la Parole~ et la Parole était avec Dieu~ et la Parole était Dieu"_qs,
    u"Joh 1:6 Il y eut un homme envoyé de Dieu: son nom était Jean."_qs,
    u"Rom 12:21 Ne te laisse pas vaincre par le mal~ mais surmonte le mal par le bien."_qs,
    u"Phi 1:1 Paul et Timothée, serviteurs de Jésus-Christ~ à tous les saints."_qs,
    u"Phm 1:4 Je rends continuellement grâces à mon Dieu."_qs,
    u"Rev 1:8 Je suis l'alpha et l'oméga~ dit le Seigneur Dieu: 12:00 celui qui est."_qs,
};

// A small Greek text (Bwgrkn coding) and a small Hebrew text (Bwhebb coding).
inline const QStringList kGreekText = {
    u"Rev 22:21 h` ca,rij tou/ kuri,ou VIhsou/ meta. pa,ntwn"_qs,
    u"Mat 1:1 Bi,bloj gene,sewj VIhsou/ Cristou/ ui`ou/ Daui.d"_qs,
    u"Mat 1:2 VAbraa.m evge,nnhsen to.n VIsaa,k"_qs,
    u"Joh 1:1 VEn avrch/| h=n o` lo,goj kai. o` lo,goj h=n pro.j to.n qeo,n kai."_qs,
    u"Joh 1:2 ou-toj h=n evn avrch/| pro.j to.n qeo,nÅ"_qs,
    u"Joh 1:14 kai. o` lo,goj( sa.rx evge,neto"_qs,
};
inline const QStringList kHebrewText = {
    u"Gen 1:1 tyvarb arb ~yhla ta ~ymvh taw #rah."_qs,
    u"Gen 1:2 #rahw htyh wht wbw; $vxw"_qs,
    u"Gen 1:3 rmayw ~yhla yhy rwa"_qs,
    u"Gen 1:5 rqb-yhyw br[-yhyw rwa-yhyw"_qs,
    u"Exo 1:1 hlaw twmv ynb larfy ~yabh"_qs,
};

// The main window over a temporary install folder holding the French text.
class SearchTest : public RecorderTest {
protected:
    void SetUp() override {
        RecorderTest::SetUp();
        writeFrenchText(kFrenchText);
        // The main window starts on "BHS", which would open the search in its Hebrew mode.
        frmBible->cboversion->setText(u"LSG"_qs);
    }
    void writeFrenchText(const QStringList& lines) {
        tree.write(u"modules/lsg/lsgfr.txt"_qs, ansi(lines.join(u"\r\n"_qs) + u"\r\n"_qs));
    }
    FrmRecherche& window() { return *frmRecherche; }
    static QStringList items(const ListBox* list) {
        QStringList out;
        for (int i = 0; i < list->ListCount(); ++i) out << list->List(i);
        return out;
    }
    QStringList hits() { return items(window().lstResultats); }
    QStringList references() { return items(window().List1); }
    QStringList wordList() { return items(frmTamoGraphe->lstResultat); }
    // Types text into the word box key by key, as the user does.
    void type(const QString& text) { QTest::keyClicks(window().txtMots, text); }
    InstallTree tree;
};

}  // namespace kestrin::test
