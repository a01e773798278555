/*
 * Keeps the one failure handler that fail() calls, and builds the target table from the macro list
 * that also declares the targets.
 */
#include "fuzz_targets.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace kestrin::fuzz {
namespace {

void abortOnFailure(const char* target, const QString& what) {
    std::fprintf(stderr, "fuzz target %s: %s\n", target, what.toUtf8().constData());
    std::abort();
}

FailureHandler& handler() {
    // Built on first use and returned by reference, so setFailureHandler can assign to it.
    static FailureHandler h = abortOnFailure;
    return h;
}

}  // namespace

QString scratchFolderTemplate() {
    const QFileInfo shm(u"/dev/shm"_s);
    const QString folder = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    return folder + u"/kestrin-fuzz-XXXXXX"_s;
}

// Null brings back the aborting default, so fail() has a function to call.
void setFailureHandler(FailureHandler h) { handler() = h ? h : abortOnFailure; }
void fail(const char* target, const QString& what) { handler()(target, what); }

const std::vector<Target>& targets() {
// A row named hebrew becomes {"hebrew", hebrew::fuzzOne}.
#define KESTRIN_FUZZ_ROW(name) {#name, name::fuzzOne},
    static const std::vector<Target> all = {KESTRIN_FUZZ_TARGETS(KESTRIN_FUZZ_ROW)};
#undef KESTRIN_FUZZ_ROW
    return all;
}

}  // namespace kestrin::fuzz
