#pragma once
#include "platform/form.h"
#include "platform/pdf_view.h"

namespace kestrin {

// The PDF viewer window: callers hand `pdfmain` a file and a page, set the title and show it.
class FrmPDF : public Form {
public:
    FrmPDF();

    PdfView* pdfmain = nullptr;

    void Form_Load() override;
    void Form_Resize() override;
};

inline FormHandle<FrmPDF> frmPDF;

}  // namespace kestrin
