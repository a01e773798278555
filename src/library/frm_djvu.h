#pragma once
#include "platform/djvu_view.h"
#include "platform/form.h"

namespace kestrin {

// The DjVu viewer window: callers write the control's document address, page mode and start
// page, then show it. The window has no logic of its own.
class FrmDJVU : public Form {
public:
    FrmDJVU();

    DjVuView* ctldjvu = nullptr;
};

inline FormHandle<FrmDJVU> frmDJVU;

}  // namespace kestrin
