// Every input of each fuzz target's corpus (fuzz/corpus/<target>/) replayed through the target, so
// that a fault found once by fuzzing stays found.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "fuzz_targets.h"
#include "platform/form.h"
#include "support/test_env.h"

namespace kestrin::test {
namespace {

// Each fuzz target becomes one test that feeds it the files of its corpus folder in name order.
// The current input's name sits in a function-local static because the failure handler receives
// just the target and a message, so the loop sets it before each run.
QString& currentInput() {
    static QString name;
    return name;
}

void reportFailure(const char* target, const QString& what) {
    // ADD_FAILURE records the fault without ending the test, so later inputs can still run.
    ADD_FAILURE() << "fuzz target " << target << ", input " << currentInput().toStdString() << ": "
                  << what.toStdString();
}

class CorpusReplay : public WindowTest, public ::testing::WithParamInterface<fuzz::Target> {};

TEST_P(CorpusReplay, EveryInputPassesItsChecks) {
    const fuzz::Target& target = GetParam();
    const QDir corpus(QStringLiteral(KESTRIN_FUZZ_CORPUS_DIR) + u'/' + QLatin1String(target.name));
    const QStringList inputs = corpus.entryList(QDir::Files, QDir::Name);
    // An empty or absent folder lists no files, and the loop would then pass without checking
    // anything.
    ASSERT_FALSE(inputs.isEmpty()) << "no corpus in " << corpus.path().toStdString();
    fuzz::setFailureHandler(reportFailure);
    for (const QString& name : inputs) {
        QFile f(corpus.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray input = f.readAll();
        currentInput() = name;
        target.fuzzOne(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
    }
    fuzz::setFailureHandler(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusReplay, ::testing::ValuesIn(fuzz::targets()),
                         [](const ::testing::TestParamInfo<fuzz::Target>& info) {
                             // GoogleTest requires these suffixes to be unique, non-empty and free
                             // of spaces or dashes, which constrains target names.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kestrin::test
