// The search window: start-up and modes, the word counter and the word list, the search through
// the window, hits opened in the main window, the copy, the keyboard maps, the items that open the
// window and its closing.
#include <fcntl.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <ctime>
#include <functional>

#include "app/main_menu.h"
#include "common/book_tables.h"
#include "common/file_cache.h"
#include "library/frm_claviers.h"
#include "search/search_hits.h"
#include "search_test_support.h"
#include "support/drawn_text.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {

namespace {

using SearchWindowTest = SearchTest;

QStringList rangeStates(FrmRecherche& w) {
    QStringList out;
    for (OptionButton* o : {w.optBible, w.optAT, w.optNT, w.optLivre})
        out << QString(o->isEnabled() ? u"+"_s : u"-"_s) + (o->Value() ? u"*"_s : u""_s);
    return out;
}

QStringList comboItems(const ComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->ListCount(); ++i) out << c->List(i);
    return out;
}

TEST_F(SearchWindowTest, StartUpTakesTheModeOfTheMainWindowsVersion) {
    const QStringList& names = frenchMasterList();
    struct Case {
        QString mainVersion, mode, mainAfter, font;
        double size;
        QStringList ranges;
        QString rangeText;
        QStringList books;
    };
    const std::vector<Case> cases = {
        {u"KJV"_s,
         u"LSG"_s,
         u"LSG"_s,
         u"MS Sans Serif"_s,
         10,
         {u"+*"_s, u"+"_s, u"+"_s, u"+"_s},
         u"Genèse"_s,
         names},
        {u"BHS"_s,
         u"TM"_s,
         u"BHS"_s,
         u"Bwhebb"_s,
         14,
         {u"-"_s, u"+*"_s, u"-"_s, u"+"_s},
         u"Genèse"_s,
         names.mid(0, 39)},
        {u"NA27"_s,
         u"NA27"_s,
         u"NA27"_s,
         u"Bwgrkn"_s,
         14,
         {u"-"_s, u"-"_s, u"+*"_s, u"+"_s},
         u"Matthieu"_s,
         names.mid(39)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mainVersion.toStdString());
        frmRecherche.reset();
        frmBible->cboversion->setText(c.mainVersion);
        frmBible->txtPassage->setText(u"Au commencement"_s);
        frmBible->txtPassage->setSelStart(0);
        frmBible->txtPassage->setSelLength(3);
        FrmRecherche& w = window();
        EXPECT_EQ(w.Caption(), u"  Effectuer une recherche multicritères"_s);
        EXPECT_EQ(w.cboversion->Text(), c.mode);
        EXPECT_EQ(comboItems(w.cboversion), (QStringList{u"LSG"_s, u"TM"_s, u"NA27"_s}));
        EXPECT_EQ(frmBible->cboversion->Text(), c.mainAfter);
        // The selection, untrimmed; writing it applies the font rule after the switch's font.
        EXPECT_EQ(w.txtMots->Text(), u"Au "_s);
        EXPECT_EQ(w.txtMots->font().family(), c.font);
        EXPECT_EQ(w.txtMots->font().pointSizeF(), c.size);
        EXPECT_EQ(rangeStates(w), c.ranges);
        EXPECT_EQ(w.cboRange->Text(), c.rangeText);
        EXPECT_EQ(comboItems(w.cboRange), c.books);
        EXPECT_TRUE(w.optExact->Value());
        EXPECT_FALSE(w.optTous->Value());
        EXPECT_FALSE(w.chkPartiel->isEnabled());
        EXPECT_EQ(w.lblNombreMot->Caption(), u"1"_s);
        EXPECT_TRUE(w.btnStats->isEnabled());
    }
    // In TM mode a typed key sets the font rule's size; switching to LSG enables every range again.
    FrmRecherche& w = window();
    w.cboversion->setText(u"TM"_s);
    w.cboversion_LostFocus();
    EXPECT_EQ(w.txtMots->font().pointSizeF(), 16);
    type(u"a"_s);
    EXPECT_EQ(w.txtMots->font().family(), u"Bwhebb"_s);
    EXPECT_EQ(w.txtMots->font().pointSizeF(), 14);
    w.txtMots->setText(u"mots gardés"_s);
    w.cboversion->setText(u"LSG"_s);
    w.cboversion_LostFocus();
    EXPECT_EQ(rangeStates(w), (QStringList{u"+*"_s, u"+"_s, u"+"_s, u"+"_s}));
    EXPECT_EQ(w.cboRange->ListCount(), 66);
    EXPECT_EQ(w.txtMots->Text(), u"mots gardés"_s);
    // Kinds and the one-book range.
    w.optTous->click();
    EXPECT_TRUE(w.chkPartiel->isEnabled());
    w.chkPartiel->setValue(true);
    w.optExact->click();
    EXPECT_FALSE(w.chkPartiel->isEnabled());
    EXPECT_TRUE(w.chkPartiel->Value());
    w.cboRange_GotFocus();
    EXPECT_TRUE(w.optLivre->Value());
    EXPECT_FALSE(w.optBible->Value());
}

