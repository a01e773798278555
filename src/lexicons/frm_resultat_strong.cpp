/*
 * Builds an empty result window and closes it; the class looks nothing up itself. The Strong
 * look-ups fill its public controls and show it.
 */
#include "lexicons/frm_resultat_strong.h"

namespace kestrin {

using namespace Qt::StringLiterals;

FrmResultatStrong::FrmResultatStrong() {
    setCaption(u" Strong's Dictionary of Greek and Hebrew Words"_s);
    setClientSizeTwips(6960, 5400);
    QWidget* c = client();

    lblNStrong = new Label(c);
    setControlFont(lblNStrong, u"Times New Roman"_s, 9, true);
    setGeometryTwips(lblNStrong, 120, 120, 2400, 255);
    lblmot = new Label(c);
    // These two fonts draw letters from their own codings, so a lemma must go through
    // convertGreekLemma or convertHebrewLemma before it becomes a caption.
    setControlFont(lblmot, u"Bwgrkn"_s, 14.25, true);
    setGeometryTwips(lblmot, 120, 420, 3300, 435);
    lblMotH = new Label(c);
    setControlFont(lblMotH, u"Bwhebb"_s, 20.25, true);
    setGeometryTwips(lblMotH, 3540, 360, 3300, 555);
    txtstrong = new RichTextBox(c);
    setGeometryTwips(txtstrong, 120, 960, 6720, 3840);
    Command1 = new CommandButton(c, u"X"_s);
    setGeometryTwips(Command1, 6465, 4920, 375, 375);

    setCancelButton(Command1);
    Command1->Click = [this] { Command1_Click(); };
    // The number label opens no page: the captions the look-ups write name no online entry.
}

// Until the first call FontName() is empty and FontSize() is 0.
void FrmResultatStrong::setFormFont(const QString& name, double points) {
    fontName_ = name;
    fontSize_ = points;
}

void FrmResultatStrong::Command1_Click() { Unload(); }

// Closes the window just as the "X" button does, for callers that have no click to pass on.
void FrmResultatStrong::FermerFenetre() { Unload(); }

}  // namespace kestrin
