/*
 * Shows the Greek or Hebrew keyboard map in a picture box and closes when the map is clicked. The
 * window starts on the Greek map built into the program; choosing an option loads the matching
 * picture from the install folder instead and clears the other option.
 */
#include "library/frm_claviers.h"

#include "common/install_folder.h"

using namespace Qt::StringLiterals;

namespace kestrin {

QPixmap storedGreekKeyboardMap() { return QPixmap(u":/claviers/grfontmap.jpg"_s); }

FrmClaviers::FrmClaviers() {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(QString());
    setClientSizeTwips(6150, 4815);
    QWidget* c = client();
    c->setAutoFillBackground(true);
    QPalette pal = c->palette();
    pal.setColor(QPalette::Window, Qt::white);
    c->setPalette(pal);

    optGrec = new OptionButton(c, u"Clavier &grec"_s);
    setGeometryTwips(optGrec, 0, 0, 2175, 375);
    // Set before the Click handlers are assigned, so the first picture is the built-in one set
    // below, not the file.
    optGrec->setValue(true);
    optHebreu = new OptionButton(c, u"Clavier &hébreu"_s);
    setGeometryTwips(optHebreu, 1440, 0, 2175, 375);
    pct = new PictureBox(c);
    setGeometryTwips(pct, 0, 480, 6135, 4335);
    pct->setToolTip(u"Cliquer pour fermer cette fenêtre"_s);
    pct->setPixmap(storedGreekKeyboardMap());
    // The options overlap from 1440 to 2175 twips; raising the Hebrew one keeps its caption and
    // clicks on top there.
    optHebreu->raise();

    optGrec->Click = [this] { optGrec_Click(); };
    optHebreu->Click = [this] { optHebreu_Click(); };
    pct->Click = [this] { pct_Click(); };
}

// A missing or unreadable map leaves the box empty; the window stays usable.
void FrmClaviers::optGrec_Click() {
    optHebreu->setValue(false);
    pct->LoadPicture(resolvePath(installPath(kGreekKeyboardMap)));
}

void FrmClaviers::optHebreu_Click() {
    optGrec->setValue(false);
    pct->LoadPicture(resolvePath(installPath(kHebrewKeyboardMap)));
}

void FrmClaviers::pct_Click() { frmClaviers.Unload(); }

}  // namespace kestrin
