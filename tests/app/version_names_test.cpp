// The version names the program compares against the version box: every name used by the dispatch
// chain, the book lists, the context menus and the other users of the version name is on the version
// list or on the short list of extras below, so a misspelt name fails here instead of giving
// "Pas de verset" or no menu.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "app/load_passage.h"
#include "app/version_list.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

// Version names that are not on the version list: the versions chosen from elsewhere than the list
// (the menus and the other windows set them in the version box), and one book-list group kept under
// a work title that no version carries.
const QStringList kExtras = {u"SG"_s,  u"NBS"_s, u"NT Annoté"_s, u"LSG+"_s,
                             u"TMN"_s, u"WTM"_s, u"Homère"_s,    u"The Emphatic Diaglott"_s};

// The text of the version box before the start-up fills it.
const QString kPlaceholder = u"Version"_s;

bool known(const QString& name) { return versionList().contains(name) || kExtras.contains(name); }

QString source(const QString& relative) {
    QFile f(QStringLiteral(KESTRIN_SOURCE_DIR) + u'/' + relative);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << relative.toStdString();
    return QString::fromUtf8(f.readAll());
}

// The string literals of a piece of source, in any of the styles the code uses.
QStringList literals(const QString& code) {
    static const QRegularExpression literal(
        uR"re((?:u"((?:[^"\\]|\\.)*)"(?:_s|_qs)?|QStringLiteral\("((?:[^"\\]|\\.)*)"\)))re"_s);
    QStringList out;
    for (const auto& m : literal.globalMatch(code))
        out << (m.captured(1).isNull() ? m.captured(2) : m.captured(1));
    return out;
}

// The version lists of the tables of groups: the first braced list of each row (a row opens with "{{").
QStringList groupNames(const QString& code, const QString& table) {
    const qsizetype start = code.indexOf(table);
    EXPECT_GE(start, 0) << table.toStdString();
    const qsizetype end = code.indexOf(u"return groups;"_s, start);
    static const QRegularExpression row(uR"re(\{\{([^{}]*)\})re"_s);
    QStringList out;
    for (const auto& m : row.globalMatch(code.mid(start, end - start))) out << literals(m.captured(1));
    return out;
}

// Names compared with the version anywhere in src/: `version() == u"X"`, `cboversion->Text() == u"X"`,
// and the names the version box is set to.
QStringList comparedNames() {
    static const QRegularExpression compared(
        uR"re((?:[vV]ersion\w*(?:\(\))?|cboversion->Text\(\))\s*[!=]=\s*((?:u"(?:[^"\\]|\\.)*"(?:_s|_qs)?|QStringLiteral\("(?:[^"\\]|\\.)*"\))))re"_s);
    // Another window's own version box (the concordance and parallel-page windows have one) holds
    // its own lists: only the main window's box counts, named through frmBible or from src/app/.
    static const QRegularExpression set(
        uR"re((frmBible->)?cboversion->setText\(((?:u"(?:[^"\\]|\\.)*"(?:_s|_qs)?|QStringLiteral\("(?:[^"\\]|\\.)*"\))))re"_s);
    QStringList out;
    QDirIterator it(QStringLiteral(KESTRIN_SOURCE_DIR), {u"*.cpp"_s, u"*.h"_s}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString code = QString::fromUtf8(f.readAll());
        const bool mainWindowFile = it.filePath().contains(u"/app/"_s);
        for (const auto& m : compared.globalMatch(code)) out << literals(m.captured(1));
        for (const auto& m : set.globalMatch(code))
            if (mainWindowFile || !m.captured(1).isEmpty()) out << literals(m.captured(2));
    }
    return out;
}

TEST(VersionNames, EveryRowOfTheDispatchServesAKnownName) {
    int names = 0;
    for (const DispatchRow& row : loadPassageChain())
        for (const QString& v : row.versions) {
            ++names;
            EXPECT_TRUE(known(v)) << v.toStdString();
        }
    EXPECT_GE(names, 50);
}

TEST(VersionNames, EveryVersionOfTheListIsServed) {
    QSet<QString> served;
    for (const DispatchRow& row : loadPassageChain())
        for (const QString& v : row.versions) served << v;
    for (const QString& v : versionList())
        if (v != u"--") EXPECT_TRUE(served.contains(v)) << v.toStdString();
    for (const QString& v : kExtras)
        if (v != u"The Emphatic Diaglott") EXPECT_TRUE(served.contains(v)) << v.toStdString();
}

TEST(VersionNames, TheBookListGroupsNameKnownVersions) {
    const QStringList names = groupNames(source(u"app/book_lists.cpp"_s), u"bookListGroups()"_s);
    EXPECT_GT(names.size(), 40);
    for (const QString& v : names) EXPECT_TRUE(known(v)) << v.toStdString();
}

TEST(VersionNames, TheContextMenuGroupsNameKnownVersions) {
    const QString code = source(u"app/context_menus.cpp"_s);
    QStringList names = groupNames(code, u"contextGroups()"_s);
    EXPECT_GT(names.size(), 30);
    const qsizetype list = code.indexOf(u"withoutEnglishReferences = {"_s);
    ASSERT_GE(list, 0);
    const QStringList without = literals(code.mid(list, code.indexOf(u'}', list) - list));
    EXPECT_EQ(without.size(), 5);
    for (const QString& v : names + without) EXPECT_TRUE(known(v)) << v.toStdString();
}

TEST(VersionNames, NamesComparedWithTheVersionAreKnown) {
    const QStringList names = comparedNames();
    EXPECT_GE(names.size(), 5);
    for (const QString& v : names) EXPECT_TRUE(known(v) || v == kPlaceholder) << v.toStdString();
}

}  // namespace
}  // namespace kestrin::test
