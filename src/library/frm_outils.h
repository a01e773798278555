#pragma once
#include <QCalendarWidget>
#include <optional>

#include "platform/controls.h"
#include "platform/form.h"

namespace kestrin {

// A window that no operation of the program shows: a month calendar whose week number picks the
// week's text of "\modules\TJ\School.dat".
class FrmOutils : public Form {
public:
    FrmOutils();
    QCalendarWidget* Calendrier = nullptr;
    TextBox* txtJour = nullptr;
    ComboBox* cboVersion = nullptr;
    RichTextBox* txtResultat = nullptr;

    void Form_Load() override;
    void Calendrier_Click();

private:
    void showWeek();
};

inline FormHandle<FrmOutils> frmOutils;

// The text of a week in School.dat: after the first "=" of the first line that begins with "Week"
// and the week number (the number whole: "Week1" is not the start of "Week12"); nullopt when no line
// has it.
std::optional<QString> schoolWeekText(const QByteArray& file, int week);

}  // namespace kestrin
