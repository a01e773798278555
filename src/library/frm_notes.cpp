/*
 * Lays out a white notes window with a heading, a text box and a close picture, whose click
 * unloads the window through its shared handle.
 */
#include "library/frm_notes.h"

#include <QStyle>

using namespace Qt::StringLiterals;

namespace kestrin {

FrmNotes::FrmNotes() {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(u"Nouvelle Traduction Annotée"_s);
    setClientSizeTwips(5400, 4200);
    QWidget* c = client();
    // A child widget does not paint its palette's Window colour by itself; without this the white
    // set below would not show.
    c->setAutoFillBackground(true);
    QPalette pal = c->palette();
    pal.setColor(QPalette::Window, Qt::white);
    c->setPalette(pal);
    Label1 = new Label(c, u"NOTES"_s);
    setGeometryTwips(Label1, 120, 120, 2415, 375);
    setControlFont(Label1, u"Times New Roman"_s, 12, true);
    RichTextBox1 = new RichTextBox(c);
    setGeometryTwips(RichTextBox1, 120, 600, 5160, 3135);
    Picture1 = new PictureBox(c);
    setGeometryTwips(Picture1, 4920, 3840, 255, 255);
    Picture1->setPixmap(style()->standardIcon(QStyle::SP_DialogCloseButton).pixmap(16, 16));
    Picture1->Click = [this] { Picture1_Click(); };
}

void FrmNotes::Picture1_Click() { frmNotes.Unload(); }

}  // namespace kestrin