// The search splits a query of several words by rewriting the word box, which applies the font
// rule: kept across the switch to "TM" (size 16), such a query comes back at 14. A one-word query
// is not rewritten and keeps the switch's size.
TEST_F(SearchWindowTest, ASearchThatSplitsTheQueryAppliesTheFontRule) {
    FrmRecherche& w = window();
    const struct Case {
        const char16_t* query;
        double size;
    } cases[] = {{u"ab gd", 14}, {u"ab  gd ", 14}, {u"ab", 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.query).toStdString());
        w.cboversion->setText(u"LSG"_s);
        w.cboversion_LostFocus();
        w.txtMots->setText(QString::fromUtf16(c.query));
        w.cboversion->setText(u"TM"_s);
        w.cboversion_LostFocus();
        ASSERT_EQ(w.txtMots->font().pointSizeF(), 16);
        w.btnGo_Click();
        EXPECT_EQ(w.txtMots->Text(), QString::fromUtf16(c.query));
        EXPECT_EQ(w.txtMots->font().family(), u"Bwhebb"_s);
        EXPECT_EQ(w.txtMots->font().pointSizeF(), c.size);
    }
}

// The options sit transparent on their peach frames (no rectangle of the buttons' grey around
// them) and each caption is drawn whole, "Ce livre uniquement" included.
TEST_F(SearchWindowTest, FrameOptionsShowTheFrameColourAndWholeCaptions) {
    FrmRecherche& w = window();
    for (QGroupBox* frame : {w.frmType, w.Frame1}) {
        const QImage drawn = frame->grab().toImage();
        const QRgb grey = frame->palette().color(QPalette::Button).rgb();
        for (QAbstractButton* b : frame->findChildren<QAbstractButton*>()) {
            SCOPED_TRACE(b->text().toStdString());
            const QRect r = b->geometry().intersected(frame->rect());
            int greyPixels = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (drawn.pixel(x, y) == grey) ++greyPixels;
            EXPECT_LT(greyPixels, r.width() * r.height() / 4);
            const DrawnColumns columns = drawnColumns(b);
            EXPECT_TRUE(drawnWhole(columns)) << columns.lastInk << " of " << columns.inView;
        }
    }
}

TEST_F(SearchWindowTest, TypedKeysCountWordsAndTheSearchSplitsTheWholeBox) {
    FrmRecherche& w = window();
    w.txtMots->setText(QString());
    const std::vector<std::pair<QString, QString>> typed = {
        {u"la terre dieu"_s, u"3"_s}, {u"la  terre"_s, u"3"_s}, {u"dieu "_s, u"2"_s}};
    for (const auto& [keys, count] : typed) {
        QTest::mouseClick(w.txtMots, Qt::LeftButton);  // a new request
        type(keys);
        EXPECT_EQ(w.txtMots->Text(), keys);
        EXPECT_EQ(w.lblNombreMot->Caption(), count) << keys.toStdString();
    }
    QTest::keyClick(w.txtMots, Qt::Key_Backspace);
    EXPECT_EQ(w.txtMots->Text(), QString());
    EXPECT_EQ(w.lblNombreMot->Caption(), u"1"_s);

    // Pasted or handed-over text keeps the count, but the search counts the words itself: the parts
    // between blanks that are not empty (blanks alone leave the count of an empty box).
    const std::vector<std::pair<QString, QStringList>> pasted = {
        {u"terre dieu"_s, {u"terre"_s, u"dieu"_s}},
        {u"la  terre"_s, {u"la"_s, u"terre"_s}},
        {u"dieu "_s, {u"dieu"_s}},
        {u" dieu"_s, {u"dieu"_s}},
        {u"dieu"_s, {u"dieu"_s}},
        {u"   "_s, {}},
    };
    w.optTous->click();
    for (const auto& [text, words] : pasted) {
        SCOPED_TRACE(text.toStdString());
        w.txtMots->setText(text);
        EXPECT_EQ(w.lblNombreMot->Caption(), u"1"_s);
        w.lblNombreMot->setCaption(u"7"_s);
        w.btnGo_Click();
        EXPECT_EQ(wordList(), words);
        EXPECT_EQ(frmTamoGraphe->lstResultat->ListIndex(), words.isEmpty() ? -1 : 0);
        EXPECT_EQ(w.lblNombreMot->Caption(), QString::number(std::max<qsizetype>(words.size(), 1)));
        EXPECT_EQ(w.txtMots->Text(), text);
        w.lblNombreMot->setCaption(u"1"_s);
    }
    // "terre dieu" as two words finds the lines holding both, in any order.
    w.txtMots->setText(u"terre dieu"_s);
    w.btnGo_Click();
    EXPECT_EQ(references(), (QStringList{u"Gen 1:1"_s, u"Gen 1:2"_s}));
}

