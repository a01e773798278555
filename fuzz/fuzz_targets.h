#pragma once
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "target_list.h"

// Fuzz targets: each takes one input of bytes and checks what must hold for every input. They are
// plain functions so that the test suite can replay each target's corpus (fuzz/corpus/<name>/)
// through them, and the fuzzing builds call them from libFuzzer (fuzz/fuzz_entry.cpp).
namespace kestrin::fuzz {

// Called when a check fails. By default it prints the message and aborts, which is what libFuzzer
// catches as a finding; the replay test turns it into a test failure.
using FailureHandler = void (*)(const char* target, const QString& what);
void setFailureHandler(FailureHandler handler);
void fail(const char* target, const QString& what);

#define KESTRIN_FUZZ_DECLARE(name)                 \
    namespace name {                               \
    int fuzzOne(const uint8_t* data, size_t size); \
    }
KESTRIN_FUZZ_TARGETS(KESTRIN_FUZZ_DECLARE)
#undef KESTRIN_FUZZ_DECLARE

// A template for QTemporaryDir: in memory (/dev/shm) where there is such a folder, as the targets
// write a file for each input.
QString scratchFolderTemplate();

struct Target {
    const char* name;  // also the folder of its corpus
    int (*fuzzOne)(const uint8_t*, size_t);
};
const std::vector<Target>& targets();

}  // namespace kestrin::fuzz
