// The page helpers: what each escaping rule turns into what, and a page written whole.
#include "common/html_page.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/file_error.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

TEST(HtmlPage, ValuesAreEscapedWhereTheyCouldChangeThePage) {
    struct Case {
        const char16_t* value;
        const char16_t *text, *attribute, *script;
    };
    const Case cases[] = {
        {u"Jean 3:16", u"Jean 3:16", u"Jean 3:16", u"Jean 3:16"},
        {u"a&b<c>d", u"a&amp;b&lt;c>d", u"a&amp;b&lt;c>d", u"a\\u0026b\\u003cc\\u003ed"},
        {u"l'x \"y\"", u"l'x \"y\"", u"l&#39;x \"y\"", u"l\\u0027x \\u0022y\\u0022"},
        {u"Genèse", u"Genèse", u"Genèse", u"Gen\\u00e8se"},
        {u"&amp;", u"&amp;amp;", u"&amp;amp;", u"\\u0026amp\\u003b"},
        {u"\\ \n", u"\\ \n", u"\\ \n", u"\\u005c \\u000a"},
        {u"", u"", u"", u""},
    };
    for (const Case& c : cases) {
        const QString v = QString::fromUtf16(c.value);
        EXPECT_EQ(html::text(v), QString::fromUtf16(c.text));
        EXPECT_EQ(html::attribute(v), QString::fromUtf16(c.attribute));
        EXPECT_EQ(html::scriptString(v), QString::fromUtf16(c.script));
    }
    // With the double quote as delimiter the roles swap: it becomes &quot; and the single quote
    // stays.
    EXPECT_EQ(html::attribute(u"l'x \"y\""_s, u'"'), u"l'x &quot;y&quot;");
}

TEST(HtmlPage, APageIsWrittenWholeInItsCodePage) {
    InstallTree tree;
    // The folder New does not exist yet, so the write has to make it. This page is the longer one:
    // anything left of it after the second write would show in the bytes compared below.
    html::writeScratchPage(u"\\modules\\New\\temp.htm"_s, u"first page, longer than the next\r\n"_s);
    // U+0081 has no printable character in Windows-1252, yet it must come out as the byte 81 and
    // not as a question mark.
    html::writeScratchPage(u"\\modules\\New\\temp.htm"_s, u"Genèse\u0081\r\n"_s);
    EXPECT_EQ(tree.read(u"modules/New/temp.htm"_s), "<meta charset=\"windows-1252\">Gen\xe8se\x81\r\n");
    // No working file may remain beside the page.
    EXPECT_EQ(QDir(tree.root() + u"/modules/New"_s).entryList(QDir::Files), QStringList{u"temp.htm"_s});
    EXPECT_THROW(html::writeScratchPage(u"\\..\\outside.htm"_s, u"x"_s), FileError);
}

// Every page names its coding first; a document type declaration stays before it, where it keeps
// the page in standards mode.
TEST(HtmlPage, APageNamesItsCodingFirst) {
    const struct {
        // A declaration counts in any letter case, but only with nothing except white space before
        // it: after <p>a</p> it is left alone and the coding goes to the very start. One without
        // its closing > runs to the end of the page, so the coding follows it.
        const char16_t* page;
        const char16_t* written;
    } cases[] = {
        {u"<font face='Arial'>Résultats</font>",
         u"<meta charset=\"windows-1252\"><font face='Arial'>Résultats</font>"},
        {u"<html><head><title>T</title></head></html>",
         u"<meta charset=\"windows-1252\"><html><head><title>T</title></head></html>"},
        {u"<!DOCTYPE html>\r\n<html></html>",
         u"<!DOCTYPE html><meta charset=\"windows-1252\">\r\n<html></html>"},
        {u"\r\n <!doctype HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"><p>x",
         u"\r\n <!doctype HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"><meta charset=\"windows-1252\"><p>x"},
        {u"<!DOCTYPE html", u"<!DOCTYPE html<meta charset=\"windows-1252\">"},
        {u"<p>a</p><!DOCTYPE html>", u"<meta charset=\"windows-1252\"><p>a</p><!DOCTYPE html>"},
        {u"", u"<meta charset=\"windows-1252\">"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(html::withCodingDeclared(QString::fromUtf16(c.page)), QString::fromUtf16(c.written));
}

TEST(HtmlPage, ALinkAtThePagesPlaceIsReplacedNotWrittenThrough) {
    const struct {
        const char* description;
        const char* target;  // the link's target, below the outside folder
        // Both states matter: writing through the link would overwrite an existing target, and
        // would create a missing one.
        bool targetExists;
    } cases[] = {
        {"a link to a file outside", "victim.htm", true},
        {"a link to a file that does not exist yet", "created.htm", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        // Made anew for each case, so the file created for the first cannot be found by the
        // second.
        QTemporaryDir outside;
        InstallTree tree;
        const QString target = outside.path() + u'/' + QString::fromUtf8(c.target);
        if (c.targetExists) {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("victim\r\n");
        }
        QDir(tree.root()).mkpath(u"modules/TC"_s);
        const QString page = tree.root() + u"/modules/TC/temp.htm"_s;
        // The link stands exactly where the page is to go, before the page is written.
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(page).constData()), 0);

        html::writeScratchPage(u"\\modules\\TC\\temp.htm"_s, u"<html>Genèse</html>\r\n"_s);

        // The target is as it was (or still missing); the page is a regular file of its own.
        if (c.targetExists) {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), "victim\r\n");
        }
        // In the second case this is the whole check of the target: it must still be missing.
        EXPECT_EQ(QFileInfo::exists(target), c.targetExists);
        struct stat st;
        // lstat looks at the entry itself; stat would follow a link and report a regular file even
        // if the link were still there.
        ASSERT_EQ(::lstat(QFile::encodeName(page).constData(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        // The page is compared without the coding declaration that the write puts before it.
        EXPECT_EQ(pageBody(tree.read(u"modules/TC/temp.htm"_s)), "<html>Gen\xe8se</html>\r\n");
        // Hidden and System bring in dot files and broken links, which a plain listing leaves out,
        // so a leftover of either kind would show.
        EXPECT_EQ(QDir(tree.root() + u"/modules/TC"_s).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{u"temp.htm"_s});
    }
}

}  // namespace
}  // namespace kestrin::test
