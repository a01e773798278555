// The layering of src/, read from the #include lines of its files: platform reaches only common;
// common reaches nothing above it; outside app/ (and main.cpp) a file includes from app/ only the
// main window, app/frm_bible.h, which the windows read and drive (the one deliberate exception),
// and app/menu_commands.h from its subsystem's own commands file; a reader reaches the main window
// only through reader_core.cpp.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// The src/ folder of the tree this test was built from, beside its sample install folder.
QString sourceRoot() { return QDir(QStringLiteral(KESTRIN_SAMPLE_DIR "/../src")).absolutePath(); }

struct Include {
    QString file;    // relative to src/, as "readers/fct_lire_bhs.cpp"
    QString target;  // as written between the quotes, as "app/frm_bible.h"
    int line;
};

// Every quoted #include of every source file below `root`.
std::vector<Include> includesBelow(const QString& root) {
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"));
    std::vector<Include> out;
    QDirIterator it(root, {u"*.cpp"_s, u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString file = QDir(root).relativeFilePath(path);
        int n = 0;
        while (!f.atEnd()) {
            ++n;
            const QRegularExpressionMatch m = include.match(QString::fromUtf8(f.readLine()));
            if (m.hasMatch()) out.push_back({file, m.captured(1), n});
        }
    }
    return out;
}

QString folderOf(const QString& path) { return path.section(u'/', 0, 0); }

// Why an include breaks the layering, or an empty text when it does not.
QString violation(const Include& i) {
    const QString from = folderOf(i.file);
    const QString to = i.target.contains(u'/') ? folderOf(i.target) : from;
    if (from == u"platform" && to != u"platform" && to != u"common") return u"platform reaches "_s + to;
    if (from == u"common" && to != u"common") return u"common reaches "_s + to;
    if (from == u"app" || i.file == u"main.cpp" || to != u"app") return {};
    if (from == u"readers" && i.file != u"readers/reader_core.cpp")
        return u"a reader reaches app outside reader_core.cpp"_s;
    // The main window: the other subsystems' windows read and drive its boxes.
    if (i.target == u"app/frm_bible.h") return {};
    if (i.target == u"app/menu_commands.h") {
        if (i.file == from + u'/' + from + u"_commands.cpp"_s) return {};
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
        EXPECT_EQ(violation({QString::fromLatin1(c.file), QString::fromLatin1(c.target), 1}).isEmpty(),
                  c.allowed)
            << c.file << " -> " << c.target;
}

TEST(Layering, NoIncludeOfTheSourceTreeBreaksTheLayering) {
    const std::vector<Include> includes = includesBelow(sourceRoot());
    // The tree was found and read: its main window includes its platform layer.
    ASSERT_GT(includes.size(), 100u) << sourceRoot().toStdString();
    for (const Include& i : includes) {
        const QString why = violation(i);
        EXPECT_TRUE(why.isEmpty()) << i.file.toStdString() << ":" << i.line << " includes "
                                   << i.target.toStdString() << ": " << why.toStdString();
    }
}
