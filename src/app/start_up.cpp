#include "app/start_up.h"

#include <unistd.h>

#include "common/legacy_fonts.h"
#include "platform/font_substitutes.h"
#include "platform/kept_pages.h"
#include "platform/page_drawing.h"

namespace kestrin {

std::unique_ptr<QApplication> startApplication(int& argc, char** argv, const QString& fontsDir) {
    // The web view runs as root only without its sandbox.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // A page out of view keeps its renderer at the priority of one in view. Chromium lowers the
    // priority of a renderer whose pages are all out of view (its main thread niced to 5 as root),
    // and a kept page loads out of view: on a busy machine (a load of 18 on 8 cores) the LSG word
    // concordance page of 2.8 MB took 15 s to show, against 5 s at the same priority.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--disable-renderer-backgrounding"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --disable-renderer-backgrounding").trimmed());
    // Qt's drawing and the GL driver (Mesa, in this process and in the web engine's helper processes,
    // which inherit the environment) would otherwise keep compiled shaders in the user's cache folder:
    // the program writes nothing outside its install folder.
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    qputenv("MESA_SHADER_CACHE_DISABLE", "true");
    // Schemes of the web views are known to the engine before it starts.
    registerKeptPageScheme();
    registerPageDrawingScheme();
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
