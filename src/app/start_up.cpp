#include "app/start_up.h"

#include <unistd.h>

#include "common/legacy_fonts.h"
#include "platform/font_substitutes.h"
#include "platform/web_view.h"

namespace kestrin {

std::unique_ptr<QApplication> startApplication(int& argc, char** argv, const QString& fontsDir) {
    // The web view runs as root only without its sandbox.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Qt's drawing and the GL driver (Mesa, in this process and in the web engine's helper processes,
    // which inherit the environment) would otherwise keep compiled shaders in the user's cache folder:
    // the program writes nothing outside its install folder.
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    qputenv("MESA_SHADER_CACHE_DISABLE", "true");
    // Schemes of the web views are known to the engine before it starts.
    registerKeptPageScheme();
    auto app = std::make_unique<QApplication>(argc, argv);
    app->setQuitOnLastWindowClosed(false);
    installFontSubstitutes();
    // The Greek and Hebrew codings are drawn by our fonts, in the windows and in the web pages.
    const QString fonts = fontsDir.isEmpty() ? legacyFontsDir() : fontsDir;
    registerLegacyFonts(fonts);
    const QString fontConfig = webFontConfig(fonts);
    if (!fontConfig.isEmpty()) qputenv("FONTCONFIG_FILE", fontConfig.toLocal8Bit());
    return app;
}

}  // namespace kestrin
