/*
 * Shows scanned pages one at a time, with the page box as the only record of the current page. The
 * buttons just write a new number into that box, and the handler of its Change event loads the
 * matching picture.
 */
#include "dictionaries/frm_references.h"

#include <algorithm>
#include <limits>

#include "common/install_folder.h"
#include "common/vbstring.h"
#include "platform/pictures.h"

using namespace Qt::StringLiterals;

namespace kestrin {

namespace {

// The page the box names: its leading number, as a whole page (held within the range of a page
// number of the machine).
int pageOf(const TextBox* box) {
    // The clamp comes before the conversion because turning a double outside the range of int into
    // an int is undefined behaviour. The conversion then drops the fraction, so "12.7" gives 12;
    // text without a leading number gives 0.
    const double v = vb::Val(box->Text());
    return int(
        std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

}  // namespace

QString geseniusScan(int page) {
    const QString number = (page <= 99 ? u"0"_s : QString()) + QString::number(page);
    return u"\\ref\\ges\\ges_"_s + number + u"_0001.jpg"_s;
}

FrmReferences::FrmReferences() {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(u" Références"_s);
    setClientSizeTwips(9000, 10200);
    setBackgroundPicture(loadPicture(kPictureBackground));
    QWidget* c = client();

    btnPrecedent = new CommandButton(c, u"<"_s);
    setGeometryTwips(btnPrecedent, 120, 120, 375, 315);
    txtPage = new TextBox(c);
    setGeometryTwips(txtPage, 600, 120, 855, 315);
    btnSuivant = new CommandButton(c, u">"_s);
    setGeometryTwips(btnSuivant, 1560, 120, 375, 315);
    cboRef = new ComboBox(c);
    setGeometryTwips(cboRef, 2160, 120, 4095, 315);
    imgPage = new PictureBox(c);
    setGeometryTwips(imgPage, 120, 600, 8760, 9480);
    imgPage->setScaledContents(true);

    btnPrecedent->Click = [this] { btnPrecedent_Click(); };
    btnSuivant->Click = [this] { btnSuivant_Click(); };
    txtPage->Change = [this] { txtPage_Change(); };
}

void FrmReferences::Form_Load() {
    cboRef->AddItem(kGeseniusScans);
    cboRef->setText(kGeseniusScans);
    // The book box must hold its title before the page is set: txtPage_Change returns early for
    // another text, and the first page would not be loaded.
    txtPage->setText(u"1"_s);
}

void FrmReferences::btnPrecedent_Click() {
    const int page = pageOf(txtPage);
    // From page 1 this still steps to 0; a page of 0 or less stays as it is.
    if (page > 0) txtPage->setText(QString::number(page - 1));
}

void FrmReferences::btnSuivant_Click() {
    const int page = pageOf(txtPage);
    // Page 580 steps to 581, the last scan, and from there the box no longer changes.
    if (page < kGeseniusLastScan) txtPage->setText(QString::number(page + 1));
}

void FrmReferences::txtPage_Change() {
    if (cboRef->Text() != kGeseniusScans) return;
    // Only the number read from the box reaches the path.
    imgPage->LoadPicture(picturePath(geseniusScan(pageOf(txtPage))));
}

}  // namespace kestrin
