/*
 * Builds the French and English parallel pages, which set one verse in many versions under each
 * other. A page has no text source of its own: it drives the main window, loading a version there
 * and reading the passage box back. That box is shared by every step, so each text must be taken
 * before the next load. The run procedure wraps a page builder with the caption, the book and the
 * display, and the version tables fix the order of the lines.
 */
#include "app/frm_bible.h"
#include "common/html_page.h"
#include "common/vbstring.h"
#include "concordance/frm_concord.h"
#include "concordance/parallel_version_pages.h"
#include "concordance/shown_page.h"
#include "readers/chapter_structured.h"

using namespace Qt::StringLiterals;

namespace kestrin {

namespace parallel_page {

// Needed on a page that holds tmnLink's link, whose address calls LookUp; the English page has no
// such link and goes without.
QString lookUpScriptElement() {
    return u"<script language='javascript' type='text/javascript' src='scriptureLookUp.js'></script>"_s;
}

QString linkStyleBlock() {
    return u"<STYLE><!--a:link {color='black'; text-decoration: none}a:visited {color='black'; "
           u"text-decoration: none}a:hover {color='red'; text-decoration: none}--></STYLE>"_s;
}

// The reference stands in a quoted script string inside the href, hence the escaping by
// html::scriptString.
QString tmnLink(const QString& reference) {
    return u"<a title='La Traduction du Monde Nouveau' href=\"javascript:LookUp('"_s +
           html::scriptString(reference) + u"');\" target = '_self'>TMN</a>"_s;
}

// The waiting caption stays until the page is shown, then gives way to the passage, for instance "
// Jean 3:16".
void run(const std::function<QString(const QString&, const QString&, const QString&)>& build) {
    FrmConcord& w = *frmConcord;
    w.setCaption(QString::fromUtf16(kWaitingCaption));
    // The main window's own load of the passage may have moved its book box (a gospels-only
    // version refusing another book puts a gospel there): every version reads this book.
    frmBible->cbolivre->setText(w.cbolivre->Text());
    const QString page = build(w.cbolivre->Text(), w.txtChapitre->Text(), w.txtVerset->Text());
    showPage(w.ctlResultat, page);
    w.setCaption(u"   "_s + w.cbolivre->Text() + u' ' + w.txtChapitre->Text() + u':' + w.txtVerset->Text());
}

// Sets the version box alone: the passage is whatever the main window holds, so the book must be
// in place beforehand. The result is already escaped for the page.
QString verseOf(const QString& version) {
    FrmBible& bible = *frmBible;
    bible.cboversion->setText(version);
    bible.btnGo_Click();
    return html::text(bible.txtPassage->Text());
}

}  // namespace parallel_page

namespace {

// A version of a parallel page: the name the main window loads and the label of its line.
struct PageVersion {
    const char16_t* version;
    const char16_t* label;
    // Replaces the label too, so it has to carry its own; with nullptr an empty verse leaves the
    // label alone on its line.
    const char16_t* whenEmpty;  // the whole line when the version has no text for the verse
};

// The French versions after LSG and Fillion, in page order.
const PageVersion kFrench[] = {
    {u"Darby", u"[Darby] ", nullptr},
    {u"TOB", u"[TOB] ", nullptr},
    {u"JER", u"[JER] ", nullptr},
    {u"NBS", u"[NBS] ", nullptr},
    {u"Ostervald", u"[Ostervald] ", nullptr},
    {u"Crampon", u"[Crampon] ", nullptr},
    {u"Martin", u"[Martin] ", nullptr},
    {u"BFC", u"[BFC] ", nullptr},
    {u"NEG+", u"[NEG] ", nullptr},
    {u"Chouraqui", u"[Chouraqui] ", nullptr},
};
const PageVersion kTresmontant = {u"Tresmontant", u"[Tresmontant] ", nullptr};
// Compared exactly with the book name, so case and spelling must match; the names differ, so at
// most one Tresmontant line is added.
const char16_t* const kGospels[] = {u"Jean", u"Matthieu", u"Marc", u"Luc"};

// The English versions after NET, in page order.
const PageVersion kEnglish[] = {
    {u"DIAGLOTT", u"[Diaglott] ", u"[Diaglott] Nouveau Testament uniquement"},
    {u"ASV", u"[ASV] ", nullptr},
    {u"KJV", u"[KJV] ", nullptr},
    {u"YLT", u"[YLT] ", nullptr},
    {u"WEB", u"[WEB] ", nullptr},
    {u"JPS", u"[JPS] ", u"[JPS] <i>Ancien Testament uniquement.</i>"},
    {u"BBE", u"[BBE] ", nullptr},
    {u"DR", u"[DR] ", nullptr},
    {u"WBST", u"[WBST] ", nullptr},
};

QString firstLabel(const QString& label) {
    return u"<font face = 'Arial' size='2'>"_s + label + u"</font>"_s;
}

QString versionLine(const PageVersion& v) {
    const QString verse = parallel_page::verseOf(QString::fromUtf16(v.version));
    if (verse.isEmpty() && v.whenEmpty) return u"<br>"_s + QString::fromUtf16(v.whenEmpty);
    return u"<br>"_s + QString::fromUtf16(v.label) + verse;
}

QString frenchPage(const QString& livre, const QString& chapitre, const QString& verset) {
    using namespace parallel_page;
    QString page = lookUpScriptElement() + linkStyleBlock() + QString::fromUtf16(kBodyFont);
    page += verseOf(u"LSG"_s);
    // The label goes in front of the script, style and body font, so it keeps its own Arial font
    // while the verse follows in the body font.
    page = firstLabel(u"[LSG] "_s) + page;

    FrmBible& bible = *frmBible;
    // Emptied first so that the LSG text still in the box cannot appear under Fillion's label.
    bible.txtPassage->setText(QString());
    // The reader works on copies, which leaves the values used below for the gospel test and the
    // link untouched.
    QString l = livre, c = chapitre, v = verset;
    fctLireFillion(l, c, v);
    page += u"<br>[Fillion] "_s + html::text(bible.txtPassage->Text());

    for (const PageVersion& version : kFrench) page += versionLine(version);
    for (const char16_t* gospel : kGospels)
        if (livre == QStringView(gospel)) page += versionLine(kTresmontant);

    page += u"<hr><br><b>D'autres en ligne : </b>"_s;
    // Jean, 3 and 16 give "jean 3:16".
    page += tmnLink(vb::LCase(livre) + u' ' + chapitre + u':' + verset);
    return page + u"</font>"_s;
}

// The passage arguments go unused, since every text here comes through the main window.
QString englishPage(const QString&, const QString&, const QString&) {
    using namespace parallel_page;
    QString page = linkStyleBlock() + QString::fromUtf16(kBodyFont);
    page += verseOf(u"NET"_s);
    page = firstLabel(u"[NET] "_s) + page;
    for (const PageVersion& version : kEnglish) page += versionLine(version);
    return page + u"<hr><br><b>D'autres en ligne :</b><br></font>"_s;
}

}  // namespace

void fctConcordFr() { parallel_page::run(frenchPage); }

void fctConcordEn() { parallel_page::run(englishPage); }

}  // namespace kestrin
