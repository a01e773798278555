#include "common/install_folder.h"
#include "common/text_file.h"
#include "common/vbstring.h"
#include "morphology_greek/frm_parse2.h"
#include "common/book_tables.h"
#include "readers/module_scan.h"
#include "readers/reader_core.h"
#include "readers/readers_chapters.h"

namespace kestrin {

void fctLireWTM(QString& livre, QString& chapitre, QString& verset, QString& mot) {
    const QString key = verseLineKey(bookCode(QString::fromUtf16(kStyleE3OT), livre), chapitre, verset);
    const QString path = installPath(QStringLiteral("\\modules\\BHSv\\wtm.txt"));
    // A module that cannot be opened leaves the buffer as it was; an empty one holds no verse.
    const QStringList fields = moduleFields(path, EmptyModule::HasNoLines);
    frmParse2->Text->setText(QString());

    // A verse runs from the field that begins with its key to the first field holding two
    // consecutive blanks, which ends it unread.
    QString verse;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (!fields[i].startsWith(key)) continue;
        verse += fields[i].mid(key.size());
        for (++i; i < fields.size() && !fields[i].contains(u"  "); ++i) verse += fields[i];
    }

    // One item per line: after every ")" followed by a blank, and in place of every pair of blanks.
    verse = vb::Replace(verse, QStringLiteral(") "), QStringLiteral(")\r\n"));
    verse = vb::Replace(verse, QStringLiteral("  "), QStringLiteral("\r\n"));
    frmParse2->Text->setText(verse);
    const QString scratch = installPath(QStringLiteral("\\modules\\BHSv\\corrbhs.txt"));
    writeChannel(scratch, verse);

    // The word comes back without its apostrophes and commas. The line of the scratch file that
    // holds it is of use to no caller, so it is not looked for.
    mot = vb::Replace(vb::Replace(mot, QStringLiteral("'"), QString()), QStringLiteral(","), QString());
}

}  // namespace kestrin