TEST_F(SearchWindowTest, SearchListsHitsWritesTheLabelAndOpensTheFirstHit) {
    FrmRecherche& w = window();
    w.optTous->click();
    struct Case {
        QString mots;
        QString label;
    };
    const QString eleven = QStringList(11, u"dieu"_s).join(u' ');
    const QString twentyOne = QStringList(21, u"dieu"_s).join(u' ');
    // "soi" stands only inside "soit": no whole word.
    for (const Case& c : std::vector<Case>{{u"dieu"_s, u"1 mot, 8 passages trouvés."_s},
                                           {u"terre dieu"_s, u"2 mots, 2 passages trouvés."_s},
                                           {eleven, u"11 mots, 8 passages trouvés."_s},
                                           {twentyOne, u"21 mots, 8 passages trouvés."_s},
                                           {u"soi"_s, u"1 mot, 0 passages trouvés."_s}}) {
        w.txtMots->setText(c.mots);
        w.btnGo_Click();
        EXPECT_EQ(w.lblResultat->Caption(), c.label);
        EXPECT_EQ(w.txtMots->Text(), c.mots);
    }
    w.txtMots->setText(u"dieu"_s);
    w.btnGo_Click();
    EXPECT_EQ(hits().first(), u"Gen 1:1 Au commencement~ Dieu créa les cieux et la terr..."_s);
    EXPECT_EQ(w.lstResultats->ListIndex(), 0);
    EXPECT_EQ(frmBible->cboversion->Text(), u"LSG"_s);
    EXPECT_EQ(frmBible->cbolivre->Text(), u"Genèse"_s);
    EXPECT_EQ(frmBible->lblchapitre->Caption(), u"Genèse 1:1"_s);
    EXPECT_TRUE(frmBible->txtPassage->Text().contains(u"Dieu créa les cieux"_s));

    // A one-book search through the window.
    w.optLivre->setValue(true);
    w.cboRange->setText(u"Philémon"_s);
    w.btnGo_Click();
    EXPECT_EQ(references(), QStringList{u"Phm 1:4"_s});
    EXPECT_EQ(frmBible->cbolivre->Text(), u"Philémon"_s);

    // The word box click starts a new request; the reference list stays.
    QTest::mouseClick(w.txtMots, Qt::LeftButton);
    EXPECT_EQ(w.txtMots->Text(), QString());
    EXPECT_EQ(w.lblResultat->Caption(), QString());
    EXPECT_EQ(hits(), QStringList());
    EXPECT_EQ(wordList(), QStringList());
    EXPECT_EQ(references(), QStringList{u"Phm 1:4"_s});
    // An empty box: everything emptied, no scan.
    w.btnGo_Click();
    EXPECT_EQ(references(), QStringList());
}

