#pragma once
#include <QPixmap>
#include <QString>

#include "platform/controls.h"
#include "platform/form.h"

namespace kestrin {

// The keyboard maps of the Greek and Hebrew fonts: which key gives which letter. Opened from the
// word-search window; a click on the map closes it.
class FrmClaviers : public Form {
public:
    FrmClaviers();

    OptionButton* optGrec = nullptr;
    OptionButton* optHebreu = nullptr;
    PictureBox* pct = nullptr;

    void optGrec_Click();
    void optHebreu_Click();
    void pct_Click();
};

inline FormHandle<FrmClaviers> frmClaviers;

// The two map pictures below the install folder.
inline const QString kGreekKeyboardMap = QStringLiteral("\\tools\\grfontmap.jpg");
inline const QString kHebrewKeyboardMap = QStringLiteral("\\tools\\hebfontmap.jpg");

// The Greek map stored with the window (394 x 268), shown when it is created.
QPixmap storedGreekKeyboardMap();

}  // namespace kestrin
