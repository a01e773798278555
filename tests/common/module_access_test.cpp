// The one line splitter, field parser and channel writer that every module reader goes through.
#include <gtest/gtest.h>

#include "common/install_folder.h"
#include "common/text_file.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

using namespace kestrin;
using kestrin::test::ansi;
using kestrin::test::InstallTree;

namespace {

// Raw field values, as bytes, one after the other.
QList<QByteArray> fieldBytes(const QByteArray& bytes) {
    QList<QByteArray> out;
    forEachFieldOf(bytes, [&](const FieldSpan& f) {
        out << bytes.mid(f.begin, f.end - f.begin);
        return true;
    });
    return out;
}

std::string show(const QList<QByteArray>& l) {
    std::string s = "{";
    for (const QByteArray& b : l) s += "[" + b.toStdString() + "]";
    return s + "}";
}

}  // namespace

TEST(LineSplitter, EndsLinesAtCrLfLoneCrAndLoneLf) {
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\n\r", {"", ""}},
        {"\xe9t\xe9\r\n", {u"été"_s}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitLines(c.bytes), c.lines) << c.bytes.toStdString();
}

TEST(FieldParser, FollowsTheFieldReadRules) {
    const struct {
        QByteArray bytes;
        QList<QByteArray> fields;
    } cases[] = {
        {"", {}},
        {"a,b\r\nc", {"a", "b", "c"}},
        // blanks and tabs before a field are skipped, not those after it
        {"  a , \tb", {"a ", "b"}},
        // an empty line gives an empty field; a comma before a line end or the end leaves one
        {"a\r\n\r\nb,\r\nc,", {"a", "", "b", "", "c", ""}},
        // a quoted field holds commas; what follows its closing quote up to the comma is dropped
        {"\"a,b\"xyz,c", {"a,b", "c"}},
        // a quoted field runs to the next double quote across line ends, which stay in its value
        {"\"Gen-1-2-first line\r\nGen-1-3-second line\"\r\nGen-1-4-x",
         {"Gen-1-2-first line\r\nGen-1-3-second line", "Gen-1-4-x"}},
        {"\"a\rb\nc\",d", {"a\rb\nc", "d"}},
        // an unclosed quote runs to the end of the file
        {"x,\"a\r\nb", {"x", "a\r\nb"}},
        {"\"\"", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(fieldBytes(c.bytes), c.fields) << show(fieldBytes(c.bytes));
}

TEST(FieldParser, SplitFieldsDecodesEachValue) {
    EXPECT_EQ(splitFields("\"\xe9,a\r\nb\",c"), (QStringList{u"é,a\r\nb"_s, u"c"_s}));
}

TEST(ChannelWriter, WritesTheTextThenCrLfInWindows1252) {
    InstallTree tree;
    tree.write(u"tools/temp2.txt"_s, "older and longer content");
    writeChannel(installPath(u"\\tools\\temp2.txt"_s), u"été\r\n(a)"_s);
    EXPECT_EQ(tree.read(u"tools/temp2.txt"_s), QByteArray("\xe9t\xe9\r\n(a)\r\n"));
    writeChannel(installPath(u"\\tools\\temp2.txt"_s), QString());
    EXPECT_EQ(tree.read(u"tools/temp2.txt"_s), QByteArray("\r\n"));
}
