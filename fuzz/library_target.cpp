// Typed values of the library: the e-Catena chapter and the tools window's week text. The input's
// first byte chooses which, and the book or the week.
// e-Catena: the rest (up to its first LF, read as UTF-8) is the chapter typed for a book of the
// French list (or, for the last choice, typed as the book too). A New Testament book sends the
// browser window one address of the site's e-catena folder: one file name there, no query, no
// fragment, which decodes back to the book's e-Catena name in lower case, the chapter and ".html";
// any other book shows a message and sends nothing.
// The week text: the rest is School.dat; a click on a day of week N shows what follows the first
// "=" of the first line that begins with "WeekN" not followed by a digit, and leaves the text as
// it was when no line does.
#include <QStringDecoder>
#include <QUrl>

#include "common/book_tables.h"
#include "common/cp1252.h"
#include "fuzz_support.h"
#include "library/frm_browser.h"
#include "library/frm_outils.h"
#include "library/library_procedures.h"
#include "library/web_hosts.h"
#include "plain_rules.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::library {
namespace {

const char* const kTarget = "library";

// Percent-decoding as UTF-8.
QString decoded(const QString& encoded) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8(QByteArray::fromPercentEncoding(encoded.toUtf8()));
}

void checkCatena(const QuietRun& run, const QString& typedBook, const QString& chapitre, int choice) {
    const QStringList& books = frenchMasterList();
    QString livre = choice < books.size() ? books[choice] : typedBook;
    const bool newTestament = books.indexOf(livre) >= kOldTestamentBooks;
    FrmBrowser& browser = *frmBrowser;
    browser.cboAddress->setText(QString());
    RecordingWebView::addresses().clear();
    const int messages = run.quietDialogs.shown;
    QString c = chapitre;
    fcteCatena(livre, c);
    const QStringList sent = RecordingWebView::addresses();
    const QString shown = chapitre.left(40);
    if (!newTestament) {
        if (!sent.isEmpty() || run.quietDialogs.shown != messages + 1)
            fail(kTarget,
                 u"e-Catena for \"%1\", not a New Testament book: %2 addresses sent"_s.arg(livre.left(40))
                     .arg(sent.size()));
        return;
    }
    if (sent.size() != 1) {
        fail(kTarget, u"e-Catena, chapter \"%1\": %2 addresses sent"_s.arg(shown).arg(sent.size()));
        return;
    }
    const QUrl url(sent[0]);
    const QStringList steps = url.path(QUrl::FullyEncoded).split(u'/');
    if (!url.isValid() || url.scheme() != u"http" || url.host() != web_hosts::kEarlyChristianWritings ||
        url.hasQuery() || url.hasFragment() || steps.size() != 3 || steps[1] != u"e-catena")
        fail(kTarget,
             u"e-Catena, chapter \"%1\": the address %2 left its folder"_s.arg(shown, sent[0].left(120)));
    else if (decoded(steps[2]) !=
             bookCode(QString::fromUtf16(kStyleECatena), livre).toLower() + chapitre + u".html"_s)
        fail(kTarget, u"e-Catena, chapter \"%1\": the file name %2 is not the book and chapter"_s.arg(
                          shown, steps[2].left(80)));
}

void checkWeek(const ScratchInstall& install, const QByteArray& file, int week) {
    if (!install.write(u"/modules/TJ/School.dat"_s, file)) return;
    FrmOutils& w = *frmOutils;
    const QString before = u"(la semaine d'avant)"_s;
    w.txtResultat->setText(before);
    // 2020 has 53 weeks, and its 1 January falls in its week 1.
    w.Calendrier->setSelectedDate(QDate(2020, 1, 1).addDays(7 * (week - 1)));
    w.Calendrier_Click();
    const QByteArray prefix = "Week" + QByteArray::number(week);
    QString expected = before;
    for (const QByteArray& line : plainLines(file)) {
        if (!line.startsWith(prefix) ||
            (line.size() > prefix.size() && std::isdigit(uchar(line[prefix.size()]))))
            continue;
        const qsizetype eq = line.indexOf('=');
        expected = eq < 0 ? QString() : cp1252::decode(line.mid(eq + 1));
        break;
    }
    if (w.txtResultat->Text() != expected)
        fail(kTarget, u"week %1 shows \"%2\", School.dat gives \"%3\""_s.arg(week).arg(
                          w.txtResultat->Text().left(40), expected.left(40)));
}

}  // namespace

int fuzzOne(const uint8_t* data, size_t size) {
    static ScratchInstall install({u"/modules/TC"_s});
    if (size < 1 || !install.isValid()) return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QuietRun run(install.path());
    RecordedWebViews views;
    if (data[0] & 1) {
        checkWeek(install, rest, 1 + (data[0] >> 1) % 53);
    } else {
        const QString value = QString::fromUtf8(firstLineAndRest(rest).first);
        checkCatena(run, value, value, (data[0] >> 1) % (frenchMasterList().size() + 1));
    }
    return 0;
}

}  // namespace kestrin::fuzz::library
