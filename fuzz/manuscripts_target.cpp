// The manuscript lists and the apparatus. The input's first line is an id (and "chapter:verse" for
// the apparatus), the rest is written as the four lists and as the apparatus page of "Jean". The
// ids listed equal a plain reading of the lists; a look-up shows a record exactly when a line begins
// with its key; the apparatus entry is the one a plain reading of the page's lines gives.
#include "common/cp1252.h"
#include "common/vbstring.h"
#include "fuzz_support.h"
#include "parallel/fct_apparat.h"
#include "parallel/frm_nt_papyri.h"
#include "parallel/manuscript_lists.h"
#include "plain_rules.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::manuscripts {
namespace {

const char* const kTarget = "manuscripts";
// A text no list can hold (Windows-1252 has no byte for it): a box that still holds it was not
// written.
const QString kUnwritten = QString(QChar(0x0100));
// The apparatus page of "Jean".
const QString kApparatusPage = u"\\modules\\TC\\jean.htm"_s;

QString shortText(const QString& s) { return s.left(40); }

// The text before the first ";" of every line holding one; for the complete list, not of the
// lines that are ";" alone or hold ";;".
QStringList plainIds(const QStringList& lines, bool complete) {
    QStringList ids;
    for (const QString& l : lines) {
        if (!l.contains(u';') || (complete && (l == u";" || l.contains(u";;"_s)))) continue;
        ids << l.left(l.indexOf(u';'));
    }
    return ids;
}

bool anyLineBegins(const QStringList& lines, const QString& key) {
    return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(key); });
}

void checkLists(const QStringList& lines) {
    if (gntManuscriptIds() != plainIds(lines, false)) fail(kTarget, u"the GNT ids differ from the list"_s);
    if (allManuscriptIds() != plainIds(lines, true))
        fail(kTarget, u"the complete ids differ from the list"_s);
    // The window's choice list, in each of its list modes.
    FrmNTPapyri& w = *frmNTPapyri;
    for (const bool complete : {false, true}) {
        w.cboversion->setText(complete ? u"Liste complète"_s : u"GNT mss"_s);
        w.cboversion_LostFocus();
        QStringList listed;
        for (int i = 0; i < w.cboChoix->ListCount(); ++i) listed << w.cboChoix->List(i);
        if (listed != plainIds(lines, complete)) fail(kTarget, u"the window lists other ids"_s);
    }
}

void checkLookUps(const QString& id, const QStringList& lines) {
    FrmNTPapyri& w = *frmNTPapyri;
    const struct {
        void (*lookUp)(const QString&);
        const char* name;
    } records[] = {{fctNtPap, "GNT"}, {fctNtTout, "complete list"}};
    for (const auto& r : records) {
        w.txtDate->setText(kUnwritten);
        runStep([&] { r.lookUp(id); });
        const bool shown = w.txtDate->Text() != kUnwritten;
        if (shown != anyLineBegins(lines, id + u';'))
            fail(kTarget,
                 u"%1 \"%2\": shown %3, a line begins with it %4"_s.arg(QLatin1String(r.name), shortText(id))
                     .arg(shown)
                     .arg(!shown));
    }
    // A papyrus: its record and the lines of its contents blocks, each up to its "Number" line.
    w.clearDetails();
    w.lblNombre->setCaption(kUnwritten);
    runStep([&] { fctPapyrus(id); });
    const bool found = anyLineBegins(lines, u"p"_s + id + u';');
    if (found != (w.lblNombre->Caption() != QString()))
        fail(kTarget, u"papyrus \"%1\": shown %2"_s.arg(shortText(id)).arg(!found));
    if (!found) return;
    const QString block = u"P"_s + id + u';';
    qsizetype contents = 0;
    bool inBlock = false;
    for (const QString& l : lines) {
        if (l.startsWith(block)) {
            inBlock = true;
        } else if (inBlock && l.startsWith(u"Number"_s)) {
            inBlock = false;
        } else if (inBlock && !QString(l).remove(u';').isEmpty()) {
            ++contents;
        }
    }
    if (w.lstContenu->ListCount() != contents || w.lblNombre->Caption() != QString::number(contents))
        fail(kTarget, u"papyrus \"%1\": %2 contents listed, the list has %3"_s.arg(shortText(id))
                          .arg(w.lstContenu->ListCount())
                          .arg(contents));
}

// The entry of a marker: from the line holding it up to the next line that holds "</b>" without
// it, line ends dropped; the last such entry wins.
std::optional<QString> plainEntry(const QStringList& lines, const QString& marker) {
    std::optional<QString> entry;
    std::optional<QString> open;
    for (const QString& l : lines) {
        const bool holds = l.contains(marker);
        if (open) {
            if (l.contains(u"</b>"_s) && !holds) {
                entry = *open;
                open.reset();
            } else {
                *open += l;
            }
        } else if (holds) {
            open = l;
        }
    }
    return open ? open : entry;
}

void checkApparatus(const QString& id, const QStringList& lines) {
    const qsizetype colon = id.indexOf(u':');
    const QString chapitre = colon < 0 ? id : id.left(colon),
                  verset = colon < 0 ? QString() : id.mid(colon + 1);
    const QString marker = apparatusMarker(chapitre, verset);
    const std::optional<QString> entry = apparatusEntry(kApparatusPage, marker);
    if (entry != plainEntry(lines, marker))
        fail(kTarget, u"apparatus entry of \"%1\": \"%2\""_s.arg(shortText(marker),
                                                                 shortText(entry.value_or(u"(none)"_s))));
    const std::optional<QString> page = apparatusPageText(u"Jean"_s, chapitre, verset);
    if (!page || (entry && *page != repairApparatusEntry(*entry) + u"\r\n"_s))
        fail(kTarget, u"the apparatus page of \"%1\" is not its entry"_s.arg(shortText(marker)));
}

}  // namespace

int fuzzOne(const uint8_t* data, size_t size) {
    static ScratchInstall install({u"/tools"_s});
    if (!install.isValid()) return 0;
    const auto [idBytes, file] =
        firstLineAndRest(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (const QString& list : {kGntManuscripts, kAllManuscripts, kPapyri, kPapyriContents, kApparatusPage})
        if (!install.write(QString(list).replace(u'\\', u'/'), file)) return 0;
    QuietRun run(install.path());
    QStringList lines;
    for (const QByteArray& l : plainLines(file)) lines << cp1252::decode(l);
    const QString id = cp1252::decode(idBytes);
    checkLists(lines);
    checkLookUps(id, lines);
    checkApparatus(id, lines);
    return 0;
}

}  // namespace kestrin::fuzz::manuscripts
