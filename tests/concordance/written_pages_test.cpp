// The generated pages where a symbolic link stands at their place: the shown page and the hover
// pages replace the link with a page of their own and leave its target alone.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "concordance/frm_concord.h"
#include "concordance/hover_page.h"
#include "concordance/shown_page.h"
#include "support/recorders.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

class WrittenPages : public RecorderTest {};

TEST_F(WrittenPages, ALinkAtThePagesPlaceIsReplacedAndItsTargetKept) {
    const struct {
        const char* file;  // below modules/TC
        std::function<bool()> write;
    } cases[] = {
        {"temp.htm", [] { return showPage(frmConcord->ctlResultat, u"<p>page montrée</p>"_s); }},
        {"na27.htm", [] { return hover::writeSetPage(u"na27.htm"_s, u"<p>survol</p>"_s); }},
        {"whp.htm", [] { return hover::writeSetPage(u"whp.htm"_s, u"<p>survol</p>"_s); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QTemporaryDir outside;
        InstallTree tree;
        const QString target = outside.path() + u"/kept.htm"_s;
        {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("kept\r\n");
        }
        QDir(tree.root()).mkpath(u"modules/TC"_s);
        const QString page = tree.root() + u"/modules/TC/"_s + QString::fromUtf8(c.file);
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(page).constData()), 0);

        EXPECT_TRUE(c.write());

        QFile kept(target);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "kept\r\n");
        struct stat st;
        ASSERT_EQ(::lstat(QFile::encodeName(page).constData(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_TRUE(pageBody(tree.read(u"modules/TC/"_s + QString::fromUtf8(c.file))).startsWith("<p>"));
    }
}

}  // namespace
}  // namespace kestrin::test
