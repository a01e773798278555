// The generated legacy-coding fonts: every byte of every table has its glyph, marks have no
// advance and lie over the letter before them, the family names resolve to these fonts in Qt
// and through the web view's fontconfig file, and the splash verse is drawn as Greek.
#include "common/legacy_fonts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRawFont>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>

#include "common/cp1252.h"
#include "support/coding_tables.h"

using namespace Qt::StringLiterals;

namespace {

struct Coding {
    const char* table;   // file stem in fonts/tables
    const char* family;  // family name the program asks for, and the generated file's name
};

const Coding kCodings[] = {
    {"bwgrkn", "Bwgrkn"}, {"bwhebb", "Bwhebb"},   {"olbheb", "OLBHEB"}, {"olbgrk", "OLBGRK"},
    {"grenet", "Grenet"}, {"spionic", "SPIonic"}, {"symbol", "Symbol"},
};

QString fontFile(const char* family) {
    return QDir(QStringLiteral(KESTRIN_FONTS_DIR)).filePath(QString::fromLatin1(family) + ".ttf");
}

QString tableFile(const char* table) {
    return QDir(QStringLiteral(KESTRIN_FONTS_SOURCE_DIR)).filePath(u"tables/%1.tsv"_s.arg(table));
}

struct Row {
    int line;
    unsigned char byte;
    QString kind;
};

std::vector<Row> readTable(const QString& path) {
    std::vector<Row> rows;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return rows;
    QTextStream in(&f);
    int line = 0;
    while (!in.atEnd()) {
        const QString text = in.readLine();
        ++line;
        if (text.isEmpty() || text.startsWith('#') || text.startsWith(u"byte\t"_s)) continue;
        const QStringList fields = text.split('\t');
        bool ok = false;
        const int byte = fields.value(0).toInt(&ok, 16);
        if (fields.size() != 4 || !ok || byte < 0 || byte > 255) {
            ADD_FAILURE() << path.toStdString() << ":" << line << ": malformed row";
            continue;
        }
        rows.push_back({line, static_cast<unsigned char>(byte), fields[2]});
    }
    return rows;
}

class LegacyFonts : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        registered_ = kestrin::registerLegacyFonts(QStringLiteral(KESTRIN_FONTS_DIR));
    }
    static bool registered_;
};
bool LegacyFonts::registered_ = false;

TEST_F(LegacyFonts, EveryTableHasItsFontAndNoOther) {
    const QStringList tables =
        QDir(QStringLiteral(KESTRIN_FONTS_SOURCE_DIR "/tables")).entryList({u"*.tsv"_s}, QDir::Files);
    QStringList known;
    for (const Coding& c : kCodings) known << QString::fromLatin1(c.table) + ".tsv";
    for (const QString& t : tables)
        EXPECT_TRUE(known.contains(t)) << "table without a font: " << t.toStdString();
    for (const Coding& c : kCodings) {
        EXPECT_TRUE(QFileInfo::exists(tableFile(c.table))) << c.table;
        EXPECT_TRUE(QFileInfo::exists(fontFile(c.family))) << c.family;
    }
}

// For every row: the font maps the byte's Windows-1252 code point to a glyph of its own; marks
// and only marks have zero advance, and a mark is drawn left of the pen, over the letter stored
// before it.
TEST_F(LegacyFonts, EveryTableRowHasItsGlyphWithZeroAdvanceExactlyForMarks) {
    for (const Coding& c : kCodings) {
        SCOPED_TRACE(c.family);
        const QRawFont font(fontFile(c.family), 64);
        ASSERT_TRUE(font.isValid());
        const std::vector<Row> rows = readTable(tableFile(c.table));
        ASSERT_FALSE(rows.empty());
        for (const Row& row : rows) {
            SCOPED_TRACE(
                u"table line %1, byte 0x%2"_s.arg(row.line).arg(row.byte, 2, 16, QChar('0')).toStdString());
            const QString ch(kestrin::cp1252::toChar(row.byte));
            const QList<quint32> glyphs = font.glyphIndexesForString(ch);
            ASSERT_EQ(glyphs.size(), 1);
            EXPECT_NE(glyphs[0], 0u) << "no glyph";
            const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
            ASSERT_EQ(advances.size(), 1);
            const bool mark = row.kind == QLatin1String("mark");
            if (mark) {
                EXPECT_EQ(advances[0].x(), 0.0);
                const QRectF box = font.boundingRect(glyphs[0]);
                EXPECT_FALSE(box.isEmpty()) << "mark without an outline";
                EXPECT_LE(box.right(), 0.5) << "mark not over the preceding letter";
            } else {
                EXPECT_GT(advances[0].x(), 0.0);
            }
            if (row.kind == QLatin1String("base") || row.kind == QLatin1String("composite"))
                EXPECT_FALSE(font.boundingRect(glyphs[0]).isEmpty()) << "spacing sign without an outline";
        }
    }
}

// The fonts take no shaping tables from their base fonts: those would reposition the marks.
TEST_F(LegacyFonts, GeneratedFontsCarryNoShapingTables) {
    for (const Coding& c : kCodings) {
        SCOPED_TRACE(c.family);
        const QRawFont font(fontFile(c.family), 12);
        ASSERT_TRUE(font.isValid());
        for (const char* tag : {"GSUB", "GPOS", "GDEF", "kern"})
            EXPECT_TRUE(font.fontTable(tag).isEmpty()) << tag;
    }
}

