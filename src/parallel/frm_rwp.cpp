#include "parallel/frm_rwp.h"

#include "common/book_tables.h"
#include "common/file_error.h"
#include "readers/per_book.h"

using namespace Qt::StringLiterals;

namespace kestrin {

FrmRWP::FrmRWP() {
    setCaption(u" Robertson's Word Pictures in the New Testament"_s);
    setClientSizeTwips(8400, 6300);
    cbolivre = new ComboBox(client());
    cbolivre->setEditable(true);
    setGeometryTwips(cbolivre, 120, 120, 2400, 315);
    txtChapitre = new TextBox(client());
    setGeometryTwips(txtChapitre, 2640, 120, 600, 315);
    txtVerset = new TextBox(client());
    setGeometryTwips(txtVerset, 3360, 120, 600, 315);
    btnFermer = new Label(client(), u"X"_s);
    btnFermer->setToolTip(u"Fermer cette fenêtre"_s);
    setGeometryTwips(btnFermer, 8040, 120, 240, 315);
    txtResultat = new RichTextBox(client());
    setGeometryTwips(txtResultat, 120, 555, 8160, 5625);

    txtVerset->Change = [this] { txtVerset_Change(); };
    btnFermer->Click = [this] { btnFermer_Click(); };
}

void FrmRWP::Form_Load() {
    const QStringList& books = frenchMasterList();
    for (qsizetype i = kOldTestamentBooks; i < books.size(); ++i) cbolivre->AddItem(books[i]);
}

void FrmRWP::txtVerset_Change() {
    // The reader may rename its copy of the book; the boxes keep what the user sees.
    QString livre = cbolivre->Text();
    QString chapitre = txtChapitre->Text();
    QString verset = txtVerset->Text();
    txtResultat->setText(QString());
    // A missing commentary file leaves the box empty; nothing leaves the handler.
    runStep([&] { fctLireRWP(livre, chapitre, verset); });
}

void FrmRWP::btnFermer_Click() { frmRWP.Unload(); }

}  // namespace kestrin
