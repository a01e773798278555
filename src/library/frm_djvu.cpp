/*
 * Hosts a DjVu view that nearly fills the window and resolves local paths through resolvePath; its
 * tooltip tells the reader how to turn pages and reach the navigation menu.
 */
#include "library/frm_djvu.h"

#include "common/install_folder.h"
#include "platform/controls.h"

using namespace Qt::StringLiterals;

namespace kestrin {

FrmDJVU::FrmDJVU() {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(QString());
    setClientSizeTwips(12525, 8445);
    ctldjvu = createDjVuView(client());
    ctldjvu->resolveLocalPath = [](const QString& p) { return resolvePath(p); };
    setGeometryTwips(ctldjvu, 0, 0, 12495, 8415);
    ctldjvu->setToolTip(u"Entrée > Page Suivante; Clic droit > Menu de Navigation"_s);
}

}  // namespace kestrin
