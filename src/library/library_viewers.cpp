#include "library/library_viewers.h"

#include "common/install_folder.h"
#include "common/text_file.h"
#include "library/frm_djvu.h"
#include "library/frm_pdf.h"
#include "platform/services.h"

using namespace Qt::StringLiterals;

namespace kestrin {

bool bookIsInstalled(const QString& file) {
    if (fileExists(file)) return true;
    // The path is named as this system writes it: relative to the install folder, with "/".
    QString shown = file;
    shown.replace(u'\\', u'/');
    if (shown.startsWith(u'/')) shown.remove(0, 1);
    MsgBox(
        u"Ce livre n'est pas installé : le fichier "_s + shown + u" est absent du dossier d'installation."_s,
        vbOKOnly + vbExclamation);
    return false;
}

void openPdfDocument(const QString& file, std::optional<int> page, const std::optional<QString>& title) {
    if (!bookIsInstalled(file)) return;
    frmPDF.get();
    frmPDF->pdfmain->LoadFile(installPath(file));
    if (page) frmPDF->pdfmain->setCurrentPage(*page);
    if (title) frmPDF->setCaption(*title);
    frmPDF->Show();
}

void openDjVuDocument(const QString& file, int page) {
    if (!bookIsInstalled(file)) return;
    frmDJVU.get();
    frmDJVU->ctldjvu->setDocumentAddress(u"file://"_s + installPath(file));
    frmDJVU->ctldjvu->setPageMode(u"Page"_s);
    frmDJVU->ctldjvu->setStartPage(QString::number(page));
    frmDJVU->Show();
}

QString webAddress(const QString& host, const QString& pathAndQuery) {
    return u"http://"_s + host + pathAndQuery;
}

QString addressValue(const QString& value) {
    // A whole value "." or ".." would be read as a path step and move the address up a folder.
    if (value == u"." || value == u"..") return u"%2E"_s.repeated(value.size());
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t u = value[i].unicode();
        const bool structural = u == u'&' || u == u'#' || u == u'?' || u == u';' || u == u'/' || u == u'\\' ||
                                u == u'%' || u == u'+' || u < 0x20 || u == u' ' || u == 0x7F || u == 0xA0;
        // The noncharacters U+1FFFE, U+1FFFF ... U+10FFFF (a surrogate pair): Qt's URL class sends
        // them as a lone surrogate, so they are percent-encoded here.
        const bool pairedNoncharacter = value[i].isHighSurrogate() && i + 1 < value.size() &&
                                        value[i + 1].isLowSurrogate() &&
                                        (QChar::surrogateToUcs4(value[i], value[i + 1]) & 0xFFFE) == 0xFFFE;
        if (!structural && !pairedNoncharacter) {
            out += value[i];
            continue;
        }
        // Percent-encoded as UTF-8, as the address carries every other character beyond ASCII.
        const QString character = pairedNoncharacter ? value.mid(i++, 2) : QString(value[i]);
        for (const char b : character.toUtf8())
            out += u"%%1"_s.arg(int(uchar(b)), 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

QString threeDigits(const QString& number) {
    QString n = number;
    if (n.size() == 1) n = u"00"_s + n;
    if (n.size() == 2) n = u"0"_s + n;
    return n;
}

}  // namespace kestrin
