#pragma once
#include <QIcon>
#include <QString>
#include <QToolBar>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/web_view.h"

namespace kestrin {

// The web viewer: every window shows a web page, a local page or picture, or plays a sound by
// writing its address into `cboAddress`; that write alone makes the viewer go there.
class FrmBrowser : public Form {
public:
    FrmBrowser();

    PictureBox* picAddress = nullptr;
    Label* lblAddress = nullptr;
    ComboBox* cboAddress = nullptr;
    QToolBar* tbToolBar = nullptr;
    WebView* brwWebBrowser = nullptr;
    Timer* timTimer = nullptr;
    // The six toolbar pictures.
    std::vector<QIcon> imlIcons;

    // Opened at start-up when not empty.
    QString StartingAddress;

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload() override;
    void cboAddress_Change();
    void cboAddress_Click();
    void cboAddress_KeyPress(int& keyAscii);
    void brwWebBrowser_DownloadComplete();
    void timTimer_Timer();

private:
    void navigate();
};

inline FormHandle<FrmBrowser> frmBrowser;

}  // namespace kestrin
