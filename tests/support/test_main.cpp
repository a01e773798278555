// Test main: the program's start-up on the headless platform with the built fonts, and scripted
// platform services for every test.
#include <gtest/gtest.h>

#include "app/start_up.h"
#include "support/test_env.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto app = kestrin::startApplication(argc, argv, QStringLiteral(KESTRIN_FONTS_DIR));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new kestrin::test::Environment);
    return RUN_ALL_TESTS();
}
