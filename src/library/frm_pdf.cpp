/*
 * Keeps a PDF view stretched over the whole client area, from the moment the window loads and
 * after each resize. Local paths go through resolvePath.
 */
#include "library/frm_pdf.h"

#include "common/file_error.h"
#include "common/install_folder.h"
#include "platform/twips.h"

namespace kestrin {

FrmPDF::FrmPDF() {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(QString());
    setClientSizeTwips(9900, 8850);
    pdfmain = createPdfView(client());
    pdfmain->resolveLocalPath = [](const QString& p) { return resolvePath(p); };
    pdfmain->move(0, 0);
    setStartPositionTwips(4995, 570);
}

void FrmPDF::Form_Load() { Form_Resize(); }

void FrmPDF::Form_Resize() {
    // Width and height are set in separate steps, each keeping the other dimension as it stands.
    runStep([this] { pdfmain->resize(client()->width(), pdfmain->height()); });
    runStep([this] { pdfmain->resize(pdfmain->width(), client()->height()); });
}

}  // namespace kestrin
