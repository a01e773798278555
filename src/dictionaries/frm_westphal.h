#pragma once
#include <QString>
#include <QStringList>

#include "platform/controls.h"
#include "platform/form.h"

namespace kestrin {

// The Westphal dictionary window: a word and its article, the entry index of one letter, the
// atlas maps and the cover page.
class FrmWestphal : public Form {
public:
    FrmWestphal();

    TextBox* txtMot = nullptr;
    CommandButton* btnGo = nullptr;
    RichTextBox* txtResultat = nullptr;
    Label* Label1 = nullptr;
    ComboBox* cboAtlas = nullptr;
    CommandButton* Command1 = nullptr;
    Label* btnFermer = nullptr;
    Label* lblRech2 = nullptr;  // hidden: the pending-list flag ("ok" or empty)
    ComboBox* cboContenu = nullptr;

    void Form_Load() override;
    void txtMot_Click();
    void txtMot_KeyPress(int& keyAscii);
    // Public: the main window writes txtMot and calls it.
    void btnGo_Click();
    void cboContenu_DropDown();
    void cboContenu_LostFocus();
    void Command1_Click();
    void Label1_Click();
    void btnFermer_Click();
};

inline FormHandle<FrmWestphal> frmWestphal;

// The atlas list's text at load.
inline const QString kAtlasPlaceholder = QString(44, u'-') + QStringLiteral(" Atlas ") + QString(44, u'-');
// The 36 maps of the atlas, as the list shows them; map n is "\...\Atlas\" + n + ".jpg".
const QStringList& atlasItems();
// The picture of the map an atlas text names ("12. ..." gives "\...\Atlas\12.jpg"), or the empty
// text when the text before its first full stop is not the number of one of the 36 maps.
QString atlasPicture(const QString& atlasText);

}  // namespace kestrin
