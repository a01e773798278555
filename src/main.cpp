#include <QApplication>
#include <unistd.h>

#include "app/frm_splash.h"
#include "common/install_folder.h"
#include "platform/font_substitutes.h"

int main(int argc, char** argv) {
    // The web view runs as root only without its sandbox.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    kestrin::installFontSubstitutes();
    kestrin::frmSplash->Show();
    return app.exec();
}