// The search reads the text, then the load of its first hit needs the same text: the text read for
// the search serves it, while the file is unchanged on disk.
TEST_F(SearchWindowTest, ASearchAndTheLoadOfItsFirstHitReadTheTextOnce) {
    // A full-size text is kept between two reads; 3,000 lines stand for it. It was installed an hour ago.
    QStringList lines;
    for (int v = 1; v <= 3000; ++v)
        lines << u"Gen 2:"_s + QString::number(v) +
                     u" Et la terre était informe et vide~ et il y avait des ténèbres."_s;
    lines << u"Gen 3:1 Le serpent était le plus rusé des animaux."_s;
    writeFrenchText(lines);
    const QString path = tree.root() + u"/modules/lsg/lsgfr.txt"_s;
    const time_t anHourAgo = std::time(nullptr) - 3600;
    const timespec times[2] = {{anHourAgo, 0}, {anHourAgo, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    waitUntilSettled(path);
    file_cache::clear();

    FrmRecherche& w = window();
    w.optTous->click();
    w.txtMots->setText(u"serpent"_s);
    const quint64 before = file_cache::readsFromDisk();
    w.btnGo_Click();
    EXPECT_EQ(references(), QStringList{u"Gen 3:1"_s});
    EXPECT_EQ(frmBible->lblchapitre->Caption(), u"Genèse 3:1"_s);
    EXPECT_EQ(frmBible->txtPassage->Text(), u"Le serpent était le plus rusé des animaux."_s);
    EXPECT_EQ(file_cache::readsFromDisk() - before, 1u);
    file_cache::clear();
}

TEST_F(SearchWindowTest, ScansLeaveTheConcordanceWindowsHitHandlerAlone) {
    // An "ANF" concordance would ask its question at every selection of its list.
    frmTamoGraphe->cboversion->setText(u"ANF"_s);
    FrmRecherche& w = window();
    w.optTous->click();
    w.txtMots->setText(u"terre dieu"_s);
    w.btnGo_Click();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(wordList(), (QStringList{u"terre"_s, u"dieu"_s}));
    EXPECT_EQ(frmTamoGraphe->lstResultat->ListIndex(), 0);
}

TEST_F(SearchWindowTest, TheStatisticsButtonIsLiveAndOtherVersionsRunNoScan) {
    FrmRecherche& w = window();
    EXPECT_TRUE(w.btnStats->isEnabled());
    for (const QString& version : {u"lsg"_s, u"KJV"_s}) {
        w.cboversion->setText(version);
        w.cboversion_LostFocus();
        w.txtMots->setText(u"Dieu"_s);
        w.btnGo_Click();
        EXPECT_EQ(hits(), QStringList());
        EXPECT_EQ(w.lblResultat->Caption(), QString());
        EXPECT_EQ(frmBible->cboversion->Text(), version);
    }
    // No range option set: no row either.
    w.cboversion->setText(u"LSG"_s);
    w.cboversion_LostFocus();
    w.btnGo_Click();
    EXPECT_EQ(hits().size(), 8);
    w.optLivre->setValue(true);
    w.optLivre->setAutoExclusive(false);
    w.optLivre->setValue(false);
    w.btnGo_Click();
    EXPECT_EQ(hits(), QStringList());
    EXPECT_EQ(w.lblResultat->Caption(), QString());
}

// The hits of the search before are gone whatever ends the new one: nothing typed, or its text
// missing (the lists and label then stay empty, the words as typed, and no message is shown).
TEST_F(SearchWindowTest, AMissingTextOrAnEmptyBoxEmptiesTheHitsBefore) {
    const struct {
        const char* what;
        std::function<void(FrmRecherche&)> then;
        QString typed;
    } cases[] = {
        {"nothing typed", [](FrmRecherche& w) { w.txtMots->setText(QString()); }, QString()},
        {"text missing", [this](FrmRecherche&) { QFile::remove(tree.root() + u"/modules/lsg/lsgfr.txt"_s); },
         u"dieu"_s},
    };
    FrmRecherche& w = window();
    w.optTous->click();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w.txtMots->setText(u"dieu"_s);
        w.btnGo_Click();
        ASSERT_EQ(hits().size(), 8);
        c.then(w);
        w.btnGo_Click();
        EXPECT_EQ(hits(), QStringList());
        EXPECT_EQ(references(), QStringList());
        EXPECT_EQ(w.lblResultat->Caption(), QString());
        EXPECT_EQ(w.txtMots->Text(), c.typed);
        EXPECT_TRUE(dialogs.shown().empty());
    }
}

TEST_F(SearchWindowTest, HitsOpenTheirPassage) {
    struct Case {
        QString hit, livre, chapitre, verset;
    };
    const std::vector<Case> cases = {
        {u"Rom 12:21 Ne te laisse pas..."_s, u"Romains"_s, u"12"_s, u"21"_s},
        {u"Phm 1:4 Je rends..."_s, u"Philémon"_s, u"1"_s, u"4"_s},
        {u"Phi 1:1 Paul..."_s, u"Philippiens"_s, u"1"_s, u"1"_s},
        {u"Psa 119:105 Ta parole..."_s, u"Psaumes"_s, u"119"_s, u"105"_s},
        {u"Gen 1:1"_s, u"Genèse"_s, u"1"_s, u"1"_s},
        {u"Ant 2:3 texte"_s, u"Antiquités judaïques"_s, u"2"_s, u"3"_s},
        {u"Bel 1:1 texte"_s, u"Bel et Draco"_s, u"1"_s, u"1"_s},
        // The Letter of Jeremiah under the search's own code; the Septuagint's is not read here.
        {u"Spj 1:6 texte"_s, u"Epître de Jérémie"_s, u"1"_s, u"6"_s},
        {u"Epj 1:6 texte"_s, u""_s, u"1"_s, u"6"_s},
        {u"Xyz 1:2 texte"_s, u""_s, u"1"_s, u"2"_s},
        {u"sansdeuxpoints"_s, u""_s, u""_s, u""_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hit.toStdString());
        const SearchHitPlace place = parseSearchHit(c.hit);
        EXPECT_EQ(searchHitBookName(place.code), c.livre);
        EXPECT_EQ(place.chapitre, c.chapitre);
        EXPECT_EQ(place.verset, c.verset);
    }
    // Through the window: the version by search version, then book, chapter and verse; a hit with
    // the same verse number as the passage shown still opens.
    FrmRecherche& w = window();
    w.cboversion->setText(u"LSG"_s);
    w.lstResultats->AddItem(u"Psa 119:105 Ta parole..."_s);
    w.lstResultats->AddItem(u"Joh 1:1 Au commencement..."_s);
    w.lstResultats->AddItem(u"Gen 1:1 Au commencement..."_s);
    w.lstResultats->setListIndex(0);
    EXPECT_EQ(frmBible->lblchapitre->Caption(), u"Psaumes 119:105"_s);
    EXPECT_TRUE(frmBible->txtPassage->Text().contains(u"une lampe à mes pieds"_s));
    w.lstResultats->setListIndex(1);
    EXPECT_EQ(frmBible->lblchapitre->Caption(), u"Jean 1:1"_s);
    w.lstResultats->setListIndex(2);
    EXPECT_EQ(frmBible->lblchapitre->Caption(), u"Genèse 1:1"_s);
    // "TM" opens in "BHS"; another version text leaves the main window's version as it is.
    for (const auto& [version, main] : std::vector<std::pair<QString, QString>>{
             {u"TM"_s, u"BHS"_s}, {u"NA27"_s, u"NA27"_s}, {u"autre"_s, u"NA27"_s}}) {
        w.cboversion->setText(version);
        w.lstResultats_Click();
        EXPECT_EQ(frmBible->cboversion->Text(), main);
    }
}

TEST_F(SearchWindowTest, CopyPutsTheHeadingTheLabelAndTheReferencesOnTheClipboard) {
    FrmRecherche& w = window();
    w.optTous->click();
    w.txtMots->setText(u"dieu"_s);
    struct Case {
        OptionButton* option;
        QString range;
    };
    w.cboRange->setText(u"Genèse"_s);
    for (const Case& c : std::vector<Case>{{w.optBible, u"la totalité de la Bible"_s},
                                           {w.optAT, u"l'Ancien Testament uniquement"_s},
                                           {w.optNT, u"le Nouveau Testament uniquement"_s},
                                           {w.optLivre, u"le livre 'Genèse'"_s}}) {
        c.option->setValue(true);
        w.btnGo_Click();
        w.Command1_Click();
        const QString label = w.lblResultat->Caption();
        EXPECT_EQ(services.clipboard,
                  u"Résultats pour \"dieu\" dans "_s + c.range + u"\r\n"_s + label + u"\r\n\r\n"_s +
                      (references().isEmpty() ? QString() : references().join(u',') + u'.'));
    }
    EXPECT_EQ(services.clipboard,
              u"Résultats pour \"dieu\" dans le livre 'Genèse'\r\n1 mot, 4 passages trouvés.\r\n\r\n"
              u"Gen 1:1,Gen 1:2,Gen 1:3,Gen 1:27."_s);
    EXPECT_EQ(w.List1->ListIndex(), 3);
    // No reference: the text ends with its empty line.
    w.txtMots->setText(u"soi"_s);
    w.optBible->setValue(true);
    w.btnGo_Click();
    w.Command1_Click();
    EXPECT_EQ(services.clipboard,
              u"Résultats pour \"soi\" dans la totalité de la Bible\r\n1 mot, 0 passages trouvés.\r\n\r\n"_s);
}

TEST_F(SearchWindowTest, MainWindowItemsAndTheConcordancePlusOpenTheWindow) {
    const QStringList without = menuItemsWithoutCommand();
    EXPECT_FALSE(without.contains(u"mnuRechercheDetaillees"_s));
    EXPECT_FALSE(without.contains(u"mnuRM_LSG"_s));

    frmBible->menuItem(u"mnuRechercheDetaillees"_s)->click();
    EXPECT_TRUE(frmRecherche->isVisible());
    frmRecherche.reset();

    // The French context item: the selection searched as a phrase in "LSG", the first hit opened.
    frmBible->cboversion->setText(u"KJV"_s);
    frmBible->txtPassage->setText(u"la lumière"_s);
    frmBible->txtPassage->setSelStart(0);
    frmBible->txtPassage->setSelLength(10);
    frmBible->menuItem(u"mnuRM_LSG"_s)->click();
    FrmRecherche& w = window();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.txtMots->Text(), u"la lumière"_s);
    EXPECT_EQ(w.cboversion->Text(), u"LSG"_s);
    EXPECT_EQ(references(), QStringList{u"Gen 1:3"_s});
    EXPECT_EQ(w.lblResultat->Caption(), u"2 mots, 1 passages trouvés."_s);
    EXPECT_EQ(frmBible->lblchapitre->Caption(), u"Genèse 1:3"_s);
    frmRecherche.reset();
    // With no selection the window opens as it stands.
    frmBible->txtPassage->setSelLength(0);
    frmBible->mnuRM_LSG_Click();
    EXPECT_TRUE(frmRecherche->isVisible());
    EXPECT_EQ(frmRecherche->lblResultat->Caption(), QString());
    frmRecherche.reset();

    // The concordance window's "+": this window opens, the concordance window closes.
    frmTamoGraphe->Show();
    ASSERT_TRUE(frmTamoGraphe->Command2->isEnabled());
    frmTamoGraphe->Command2->click();
    EXPECT_TRUE(frmRecherche->isVisible());
    EXPECT_FALSE(frmTamoGraphe.exists());
}

