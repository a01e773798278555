#pragma once
#include <QString>

#include "platform/controls.h"
#include "platform/form.h"

namespace kestrin {

// The page-by-page viewer of the scanned pages of Gesenius's grammar: a page box with a button to
// each side and the picture of the page. Nothing in the program opens it yet.
class FrmReferences : public Form {
public:
    FrmReferences();

    TextBox* txtPage = nullptr;
    CommandButton* btnPrecedent = nullptr;  // "<"
    CommandButton* btnSuivant = nullptr;    // ">"
    ComboBox* cboRef = nullptr;
    PictureBox* imgPage = nullptr;

    void Form_Load() override;
    void btnPrecedent_Click();
    void btnSuivant_Click();
    // Shows the page the page box names, in the book the book box names.
    void txtPage_Change();
};

inline FormHandle<FrmReferences> frmReferences;

inline const QString kGeseniusScans = QStringLiteral("Gesenius's Hebrew Grammar");
constexpr int kGeseniusLastScan = 581;

// The picture of a scanned page of Gesenius's grammar below the install folder: a page up to 99
// is written with one leading "0" ("\ref\ges\ges_07_0001.jpg", "\ref\ges\ges_042_0001.jpg").
QString geseniusScan(int page);

}  // namespace kestrin
