/*
 * Runs the window of a Bible dictionary with an index of entries and a list of atlas maps. The
 * handlers pass a word to fctRechercherWestphal or fctLettreWestphal and get no result back, since
 * those functions write into this window's controls through frmWestphal. The text of cboContenu
 * steers the flow: while it is empty the index may be filled, and when the list loses the focus
 * its text becomes the word to look up. Maps take a separate path, from the list text to a picture
 * path in the browser's address box.
 */
#include "dictionaries/frm_westphal.h"

#include "common/file_error.h"
#include "common/install_folder.h"
#include "dictionaries/westphal.h"
#include "library/frm_browser.h"
#include "platform/control_events.h"
#include "platform/pictures.h"

using namespace Qt::StringLiterals;

namespace kestrin {

namespace {

// The number at the start of each text is data as well as display: atlasPicture compares it with 1
// up to the count of entries. The numbering must therefore run from 1 without gaps, and an added
// map needs a picture named by its number.
const char16_t* const kAtlas[] = {
    u"1. Grandes voies commerciales",
    u"2. Itinéraire d'Abraham",
    u"3. La route de l'Exode ",
    u"4. Le partage du pays entre les douze tribus d'Israël",
    u"5. Le royaume uni sous le roi David",
    u"6. La Palestine au temps de Jésus-Christ ",
    u"7. L'Empire Assyrien ",
    u"8. L'Empire Babylonien ",
    u"9. La Perse 450 avant Jésus-Christ ",
    u"10. La Grèce 323 avant Jésus-Christ ",
    u"11. L'Empire Romain au temps de Jésus-Christ ",
    u"12. Le Croissant des Civilisations primitives ",
    u"13. Ancient Orient ",
    u"14. Egypte Antique ",
    u"15. Les Enceintes de Jérusalem ",
    u"16. Palestine au temps de Jésus-Christ ",
    u"17. Palestine au temps de Josué et des Juges ",
    u"18. Palestine sous la Royauté ",
    u"19. Palestine Moderne ",
    u"20. Palestine Physique ",
    u"21. Palestine à vol d'oiseau ",
    u"22. Construtions de Salomon ",
    u"23. Temple de Salomon ",
    u"24. Temple d'Hérode ",
    u"25. Temple nouveau (Ezéchiel)",
    u"26. L'Empire Romain vers 70 après Jésus-Christ",
    u"27. Canaan divisé entre les tribus d'Israël ",
    u"28. Pays d'Israël Physique ",
    u"29. Environs de Jérusalem aux temps de l'Ancien Testament",
    u"30. Israël au temps de Jésus-Christ ",
    u"31. Israël au temps de Néhémie",
    u"32. L'Orient biblique au temps de Patriarches ",
    u"33. L'Egypte-Péninsule du Sinaï-Pays de Canaan ",
    u"34. Voyages de Paul (1)",
    u"35. Voyages de Paul (2)",
    u"36. Façade du Temple de Salomon ",
};

}  // namespace

const QStringList& atlasItems() {
    // Built on the first call and kept from then on, so the returned reference stays valid for the
    // callers.
    static const QStringList items = [] {
        QStringList l;
        for (const char16_t* t : kAtlas) l << QString::fromUtf16(t);
        return l;
    }();
    return items;
}

QString atlasPicture(const QString& atlasText) {
    const qsizetype stop = atlasText.indexOf(u'.');
    // Covers both a text without a full stop (-1) and one that starts with it (0). The placeholder
    // set in Form_Load has no full stop, so it ends here.
    if (stop <= 0) return {};
    // Only the numbers the items write name a map: the typed text never becomes a path.
    const QString number = atlasText.left(stop);
    // The numbers are compared as text, so "12" matches while "012", " 12" and "37" do not.
    for (int n = 1; n <= int(atlasItems().size()); ++n)
        if (number == QString::number(n)) return kWestphalFolder + u"Atlas\\"_s + number + u".jpg"_s;
    return {};
}

FrmWestphal::FrmWestphal() {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(u"A. Westphal -Dictionnaire encyclopédique de la Bible"_s);
    setClientSizeTwips(5550, 4620);
    setStartPositionTwips(6585, 2010);
    setBackgroundPicture(loadPicture(kPictureBackground));

    txtMot = new TextBox(client());
    setGeometryTwips(txtMot, 0, 0, 2055, 495);
    txtMot->setToolTip(u"Pour parcourir le Dictionnaire, saisissez une lettre de l'alphabet"_s);
    btnGo = new CommandButton(client(), u"chercher"_s);
    setGeometryTwips(btnGo, 4440, 120, 975, 375);
    txtResultat = new RichTextBox(client());
    setGeometryTwips(txtResultat, 0, 720, 5535, 3015);
    Label1 = new Label(client(), u"Page de garde et Licence"_s);
    setControlFont(Label1, u"MS Sans Serif"_s, 8.25, true);
    setGeometryTwips(Label1, 120, 4320, 2655, 375);
    cboAtlas = new ComboBox(client());
    setGeometryTwips(cboAtlas, 0, 3840, 5055, 315);
    Command1 = new CommandButton(client(), u"ok"_s);
    setGeometryTwips(Command1, 5160, 3840, 375, 375);
    btnFermer = new Label(client(), u"X"_s);
    setControlFont(btnFermer, u"MS Sans Serif"_s, 9.75, true);
    btnFermer->setToolTip(u"Fermer cette fenêtre"_s);
    setGeometryTwips(btnFermer, 5280, 4320, 615, 495);
    lblRech2 = new Label(client());
    setGeometryTwips(lblRech2, 3000, 4320, 1095, 375);
    lblRech2->setVisible(false);
    cboContenu = new ComboBox(client());
    setGeometryTwips(cboContenu, 2160, 120, 2175, 315);

    setTabOrder(txtMot, btnGo);
    setTabOrder(btnGo, txtResultat);
    setTabOrder(txtResultat, cboAtlas);
    setTabOrder(cboAtlas, Command1);
    setTabOrder(Command1, cboContenu);
    setDefaultButton(btnGo);

    onClick(txtMot, [this] { txtMot_Click(); });
    txtMot->KeyPress = [this](int& k) { txtMot_KeyPress(k); };
    btnGo->Click = [this] { btnGo_Click(); };
    cboContenu->DropDown = [this] { cboContenu_DropDown(); };
    cboContenu->LostFocus = [this] { cboContenu_LostFocus(); };
    Command1->Click = [this] { Command1_Click(); };
    Label1->Click = [this] { Label1_Click(); };
    btnFermer->Click = [this] { btnFermer_Click(); };
}

void FrmWestphal::Form_Load() {
    for (const QString& item : atlasItems()) cboAtlas->AddItem(item);
    cboAtlas->setText(kAtlasPlaceholder);
}

void FrmWestphal::txtMot_Click() {
    txtMot->setText(QString());
    // Emptying this box also lets cboContenu_DropDown fill the index again, for it does nothing
    // while the box holds text.
    cboContenu->setText(QString());
    txtResultat->setText(QString());
}

void FrmWestphal::txtMot_KeyPress(int& keyAscii) {
    // 27 is the Escape character. The key is cleared through the reference first, and nothing of
    // the window is touched after Unload.
    if (keyAscii == 27) {
        keyAscii = 0;
        frmWestphal.Unload();
    }
}

void FrmWestphal::btnGo_Click() {
    // A local copy, because the lookup takes its word by non-const reference.
    QString mot = txtMot->Text();
    runStep([&] { fctRechercherWestphal(mot); });
    // Brings the index in line with the word just searched, but only when cboContenu is empty; an
    // entry already chosen there stays.
    cboContenu_DropDown();
}

void FrmWestphal::cboContenu_DropDown() {
    if (!cboContenu->Text().isEmpty()) return;
    QString mot = txtMot->Text();
    runStep([&] { fctLettreWestphal(mot); });
}

// The exists() test comes first, so get() is reached only when there is a window; the comparison
// with this then turns away a call from an instance that is no longer the current one.
void FrmWestphal::cboContenu_LostFocus() {
    // The list can lose the focus while its window is being unloaded: nothing to look up then.
    if (!frmWestphal.exists() || frmWestphal.get() != this) return;
    // An entry picked in the list is looked up exactly like a typed word, by way of the word box
    // and btnGo_Click.
    txtMot->setText(cboContenu->Text());
    btnGo_Click();
}

void FrmWestphal::Command1_Click() {
    runStep([this] {
        // The address box shows the path as the system writes it, not with the stored back slashes.
        QString picture = atlasPicture(cboAtlas->Text());
        // An empty path, as for the placeholder, leaves the browser alone. Otherwise replace
        // changes the local string in place before installPath receives it: map 12 becomes
        // "/modules/dictionnaires/West/Atlas/12.jpg".
        if (!picture.isEmpty()) frmBrowser->cboAddress->setText(installPath(picture.replace(u'\\', u'/')));
    });
}

void FrmWestphal::Label1_Click() {
    // The cover page goes through the ordinary lookup under this reserved word. The word box keeps
    // its text, and the index is not refilled as it is after btnGo_Click.
    QString mot = u"copyright"_s;
    runStep([&] { fctRechercherWestphal(mot); });
}

void FrmWestphal::btnFermer_Click() { frmWestphal.Unload(); }

}  // namespace kestrin
