#include "library/frm_djvu.h"

#include "common/install_folder.h"
#include "platform/controls.h"

namespace kestrin {

FrmDJVU::FrmDJVU() {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(QString());
    setClientSizeTwips(12525, 8445);
    ctldjvu = createDjVuView(client());
    ctldjvu->resolveLocalPath = [](const QString& p) { return resolvePath(p); };
    setGeometryTwips(ctldjvu, 0, 0, 12495, 8415);
    ctldjvu->setToolTip(QStringLiteral("Entrée > Page Suivante; Clic droit > Menu de Navigation"));
}

}  // namespace kestrin
