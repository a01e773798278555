/*
 * Reads a font family's coding table from a tab-separated file and uses it to turn stored text
 * into the Unicode that the font shows. The table is read again on each call, and a file that
 * can't be opened gives an empty map, with which every character becomes U+FFFD.
 */
#include "support/coding_tables.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <algorithm>

#include "common/cp1252.h"

namespace kestrin::test {

QMap<QChar, CodingGlyph> codingTable(const QString& family) {
    QMap<QChar, CodingGlyph> table;
    QFile f(QDir(QStringLiteral(KESTRIN_FONTS_SOURCE_DIR "/tables")).filePath(family.toLower() + ".tsv"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return table;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(u'\t');
        bool ok = false;
        const int byte = fields.value(0).toInt(&ok, 16);
        // Skips a heading or damaged row: a row counts only with four fields and a hexadecimal
        // byte from 00 to FF first.
        if (fields.size() != 4 || !ok || byte < 0 || byte > 255) continue;
        QString unicode;
        // Drops each point's two-character prefix: "U+03B1" becomes 0x03B1.
        for (const QString& point : fields[1].split(u' ', Qt::SkipEmptyParts))
            unicode += QChar(char16_t(point.mid(2).toUInt(nullptr, 16)));
        table.insert(cp1252::toChar(uchar(byte)), {unicode, fields[2]});
    }
    return table;
}

QString drawnText(const QString& family, const QString& text, bool rightToLeft) {
    const QMap<QChar, CodingGlyph> table = codingTable(family);
    QStringList clusters;
    for (QChar c : text) {
        const auto glyph = table.constFind(c);
        const bool mark = glyph != table.cend() && glyph->kind == QLatin1String("mark");
        const QString drawn = glyph != table.cend() ? glyph->unicode : QString(QChar(0xFFFD));
        // A mark joins the cluster before it, so the reversal below moves letter and mark
        // together: a, mark, b gives b, a, mark.
        if (mark && !clusters.isEmpty())
            clusters.back() += drawn;
        else
            clusters << drawn;
    }
    if (rightToLeft) std::reverse(clusters.begin(), clusters.end());
    return clusters.join(QString()).normalized(QString::NormalizationForm_C);
}

}  // namespace kestrin::test
