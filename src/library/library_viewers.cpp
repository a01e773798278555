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
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        const bool structural = u == u'&' || u == u'#' || u == u'?' || u == u';' || u == u'/' || u == u'\\' ||
                                u < 0x20 || u == u' ' || u == 0x7F || u == 0xA0;
        if (structural)
            out += QStringLiteral("%%1").arg(int(u), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += c;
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
