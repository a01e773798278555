#include "common/text_file.h"
#include "common/vbstring.h"
#include "common/install_folder.h"
#include "parallel/frm_rwp.h"
#include "common/book_tables.h"
#include "readers/readers_per_book.h"

namespace kestrin {
namespace {

bool endsEntry(const QString& line) { return line.contains(u'<') || line.contains(u'>'); }

}  // namespace

void fctLireRWP(QString& livre, QString& chapitre, QString& verset) {
    const QString heading = bookCode(QString::fromUtf16(kStyleRWP), livre);
    if (!heading.isEmpty()) livre = heading;
    const QString path = installPath(u"\\modules\\RWP\\RWP.txt"_qs);
    const QString headingLine = livre + u' ' + chapitre + u':' + verset + u" (rwp)"_qs;

    const QStringList lines = TextFile(path).lines();
    QString text = frmRWP->txtResultat->Text();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] != headingLine) continue;
        qsizetype next = i + 1;
        for (; next < lines.size() && !endsEntry(lines[next]); ++next)
            if (!lines[next].isEmpty()) text += u' ' + lines[next];
        // The line that ends the entry is not compared with the heading.
        i = next;
    }

    // Braced segments become paragraphs of their own; the character 0x14 is dropped.
    text = vb::Trim(text);
    text = vb::Replace(text, u"{"_qs, u"\r\n\r\n* {"_qs);
    text = vb::Replace(text, u"}"_qs, u"}\r\n"_qs);
    text = vb::Replace(text, QString(QChar(0x14)), QString());
    frmRWP->txtResultat->setText(text);
}

}  // namespace kestrin
