// The libFuzzer entry of one target, named by KESTRIN_FUZZ_TARGET when it is compiled.
#include <QApplication>

#include "fuzz_targets.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the windows the targets create are global and outlive any local object.
    static QApplication* app = new QApplication(*argc, *argv);
    app->setQuitOnLastWindowClosed(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return kestrin::fuzz::KESTRIN_FUZZ_TARGET::fuzzOne(data, size);
}
