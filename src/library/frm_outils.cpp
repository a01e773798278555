/*
 * Shows the text that School.dat holds for the calendar's selected week. Loading the window and
 * clicking a day both lead to showWeek, which reads the file afresh and passes its bytes to
 * schoolWeekText.
 */
#include "library/frm_outils.h"

#include <cctype>

#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/text_file.h"

using namespace Qt::StringLiterals;

namespace kestrin {

std::optional<QString> schoolWeekText(const QByteArray& file, int week) {
    const QByteArray prefix = "Week" + QByteArray::number(week);
    std::optional<QString> found;
    forEachLineOf(file, [&](QByteArrayView line) {
        // The character after the number must not be a digit: for week 1, "Week12=..." is skipped
        // and "Week1=abc" gives "abc". The cast to uchar is needed because isdigit is undefined
        // for negative values.
        if (line.startsWith(prefix) &&
            (line.size() == prefix.size() || !std::isdigit(uchar(line[prefix.size()])))) {
            const qsizetype eq = line.indexOf('=');
            // A matching line without "=" counts as found with an empty text, which clears the
            // box, unlike nullopt.
            found = eq < 0 ? QString() : cp1252::decode(line.sliced(eq + 1));
        }
        return !found;
    });
    return found;
}

FrmOutils::FrmOutils() {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setClientSizeTwips(7200, 4800);
    QWidget* c = client();
    Calendrier = new QCalendarWidget(c);
    setGeometryTwips(Calendrier, 120, 120, 3600, 2880);
    txtJour = new TextBox(c);
    setGeometryTwips(txtJour, 3840, 120, 3240, 315);
    cboVersion = new ComboBox(c);
    setGeometryTwips(cboVersion, 3840, 600, 3240, 315);
    txtResultat = new RichTextBox(c);
    setGeometryTwips(txtResultat, 120, 3120, 6960, 1560);
    connect(Calendrier, &QCalendarWidget::clicked, this, [this] { runStep([this] { Calendrier_Click(); }); });
}

void FrmOutils::Form_Load() {
    for (const QString& v : {u"NA27"_s, u"BHS"_s, u"LSG"_s}) cboVersion->AddItem(v);
    showWeek();
}

void FrmOutils::Calendrier_Click() { showWeek(); }

// A missing School.dat or a week it lacks leaves the text as it was.
void FrmOutils::showWeek() {
    // Qt counts ISO weeks, so the first days of January can belong to week 52 or 53.
    const int week = Calendrier->selectedDate().weekNumber();
    runStep([&] {
        const TextFile file(installPath(u"\\modules\\TJ\\School.dat"_s));
        if (const auto text = schoolWeekText(file.bytes(), week)) txtResultat->setText(*text);
    });
}

}  // namespace kestrin
