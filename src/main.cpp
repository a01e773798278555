#include <QApplication>
#include <unistd.h>

#include "app/frm_splash.h"
#include "common/install_folder.h"
#include "common/legacy_fonts.h"
#include "platform/font_substitutes.h"

int main(int argc, char** argv) {
    // The web view runs as root only without its sandbox.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    kestrin::installFontSubstitutes();
    // The Greek and Hebrew codings are drawn by our fonts, in the windows and in the web pages.
    const QString fonts = kestrin::legacyFontsDir();
    kestrin::registerLegacyFonts(fonts);
    const QString fontConfig = kestrin::writeWebFontConfig(fonts);
    if (!fontConfig.isEmpty()) qputenv("FONTCONFIG_FILE", fontConfig.toLocal8Bit());
    kestrin::frmSplash->Show();
    return app.exec();
}
