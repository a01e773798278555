#pragma once
#include "platform/controls.h"
#include "platform/form.h"

namespace kestrin {

// The start-up window: product name, version and a verse; creates the main window after one
// second and hands over to it after two, or at once on a click or a key.
class FrmSplash : public Form {
public:
    FrmSplash();

    Label* lblProductName = nullptr;
    Label* lblVersion = nullptr;
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;
    Label* Label4 = nullptr;
    PictureBox* Image1 = nullptr;
    Timer* Timer1 = nullptr;  // 2000 ms: hand over
    Timer* Timer2 = nullptr;  // 1000 ms: create the main window

    void Form_Load() override;
    void Form_Unload() override;
    void Timer1_Timer();
    void Timer2_Timer();
    void Image1_Click();
    void Label2_Click();
    void lblProductName_Click();
    void Form_KeyPress(int& keyAscii);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // Closing the splash from its frame hands over to the main window, as its timer does.
    void closeEvent(QCloseEvent* e) override;

private:
    void closeAndShowMain();
};

inline FormHandle<FrmSplash> frmSplash;

}  // namespace kestrin
