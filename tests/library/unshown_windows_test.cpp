// The windows that no operation shows: their controls, their closing, and the week text of the
// tools window.
#include <QTest>

#include "library/frm_notes.h"
#include "library/frm_outils.h"
#include "library/frm_web.h"
#include "library_test_support.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

using UnshownWindowsTest = LibraryTest;

TEST_F(UnshownWindowsTest, WebAndNotesWindowsCloseByTheirControl) {
    EXPECT_EQ(frmWeb->Caption(), u"Bible Kestrin : the Power of the Web..."_s);
    EXPECT_EQ(frmWeb->Option1->text(), u"Option1"_s);
    frmWeb->Command1->click();
    EXPECT_FALSE(frmWeb.exists());

    EXPECT_EQ(frmNotes->Caption(), u"Nouvelle Traduction Annotée"_s);
    EXPECT_EQ(frmNotes->Label1->Caption(), u"NOTES"_s);
    EXPECT_EQ(frmNotes->Label1->font().family(), u"Times New Roman"_s);
    QTest::mouseClick(frmNotes->Picture1, Qt::LeftButton);
    EXPECT_FALSE(frmNotes.exists());
}

TEST_F(UnshownWindowsTest, SchoolWeekTextIsTheFirstLineOfThatWeek) {
    const QByteArray file = ansi(
        u"Titre=rien\r\nWeek12=Psaume 23 = berger\r\nWeek1=Genèse 1\r\nWeek1=deuxième\nWeek3\r\nWeek4=\r\n"_s);
    const std::vector<std::pair<int, std::optional<QString>>> cases = {
        {1, u"Genèse 1"_s}, {12, u"Psaume 23 = berger"_s}, {3, u""_s}, {4, u""_s}, {2, std::nullopt},
    };
    for (const auto& [week, text] : cases) EXPECT_EQ(schoolWeekText(file, week), text) << week;

    // The window: its versions, and the text of the calendar's week.
    InstallTree tree;
    const int week = QDate::currentDate().weekNumber();
    tree.write(u"modules/TJ/School.dat"_s, "Week" + QByteArray::number(week) + "=Lecture de la semaine\r\n");
    FrmOutils& w = *frmOutils;
    EXPECT_EQ(w.cboVersion->ListCount(), 3);
    EXPECT_EQ(w.cboVersion->List(0), u"NA27"_s);
    EXPECT_EQ(w.cboVersion->List(2), u"LSG"_s);
    EXPECT_EQ(w.txtResultat->Text(), u"Lecture de la semaine"_s);
    // Another week that the file lacks leaves the text; no file at all neither fails.
    w.Calendrier->setSelectedDate(QDate::currentDate().addDays(14));
    w.Calendrier_Click();
    EXPECT_EQ(w.txtResultat->Text(), u"Lecture de la semaine"_s);
}

}  // namespace
}  // namespace kestrin::test