TEST_F(SearchWindowTest, KeyboardMapsShowAndCloseOnAClick) {
    tree.copySample(u"tools"_s);
    window().Command2->click();
    ASSERT_TRUE(frmClaviers.exists());
    FrmClaviers& k = *frmClaviers;
    EXPECT_TRUE(k.isVisible());
    EXPECT_TRUE(k.optGrec->Value());
    EXPECT_EQ(k.optGrec->text(), u"Clavier &grec"_s);
    EXPECT_EQ(k.optHebreu->text(), u"Clavier &hébreu"_s);
    EXPECT_EQ(k.pct->pixmap().size(), QSize(394, 268));
    EXPECT_EQ(k.pct->toolTip(), u"Cliquer pour fermer cette fenêtre"_s);
    k.optHebreu->click();
    EXPECT_FALSE(k.optGrec->Value());
    const QImage hebrew = k.pct->pixmap().toImage();
    EXPECT_FALSE(hebrew.isNull());
    EXPECT_NE(hebrew, storedGreekKeyboardMap().toImage());
    QTest::mouseClick(k.pct, Qt::LeftButton);
    EXPECT_FALSE(frmClaviers.exists());
    EXPECT_TRUE(frmClaviers->optGrec->Value());
    EXPECT_FALSE(frmClaviers->optHebreu->Value());

    // A missing or broken map leaves the box empty; the window stays.
    tree.write(u"tools/grfontmap.jpg"_s, "not a picture");
    QFile::remove(tree.root() + u"/tools/hebfontmap.jpg"_s);
    frmClaviers->optHebreu->click();
    EXPECT_TRUE(frmClaviers->pct->pixmap().isNull());
    frmClaviers->optGrec->click();
    EXPECT_TRUE(frmClaviers->pct->pixmap().isNull());
    EXPECT_TRUE(frmClaviers.exists());
}

TEST_F(SearchWindowTest, CloseLabelAndCloseBoxCloseThisWindowOnly) {
    window().Show();
    window().Command2_Click();
    QTest::mouseClick(window().btnFermer, Qt::LeftButton);
    EXPECT_FALSE(frmRecherche.exists());
    EXPECT_TRUE(frmClaviers.exists());
    EXPECT_TRUE(frmBible.exists());

    window().Show();
    window().close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(frmRecherche.exists());
    EXPECT_TRUE(frmClaviers.exists());
}

}  // namespace
}  // namespace kestrin::test
