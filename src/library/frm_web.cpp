/*
 * Lays out a small window with a tab strip, an option, a text box and an OK button. Only the
 * button has a handler here.
 */
#include "library/frm_web.h"

using namespace Qt::StringLiterals;

namespace kestrin {

FrmWeb::FrmWeb() {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(u"Bible Kestrin : the Power of the Web..."_s);
    setClientSizeTwips(6000, 4500);
    QWidget* c = client();
    TabStrip1 = new QTabBar(c);
    setGeometryTwips(TabStrip1, 120, 120, 5760, 375);
    Option1 = new OptionButton(c, u"Option1"_s);
    setGeometryTwips(Option1, 240, 600, 2175, 255);
    Text1 = new TextBox(c);
    setGeometryTwips(Text1, 240, 960, 5520, 2775);
    Command1 = new CommandButton(c, u"&OK"_s);
    setGeometryTwips(Command1, 4560, 3960, 1215, 375);
    Command1->Click = [this] { Command1_Click(); };
}

// Unloading goes through the shared handle, so it acts on the window that frmWeb holds.
void FrmWeb::Command1_Click() { frmWeb.Unload(); }

}  // namespace kestrin
