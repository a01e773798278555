// Test main: a QApplication on the headless platform, the web view without its sandbox when run as
// root, and scripted platform services for every test.
#include <gtest/gtest.h>

#include <QApplication>
#include <unistd.h>

#include "common/legacy_fonts.h"
#include "platform/font_substitutes.h"
#include "support/test_env.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    kestrin::installFontSubstitutes();
    kestrin::registerLegacyFonts(QStringLiteral(KESTRIN_FONTS_DIR));
    const QString fontConfig = kestrin::writeWebFontConfig(QStringLiteral(KESTRIN_FONTS_DIR));
    if (!fontConfig.isEmpty()) qputenv("FONTCONFIG_FILE", fontConfig.toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new kestrin::test::Environment);
    return RUN_ALL_TESTS();
}