// After registration each family name gives the generated font, also for "Symbol", which
// systems often alias to another face.
TEST_F(LegacyFonts, FamilyNamesResolveToTheGeneratedFonts) {
    ASSERT_TRUE(registered_);
    for (const Coding& c : kCodings) {
        SCOPED_TRACE(c.family);
        QFont requested(QString::fromLatin1(c.family), 14);
        EXPECT_EQ(QFontInfo(requested).family(), QString::fromLatin1(c.family));
        const QRawFont resolved = QRawFont::fromFont(requested);
        const QRawFont generated(fontFile(c.family), 14);
        ASSERT_TRUE(resolved.isValid());
        EXPECT_EQ(resolved.fontTable("glyf"), generated.fontTable("glyf"))
            << "another font answered the family name";
    }
}

// What a coding reports as its punctuation (the signs a double-clicked word loses at its ends) is
// what its table draws as punctuation, and nothing that draws an accent, a breathing or a vowel.
TEST_F(LegacyFonts, EachCodingKnowsTheBytesItDrawsAsPunctuation) {
    const auto sorted = [](QString s) {
        std::sort(s.begin(), s.end());
        return s;
    };
    for (const Coding& c : kCodings) {
        SCOPED_TRACE(c.family);
        const auto table = kestrin::test::codingTable(QString::fromLatin1(c.family));
        ASSERT_FALSE(table.isEmpty());
        QString drawnAsPunctuation;
        for (auto row = table.cbegin(); row != table.cend(); ++row)
            if (row->kind == QLatin1String("base") && row->unicode.size() == 1 && row->unicode[0].isPunct())
                drawnAsPunctuation += row.key();
        EXPECT_EQ(sorted(kestrin::codingPunctuation(QString::fromLatin1(c.family))),
                  sorted(drawnAsPunctuation));
    }
    EXPECT_EQ(kestrin::codingPunctuation(u"Times"_s), QString());
}

TEST_F(LegacyFonts, RegistrationFailsForAFolderWithoutFonts) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_FALSE(kestrin::registerLegacyFonts(empty.path()));
}

QImage draw(const QString& text, const QFont& font) {
    QImage image(900, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, image.width(), image.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
}

// The splash window's verse, drawn in Bwgrkn, is not the Latin letters of its bytes.
TEST_F(LegacyFonts, SplashVerseIsDrawnAsGreekNotAsTheLatinFallback) {
    ASSERT_TRUE(registered_);
    const QString verse = u"pa,nta de. dokima,zete( to. kalo.n kate,cete"_s;
    QFont greek(u"Bwgrkn"_s, 20);
    QFont latin(u"DejaVu Sans"_s, 20);
    const QImage asGreek = draw(verse, greek);
    const QImage asLatin = draw(verse, latin);
    ASSERT_EQ(asGreek.size(), asLatin.size());
    int inked = 0;
    int differing = 0;
    for (int y = 0; y < asGreek.height(); ++y) {
        for (int x = 0; x < asGreek.width(); ++x) {
            if (asGreek.pixel(x, y) != qRgb(255, 255, 255)) ++inked;
            if (asGreek.pixel(x, y) != asLatin.pixel(x, y)) ++differing;
        }
    }
    EXPECT_GT(inked, 500) << "nothing drawn";
    EXPECT_GT(differing, inked / 4) << "the verse looks like its Latin bytes";
}

// The web view's fontconfig file, installed beside the fonts, makes fontconfig answer every
// legacy family name with the generated font, whatever aliases the system configuration holds,
// and fontconfig writes nothing to the user's cache folder on its account.
TEST_F(LegacyFonts, WebFontConfigResolvesTheFamiliesToTheGeneratedFonts) {
    const QString fcMatch = QStandardPaths::findExecutable(u"fc-match"_s);
    if (fcMatch.isEmpty()) GTEST_SKIP() << "fc-match is not installed";
    const QString conf = kestrin::webFontConfig(QStringLiteral(KESTRIN_FONTS_DIR));
    ASSERT_FALSE(conf.isEmpty());
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"FONTCONFIG_FILE"_s, conf);
    env.insert(u"HOME"_s, home.path());
    env.insert(u"XDG_CACHE_HOME"_s, home.path() + u"/.cache"_s);
    for (const Coding& c : kCodings) {
        SCOPED_TRACE(c.family);
        QProcess fc;
        fc.setProcessEnvironment(env);
        fc.start(fcMatch, {u"-f"_s, u"%{file}"_s, QString::fromLatin1(c.family)});
        ASSERT_TRUE(fc.waitForFinished(30000));
        EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(fc.readAllStandardOutput())).canonicalFilePath(),
                  QFileInfo(fontFile(c.family)).canonicalFilePath());
    }
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
}

// At start the program hands the web engine the configuration below the install folder's fonts;
// it writes none elsewhere, and a folder without one gets none.
TEST_F(LegacyFonts, TheProgramUsesTheConfigurationBesideTheFontsAndWritesNoCache) {
    const QString fonts = QFileInfo(QStringLiteral(KESTRIN_FONTS_DIR)).canonicalFilePath();
    const QString inUse = QFileInfo(QString::fromLocal8Bit(qgetenv("FONTCONFIG_FILE"))).canonicalFilePath();
    EXPECT_EQ(inUse, fonts + u"/fonts.conf"_s);
    QFile conf(inUse);
    ASSERT_TRUE(conf.open(QIODevice::ReadOnly));
    EXPECT_FALSE(conf.readAll().contains(fonts.toUtf8())) << "paths are relative to the file";

    // Nor does the drawing of the web view keep compiled shaders in the user's cache folder.
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DisableShaderDiskCache));

    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_EQ(kestrin::webFontConfig(empty.path()), QString());
    EXPECT_EQ(QDir(empty.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
}

}  // namespace
