// The layering of src/, read from the #include lines of its files: platform reaches only common;
// common reaches nothing above it; outside app/ (and main.cpp) a file includes from app/ only the
// main window, app/frm_bible.h, which the windows read and drive (the one deliberate exception),
// and app/menu_commands.h from its subsystem's own commands file; a reader reaches the main window
// only through reader_core.cpp. Each include is followed to the file it reaches, as the compiler
// finds it, whatever its spelling.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <filesystem>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The src/ folder of the tree this test was built from, beside its sample install folder.
QString sourceRoot() { return QDir(QStringLiteral(KESTRIN_SAMPLE_DIR "/../src")).absolutePath(); }

struct Include {
    QString file;     // relative to src/, as "readers/fct_lire_bhs.cpp"
    QString written;  // between the quotes or the angle brackets, as "app/frm_bible.h"
    bool quoted;      // "...": looked for beside the including file first
    int line;
};

// The include of one #include line, or none.
std::optional<Include> includeOf(const QString& file, const QString& text, int line) {
    static const QRegularExpression include(
        QStringLiteral(R"re(^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>))re"));
    const QRegularExpressionMatch m = include.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const bool quoted = m.capturedLength(1) > 0;
    return Include{file, m.captured(quoted ? 1 : 2), quoted, line};
}

// Every #include of every source file below `root`.
std::vector<Include> includesBelow(const QString& root) {
    std::vector<Include> out;
    QDirIterator it(root, {u"*.cpp"_s, u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString file = QDir(root).relativeFilePath(path);
        int n = 0;
        while (!f.atEnd())
            if (const auto i = includeOf(file, QString::fromUtf8(f.readLine()), ++n)) out.push_back(*i);
    }
    return out;
}

// The file an include reaches below `root` (src/), as the compiler finds it: a quoted name first
// beside the including file, then any name in src/, the sources' include folder; the path is opened
// as written, so "x/../" needs a folder x. Relative to src/, with "." and ".." and links resolved;
// empty when nothing in src/ is reached (a Qt or a standard header).
QString reached(const QString& root, const Include& i) {
    QStringList candidates;
    if (i.quoted) candidates << QFileInfo(root + u'/' + i.file).path() + u'/' + i.written;
    candidates << root + u'/' + i.written;
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    for (const QString& path : candidates) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(std::filesystem::path(QFile::encodeName(path).toStdString()),
                                              error))
            continue;
        const QString target = QDir(canonicalRoot).relativeFilePath(QFileInfo(path).canonicalFilePath());
        return target.startsWith(u"../"_s) ? QString() : target;
    }
    return {};
}

QString folderOf(const QString& path) { return path.section(u'/', 0, 0); }

// Why including `target` (relative to src/) from `file` breaks the layering, or an empty text when
// it does not.
QString violation(const QString& file, const QString& target) {
    const QString from = folderOf(file);
    const QString to = target.contains(u'/') ? folderOf(target) : QString();
    if (from == u"platform" && to != u"platform" && to != u"common") return u"platform reaches "_s + to;
    if (from == u"common" && to != u"common") return u"common reaches "_s + to;
    if (from == u"app" || file == u"main.cpp" || to != u"app") return {};
    if (from == u"readers" && file != u"readers/reader_core.cpp")
        return u"a reader reaches app outside reader_core.cpp"_s;
    // The main window: the other subsystems' windows read and drive its boxes.
    if (target == u"app/frm_bible.h") return {};
    if (target == u"app/menu_commands.h") {
        if (file == from + u'/' + from + u"_commands.cpp"_s) return {};
        return u"the registry of menu commands reached outside the subsystem's commands file"_s;
    }
    return u"app/ reached beyond the main window"_s;
}

}  // namespace

