// A step that fails on a file error stays silent: the windows' own messages say what the user needs.
// Any other exception is a fault of the program: logged once through the program's category with
// the step and the exception's text, and the caller carries on. A file error's message carries the
// system's reason, for that log.
#include "common/file_error.h"

#include <gtest/gtest.h>

#include <QDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <stdexcept>

#include "common/record_append.h"
#include "common/text_file.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

using namespace kestrin;
using kestrin::test::InstallTree;
using kestrin::test::LogRecorder;

namespace {

QString reason(int errorNumber) { return QString::fromLocal8Bit(std::strerror(errorNumber)); }

}  // namespace

// A fault of the program is logged once, as critical; a file error that a step passes over leaves
// one debug line, with the step and the error's text.
TEST(StepFaults, AFaultOfTheProgramIsLoggedOnceAFileErrorLeavesADebugLine) {
    InstallTree tree;
    const struct {
        const char* step;
        std::function<void()> run;
        bool completes;
        QtMsgType type;
        QString logged;  // what the one message logged ends with; empty: nothing logged
    } cases[] = {
        {"a step that completes", [] {}, true, QtDebugMsg, {}},
        {"a file error", [] { throw FileError(u"\\x.txt"_s, u"cannot open"_s, ENOENT); }, false, QtDebugMsg,
         u" passed over a file error: cannot open: \\x.txt: "_s + reason(ENOENT)},
        {"a missing file read", [] { TextFile(u"\\missing.txt"_s); }, false, QtDebugMsg,
         u"missing.txt: "_s + reason(ENOENT)},
        {"a logic error", [] { throw std::logic_error("index past the end"); }, false, QtCriticalMsg,
         u" failed: index past the end"_s},
        // The inner step logs it and carries on; the outer step completes and logs nothing more.
        {"a fault in a step within a step", [] { runStep([] { throw std::out_of_range("row 12 of 3"); }); },
         true, QtCriticalMsg, u" failed: row 12 of 3"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        LogRecorder log;
        EXPECT_EQ(runStep(c.run), c.completes);
        if (c.logged.isEmpty()) {
            EXPECT_TRUE(log.logged.empty()) << log.logged.front().message.toStdString();
            continue;
        }
        ASSERT_EQ(log.logged.size(), 1u);
        EXPECT_EQ(log.logged[0].category, u"kestrin"_s);
        EXPECT_EQ(log.logged[0].type, c.type);
        EXPECT_TRUE(log.logged[0].message.startsWith(u"step at "_s)) << log.logged[0].message.toStdString();
        EXPECT_TRUE(log.logged[0].message.endsWith(c.logged)) << log.logged[0].message.toStdString();
    }
}

// A fault's text from outside (a module's bytes, a long value) is one line of the log: control
// characters and the characters that would reorder the line escaped, a long text cut with a mark,
// after escaping and between two whole characters.
TEST(StepFaults, AFaultsTextIsLoggedAsOneLineOfSensibleLength) {
    const struct {
        const char* what;
        std::string text;
        QString logged;  // what the message ends with after "failed: "
    } cases[] = {
        {"plain", "index past the end", u"index past the end"_s},
        {"line ends", "one\r\ntwo\nthree", u"one\\r\\ntwo\\nthree"_s},
        {"an escape sequence and a tab", "\x1b[2J\tred\x7f", u"\\x1b[2J\\tred\\x7f"_s},
        {"a C1 control and a line separator",
         "a\xc2\x9b"
         "31m b\xe2\x80\xa8"
         "c",
         u"a\\x9b31m b\\u2028c"_s},
        {"accents stay", "Genèse é", u"Genèse é"_s},
        {"bidirectional formatting characters", "a\u202eb\u202ac\u2066d\u2069e\u061cf",
         u"a\\u202eb\\u202ac\\u2066d\\u2069e\\u061cf"_s},
        {"the other invisible format characters", "a\u200db\ufeffc\u00add\u200be\u2060f",
         u"a\\u200db\\ufeffc\\xadd\\u200be\\u2060f"_s},
        {"a character beyond the 16-bit plane stays whole", "\U0001D11E clef", u"\U0001D11E clef"_s},
        {"a megabyte", std::string(1 << 20, 'x'),
         QString(1000, u'x') + u"... (cut, %1 more characters)"_s.arg((1 << 20) - 1000)},
        {"the cut counts the escapes", std::string(1 << 20, '\x01'),
         u"\\x01"_s.repeated(250) + u"... (cut, %1 more characters)"_s.arg((1 << 20) - 250)},
        {"the cut never splits an escape", std::string(999, 'x') + "\ny",
         QString(999, u'x') + u"... (cut, 2 more characters)"_s},
        {"the cut never splits a surrogate pair", std::string(999, 'x') + "\U0001D11Ez",
         QString(999, u'x') + u"... (cut, 2 more characters)"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LogRecorder log;
        runStep([&] { throw std::runtime_error(c.text); });
        ASSERT_EQ(log.logged.size(), 1u);
        const QString& m = log.logged[0].message;
        EXPECT_EQ(m.mid(m.indexOf(u") failed: "_s) + 10), c.logged);
        EXPECT_FALSE(m.contains(u'\n') || m.contains(u'\r'));
    }
}

// A step's name reaches the log as one line too: a surrogate without its pair is escaped.
TEST(StepFaults, AStepsNameIsLoggedAsOneLine) {
    LogRecorder log;
    runStep(QString(QChar(0xD800)) + u"mnu\u202eX\n"_s, [] { throw std::logic_error("fault"); });
    ASSERT_EQ(log.logged.size(), 1u);
    EXPECT_TRUE(log.logged[0].message.startsWith(u"step \\ud800mnu\\u202eX\\n at "_s))
        << log.logged[0].message.toStdString();
}

TEST(StepFaults, TheLogNamesTheStep) {
    LogRecorder log;
    // Unnamed: where runStep is called, and the function it is called in.
    const int line = __LINE__ + 1;
    runStep([] { throw std::logic_error("fault"); });
    // Named by its caller.
    runStep(u"mnuEssai"_s, [] { throw std::logic_error("fault"); });
    ASSERT_EQ(log.logged.size(), 2u);
    const QString unnamed = log.logged[0].message, named = log.logged[1].message;
    EXPECT_TRUE(unnamed.startsWith(u"step at "_s)) << unnamed.toStdString();
    EXPECT_TRUE(unnamed.contains(u"file_error_test.cpp:"_s + QString::number(line) + u" (TestBody)"_s))
        << unnamed.toStdString();
    EXPECT_TRUE(named.startsWith(u"step mnuEssai at "_s)) << named.toStdString();
    EXPECT_TRUE(named.endsWith(u") failed: fault"_s)) << named.toStdString();
}

TEST(FileErrors, CarryTheSystemsReason) {
    InstallTree tree;
    QDir(tree.root()).mkpath(u"adir"_s);
    tree.write(u"lex/mine.txt"_s, "one\r\n");
    const struct {
        const char* what;
        std::function<void()> fail;
        QString message;
    } cases[] = {
        {"a missing file read", [] { TextFile(u"\\missing.txt"_s); },
         u"cannot open: \\missing.txt: "_s + reason(ENOENT)},
        {"a write into a missing folder", [] { writeBytes(u"\\nofolder\\x.txt"_s, "x"); },
         u"cannot open the folder: \\nofolder\\x.txt: "_s + reason(ENOENT)},
        {"an append the disk refuses",
         [] {
             setRecordWriterForTests([](int, const char*, long) {
                 errno = ENOSPC;
                 return -1L;
             });
             appendRecord(u"\\lex\\mine.txt"_s, u"two"_s);
         },
         u"cannot write: \\lex\\mine.txt: "_s + reason(ENOSPC)},
        // No call failed: there is no reason to give.
        {"a folder read", [] { TextFile(u"\\adir"_s); }, u"not a regular file: \\adir"_s},
        {"an append that writes nothing",
         [] {
             setRecordWriterForTests([](int, const char*, long) { return 0L; });
             appendRecord(u"\\lex\\mine.txt"_s, u"two"_s);
         },
         u"cannot write: \\lex\\mine.txt"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        errno = EACCES;  // a reason left over from an earlier call is not this failure's
        try {
            c.fail();
            ADD_FAILURE() << "no file error";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), c.message.toStdString());
        }
        setRecordWriterForTests({});
    }
    EXPECT_EQ(tree.read(u"lex/mine.txt"_s), QByteArray("one\r\n"));
}
