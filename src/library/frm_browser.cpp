/*
 * Runs the web viewer, in which a change of the address box, a click in it or the Enter key leads
 * to navigate(). That starts the timer and sends the view to the box's text. While the view is
 * busy the timer keeps a waiting caption; once it is idle, the timer stops itself and shows the
 * page's name. The window steps go through runStep one by one.
 */
#include "library/frm_browser.h"

#include <QAction>
#include <QStyle>

#include "common/file_error.h"
#include "common/install_folder.h"
#include "platform/twips.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

// The toolbar's buttons: key, tip and standard picture, in order.
struct ToolButton {
    const char* key;
    const char* tip;
    QStyle::StandardPixmap picture;
};
const ToolButton kToolButtons[] = {
    {"Back", "Précédent", QStyle::SP_ArrowBack},
    {"Forward", "Suivant", QStyle::SP_ArrowForward},
    {"Stop", "Arrêter", QStyle::SP_BrowserStop},
    {"Refresh", "Actualiser", QStyle::SP_BrowserReload},
    {"Home", "Démarrage", QStyle::SP_DirHomeIcon},
    {"Search", "Rechercher", QStyle::SP_FileDialogContentsView},
};

const QString kBusyCaption = u"Traitement en cours..."_s;

}  // namespace

FrmBrowser::FrmBrowser() {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(QString());
    setClientSizeTwips(6090, 5160);
    QWidget* c = client();

    picAddress = new PictureBox(c);
    setGeometryTwips(picAddress, 0, 0, 6090, 675);
    lblAddress = new Label(picAddress, u"&Adresse:"_s);
    setGeometryTwips(lblAddress, 45, 60, 3075, 255);
    cboAddress = new ComboBox(picAddress);
    setGeometryTwips(cboAddress, 30, 330, 5415, 315);
    lblAddress->setBuddy(cboAddress);

    // The icons are stored in the order of kToolButtons, because the loop below pairs icon and
    // button by index.
    for (const ToolButton& b : kToolButtons) imlIcons.push_back(style()->standardIcon(b.picture));
    tbToolBar = new QToolBar(c);
    setGeometryTwips(tbToolBar, 0, 675, 6090, 540);
    tbToolBar->setIconSize(QSize(24, 24));
    for (size_t i = 0; i < std::size(kToolButtons); ++i) {
        QAction* a = tbToolBar->addAction(imlIcons[i], QString());
        a->setObjectName(QString::fromLatin1(kToolButtons[i].key));
        a->setToolTip(QString::fromUtf8(kToolButtons[i].tip));
    }

    brwWebBrowser = createWebView(c);
    // Local addresses are resolved by resolvePath before the view uses them.
    brwWebBrowser->resolveLocalPath = [](const QString& p) { return resolvePath(p); };
    setGeometryTwips(brwWebBrowser, 50, 1215, 5393, 3734);
    brwWebBrowser->DownloadComplete = [this] { brwWebBrowser_DownloadComplete(); };

    // The timer is switched on by navigate() or by a starting address.
    timTimer = new Timer(this, 5, false, [this] { timTimer_Timer(); });

    cboAddress->Change = [this] { cboAddress_Change(); };
    cboAddress->Click = [this] { cboAddress_Click(); };
    cboAddress->KeyPress = [this](int& k) { cboAddress_KeyPress(k); };

    setStartPositionTwips(8250, 1575);
}

void FrmBrowser::Form_Load() {
    runStep([this] { Show(); });
    runStep([this] { tbToolBar->update(); });
    runStep([this] { Form_Resize(); });
    runStep([this] {
        const QRect l = lblAddress->geometry();
        // The box goes 15 twips below the label: 60 + 255 + 15 = 330, the height the constructor
        // gave it. Its left edge moves from 30 to 50 twips to match the page view.
        cboAddress->move(tw(50), l.top() + l.height() + tw(15));
    });
    runStep([this] {
        // This return leaves only the step; without a starting address the window opens with no
        // page requested.
        if (StartingAddress.isEmpty()) return;
        cboAddress->setText(StartingAddress);
        cboAddress->AddItem(StartingAddress);
        timTimer->setEnabled(true);
        brwWebBrowser->Navigate(StartingAddress);
    });
}

void FrmBrowser::Form_Resize() {
    const QSize inner = client()->size();
    // Taking 100 twips off the width leaves 50 on each side of a control placed at 50: a client
    // width of 6090 gives 5990.
    runStep([&] { cboAddress->resize(inner.width() - tw(100), cboAddress->height()); });
    runStep([&] { brwWebBrowser->resize(inner.width() - tw(100), brwWebBrowser->height()); });
    runStep([&] {
        const QRect panel = picAddress->geometry();
        brwWebBrowser->resize(brwWebBrowser->width(),
                              inner.height() - (panel.top() + panel.height()) - tw(100));
    });
}

void FrmBrowser::Form_Unload() {
    // The page and any sound it plays go with the window.
    runStep([this] { brwWebBrowser->Stop(); });
}

void FrmBrowser::navigate() {
    // The timer is enabled before the navigation, so the caption follows the load from its start.
    timTimer->setEnabled(true);
    brwWebBrowser->Navigate(cboAddress->Text());
}

// Runs when other code writes an address into the box, which is how the rest of the program opens
// a page.
void FrmBrowser::cboAddress_Change() {
    runStep([this] { navigate(); });
}

void FrmBrowser::cboAddress_Click() {
    runStep([this] { navigate(); });
}

void FrmBrowser::cboAddress_KeyPress(int& keyAscii) {
    // 13 is the carriage return, sent by the Enter key; other keys pass through unchanged.
    if (keyAscii == 13) runStep([this] { navigate(); });
}

void FrmBrowser::brwWebBrowser_DownloadComplete() {
    runStep([this] { setCaption(brwWebBrowser->LocationName()); });
}

void FrmBrowser::timTimer_Timer() {
    runStep([this] {
        if (brwWebBrowser->Busy()) {
            setCaption(kBusyCaption);
        } else {
            // The timer stops at the first idle tick; the next navigation enables it again.
            timTimer->setEnabled(false);
            setCaption(brwWebBrowser->LocationName());
        }
    });
}

}  // namespace kestrin
