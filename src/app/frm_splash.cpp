#include "app/frm_splash.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <algorithm>

#include "app/frm_bible.h"
#include "app/program_version.h"
#include "common/file_error.h"
#include "platform/pictures.h"

using namespace Qt::StringLiterals;

namespace kestrin {

FrmSplash::FrmSplash() {
    // A splash window: no title bar, so no box to minimise, maximise or resize it, whatever the
    // window manager draws on framed windows.
    setWindowFlags(Qt::SplashScreen);
    setCaption(QString());
    setBackgroundPicture(loadPicture(kPictureBackground));
    setClientSizeTwips(7395, 4245);
    QWidget* c = client();

    lblProductName = new Label(c, u"Bible Kestrin 2006"_s);
    setGeometryTwips(lblProductName, 960, 480, 5205, 645);
    setControlFont(lblProductName, u"Georgia"_s, 27.75, true);
    setFontItalic(lblProductName, true);
    lblProductName->setAutoSize(true);

    lblVersion = new Label(c, u"Version"_s);
    setGeometryTwips(lblVersion, 5400, 1200, 720, 240);
    setControlFont(lblVersion, u"Arial"_s, 9.75, true);
    lblVersion->setAlignment(Alignment::Right);
    lblVersion->setAutoSize(true);

    Label2 = new Label(c, u"pa,nta de. dokima,zete( to. kalo.n kate,cete"_s);
    setGeometryTwips(Label2, 360, 2040, 4695, 495);
    setControlFont(Label2, u"Bwgrkn"_s, 12, true);
    // Our Greek face is wider than the one the layout was drawn for: let the verse run on to its
    // end rather than cut its last word (it stays clear of the picture).
    Label2->resize(std::max(Label2->width(), Label2->sizeHint().width()), Label2->height());

    Label3 = new Label(c, u"Examinez toutes choses, retenez ce qui est bon"_s);
    setGeometryTwips(Label3, 360, 2400, 4575, 375);
    setControlFont(Label3, u"Georgia"_s, 9, true);
    setFontItalic(Label3, true);

    Label4 = new Label(c, u"1 Th 5:21"_s);
    setGeometryTwips(Label4, 3960, 2760, 840, 195);
    setControlFont(Label4, u"MS Sans Serif"_s, 8.25, true);
    Label4->setAutoSize(true);

    Image1 = new PictureBox(c);
    setGeometryTwips(Image1, 5520, 1920, 1665, 1290);
    Image1->LoadPicture(picturePath(kPictureSplash));

    Image1->Click = [this] { Image1_Click(); };
    Label2->Click = [this] { Label2_Click(); };
    lblProductName->Click = [this] { lblProductName_Click(); };

    Timer2 = new Timer(this, 1000, true, [this] { Timer2_Timer(); });
    Timer1 = new Timer(this, 2000, true, [this] { Timer1_Timer(); });
    setFocusPolicy(Qt::StrongFocus);
}

void FrmSplash::Form_Load() { lblVersion->setCaption(u"Version "_s + programVersionNumber()); }

void FrmSplash::Form_Unload() {
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
}

void FrmSplash::Timer2_Timer() {
    frmBible.get();  // creating it runs its start-up; it stays hidden
    Timer2->setEnabled(false);
}

void FrmSplash::closeAndShowMain() {
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    frmSplash.Unload();
    frmBible->Show();
}

void FrmSplash::Timer1_Timer() { closeAndShowMain(); }
void FrmSplash::Image1_Click() { closeAndShowMain(); }
void FrmSplash::Label2_Click() { closeAndShowMain(); }
void FrmSplash::lblProductName_Click() { closeAndShowMain(); }
void FrmSplash::Form_KeyPress(int&) { closeAndShowMain(); }

void FrmSplash::closeEvent(QCloseEvent* e) {
    e->ignore();
    runStep([this] { closeAndShowMain(); });
}

void FrmSplash::keyPressEvent(QKeyEvent* e) {
    int k = e->key();
    Form_KeyPress(k);
}

}  // namespace kestrin
