#include "library/library_viewers.h"

#include "common/install_folder.h"
#include "library/frm_djvu.h"
#include "library/frm_pdf.h"

namespace kestrin {

void openPdfDocument(const QString& file, std::optional<int> page, const std::optional<QString>& title) {
    frmPDF.get();
    frmPDF->pdfmain->LoadFile(installPath(file));
    if (page) frmPDF->pdfmain->setCurrentPage(*page);
    if (title) frmPDF->setCaption(*title);
    frmPDF->Show();
}

void openDjVuDocument(const QString& file, int page) {
    frmDJVU.get();
    frmDJVU->ctldjvu->setDocumentAddress(QStringLiteral("file://") + installPath(file));
    frmDJVU->ctldjvu->setPageMode(QStringLiteral("Page"));
    frmDJVU->ctldjvu->setStartPage(QString::number(page));
    frmDJVU->Show();
}

QString webAddress(const QString& host, const QString& pathAndQuery) {
    return QStringLiteral("http://") + host + pathAndQuery;
}

QString addressValue(const QString& value) {
    // A whole value "." or ".." would be read as a path step and move the address up a folder.
    if (value == u"." || value == u"..") return QStringLiteral("%2E").repeated(value.size());
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t u = value[i].unicode();
        const bool structural = u == u'&' || u == u'#' || u == u'?' || u == u';' || u == u'/' || u == u'\\' ||
                                u == u'%' || u == u'+' || u < 0x20 || u == u' ' || u == 0x7F || u == 0xA0;
        if (!structural) {
            out += value[i];
            continue;
        }
        // Percent-encoded as UTF-8, as the address carries every other character beyond ASCII.
        for (const char b : QString(value[i]).toUtf8())
            out += QStringLiteral("%%1").arg(int(uchar(b)), 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

QString threeDigits(const QString& number) {
    QString n = number;
    if (n.size() == 1) n = QStringLiteral("00") + n;
    if (n.size() == 2) n = QStringLiteral("0") + n;
    return n;
}

}  // namespace kestrin
