// Test main: the program's start-up on the headless platform with the built fonts, and scripted
// platform services for every test.
#include <execinfo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>

#include "app/start_up.h"
#include "support/test_env.h"

namespace {

// A test that ends the process (a pure virtual call, an exception let out) leaves the stack that
// ended it in the log, where a run on a loaded machine or in CI is seen only once.
[[noreturn]] void printStackAndAbort() {
    static const char heading[] = "terminate: the stack that ended the test run\n";
    ssize_t written = ::write(STDERR_FILENO, heading, sizeof heading - 1);
    (void)written;
    void* frames[64];
    ::backtrace_symbols_fd(frames, ::backtrace(frames, 64), STDERR_FILENO);
    std::abort();
}

}  // namespace

int main(int argc, char** argv) {
    std::set_terminate(printStackAndAbort);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto app = kestrin::startApplication(argc, argv, QStringLiteral(KESTRIN_FONTS_DIR));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new kestrin::test::Environment);
    return RUN_ALL_TESTS();
}
