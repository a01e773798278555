#pragma once
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

// Fuzz targets: each takes one input of bytes and checks what must hold for every input. They are
// plain functions so that the test suite can replay each target's corpus (fuzz/corpus/<name>/)
// through them, and the fuzzing builds call them from libFuzzer (fuzz/fuzz_entry.cpp).
namespace kestrin::fuzz {

// Called when a check fails. By default it prints the message and aborts, which is what libFuzzer
// catches as a finding; the replay test turns it into a test failure.
using FailureHandler = void (*)(const char* target, const QString& what);
void setFailureHandler(FailureHandler handler);
void fail(const char* target, const QString& what);

// clang-format off
namespace codec    { int fuzzOne(const uint8_t* data, size_t size); }  // Windows-1252 round trip
namespace resolver { int fuzzOne(const uint8_t* data, size_t size); }  // nothing resolves outside
namespace lines    { int fuzzOne(const uint8_t* data, size_t size); }  // line and field readers
namespace keys     { int fuzzOne(const uint8_t* data, size_t size); }  // the key search
namespace readers  { int fuzzOne(const uint8_t* data, size_t size); }  // whole readers
namespace address  { int fuzzOne(const uint8_t* data, size_t size); }  // web-address values
namespace morphsearch { int fuzzOne(const uint8_t* data, size_t size); }  // morphological search scan
namespace hebrew   { int fuzzOne(const uint8_t* data, size_t size); }  // Hebrew codings, WHM codes
namespace bhslxx   { int fuzzOne(const uint8_t* data, size_t size); }  // parallel files, alignment codes
namespace strongentries { int fuzzOne(const uint8_t* data, size_t size); }  // Strong-tagged lines, glosses
namespace analyser { int fuzzOne(const uint8_t* data, size_t size); }  // verse analyser word lists
// clang-format on

// A template for QTemporaryDir: in memory (/dev/shm) where there is such a folder, as the targets
// write a file for each input.
QString scratchFolderTemplate();

struct Target {
    const char* name;  // also the folder of its corpus
    int (*fuzzOne)(const uint8_t*, size_t);
};
const std::vector<Target>& targets();

}  // namespace kestrin::fuzz