TEST(Layering, TheRulesCatchEachKindOfViolation) {
    const struct {
        const char* file;
        const char* target;
        bool allowed;
    } cases[] = {
        {"platform/form.cpp", "common/file_error.h", true},
        {"platform/form.cpp", "platform/controls.h", true},
        {"platform/form.cpp", "readers/reader_core.h", false},
        {"platform/form.cpp", "app/frm_bible.h", false},
        {"common/text_file.cpp", "common/cp1252.h", true},
        {"common/text_file.cpp", "platform/services.h", false},
        {"common/book_tables.cpp", "readers/readers.h", false},
        {"common/word_cleaning.cpp", "app/frm_bible.h", false},
        {"readers/reader_core.cpp", "app/frm_bible.h", true},
        {"readers/reader_core.cpp", "app/load_passage.h", false},
        {"readers/fct_diaglott.cpp", "app/frm_bible.h", false},
        {"readers/fct_diaglott.cpp", "platform/services.h", true},
        {"library/library_commands.cpp", "app/menu_commands.h", true},
        {"library/library_commands.cpp", "app/frm_bible.h", true},
        {"library/library_commands.cpp", "app/main_menu.h", false},
        {"library/library_commands.h", "app/menu_commands.h", false},
        {"library/library_audio.cpp", "app/frm_bible.h", true},
        {"library/library_audio.cpp", "app/menu_commands.h", false},
        {"library/search_commands.cpp", "app/menu_commands.h", false},
        {"search/frm_recherche.cpp", "app/frm_bible.h", true},
        {"search/frm_recherche.cpp", "app/load_passage.h", false},
        {"parallel/frm_interlineaire.cpp", "app/word_double_click.h", false},
        {"concordance/frm_concord.h", "app/frm_bible.h", true},
        {"concordance/frm_concord.cpp", "library/frm_browser.h", true},
        {"app/frm_bible.cpp", "library/frm_browser.h", true},
        {"app/context_menus.cpp", "app/main_menu.h", true},
        {"main.cpp", "app/start_up.h", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(violation(QString::fromLatin1(c.file), QString::fromLatin1(c.target)).isEmpty(), c.allowed)
            << c.file << " -> " << c.target;
}

// Each spelling of an include reaches the file the compiler opens, and the rules judge that file:
// a small tree of sources, one row per spelling.
TEST(Layering, EachIncludeIsJudgedByTheFileItReaches) {
    QTemporaryDir tree;
    ASSERT_TRUE(tree.isValid());
    const QString root = tree.path() + u"/src"_s;
    for (const QString& file : {u"app/frm_bible.h"_s, u"app/load_passage.h"_s, u"search/frm_recherche.cpp"_s,
                                u"search/app/load_passage.h"_s, u"common/cp1252.h"_s, u"main.cpp"_s}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(root + u'/' + file).path()));
        QFile f(root + u'/' + file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const struct {
        const char* file;
        const char* line;
        const char* reaches;  // empty: nothing below src/
        bool allowed;
    } rows[] = {
        {"search/frm_recherche.cpp", "#include \"app/frm_bible.h\"", "app/frm_bible.h", true},
        {"search/frm_recherche.cpp", "#include <app/frm_bible.h>", "app/frm_bible.h", true},
        {"search/frm_recherche.cpp", "  #  include <app/load_passage.h>", "app/load_passage.h", false},
        {"search/frm_recherche.cpp", "#include \"../app/load_passage.h\"", "app/load_passage.h", false},
        {"search/frm_recherche.cpp", "#include \"./app/frm_bible.h\"", "app/frm_bible.h", true},
        {"main.cpp", "#include \"./app/load_passage.h\"", "app/load_passage.h", true},
        {"common/cp1252.h", "#include \"./app/frm_bible.h\"", "app/frm_bible.h", false},
        {"search/frm_recherche.cpp", "#include \"search/../app/load_passage.h\"", "app/load_passage.h",
         false},
        {"common/cp1252.h", "#include \"common/../app/frm_bible.h\"", "app/frm_bible.h", false},
        // Beside the including file first: search/app/ is not app/.
        {"search/frm_recherche.cpp", "#include \"app/load_passage.h\"", "search/app/load_passage.h", true},
        {"search/frm_recherche.cpp", "#include <search/app/load_passage.h>", "search/app/load_passage.h",
         true},
        // An angle include is never looked for beside the file; ".." out of src/ reaches nothing here.
        {"search/frm_recherche.cpp", "#include <../app/load_passage.h>", "", true},
        {"search/frm_recherche.cpp", "#include <QString>", "", true},
        {"search/frm_recherche.cpp", "#include \"frm_bible.h\"", "", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.file) + ": " + row.line);
        const std::optional<Include> i =
            includeOf(QString::fromLatin1(row.file), QString::fromLatin1(row.line), 1);
        ASSERT_TRUE(i);
        const QString target = reached(root, *i);
        EXPECT_EQ(target, QString::fromLatin1(row.reaches));
        EXPECT_EQ(target.isEmpty() || violation(i->file, target).isEmpty(), row.allowed);
    }
}

TEST(Layering, NoIncludeOfTheSourceTreeBreaksTheLayering) {
    const QString root = sourceRoot();
    const std::vector<Include> includes = includesBelow(root);
    int reachedInTree = 0;
    for (const Include& i : includes) {
        const QString target = reached(root, i);
        if (target.isEmpty()) continue;
        ++reachedInTree;
        const QString why = violation(i.file, target);
        EXPECT_TRUE(why.isEmpty()) << i.file.toStdString() << ":" << i.line << " includes "
                                   << i.written.toStdString() << " (" << target.toStdString()
                                   << "): " << why.toStdString();
    }
    // The tree was found and read: its files include one another hundreds of times.
    EXPECT_GT(reachedInTree, 100) << root.toStdString();
}
