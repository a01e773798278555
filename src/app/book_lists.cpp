// The book lists of the book box: rebuilt from the version name each time the box gets the focus.
#include <vector>

#include "app/frm_bible.h"
#include "common/book_tables.h"
#include "common/work_titles.h"

namespace kestrin {
namespace {

// An entry of a fixed list; with `upTo` it stands for the entries "text 1" to "text upTo".
struct Entry {
    const char16_t* text;
    // Zero means the text stands alone, without a number. A negative value would give no entry at
    // all, because the counting loop in expand() starts at 1 and would not run.
    int upTo = 0;
};

// Flattens the entries in the order given, which becomes the order of the book box. A numbered
// entry {u"X", 3} yields "X 1", "X 2" and "X 3"; a plain entry {u"Ruth"} yields just "Ruth".
QStringList expand(std::initializer_list<Entry> entries) {
    QStringList out;
    for (const Entry& e : entries) {
        if (e.upTo == 0) {
            out << QString::fromUtf16(e.text);
            continue;
        }
        for (int i = 1; i <= e.upTo; ++i) out << QString::fromUtf16(e.text) + u' ' + QString::number(i);
    }
    return out;
}

const QStringList& masterList() { return frenchMasterList(); }

// newTestamentList() starts at the index where this slice ends, so the two meet without gap or
// overlap. fctVerseKestrinFr() looks for New Testament books from that index too, so the order of
// the master list and kOldTestamentBooks must change together.
const QStringList& oldTestamentList() {
    // Built at the first call and kept for the run, so the reference handed out stays valid and
    // later focus changes rebuild nothing.
    static const QStringList l = frenchMasterList().mid(0, kOldTestamentBooks);
    return l;
}

const QStringList& newTestamentList() {
    static const QStringList l = frenchMasterList().mid(kOldTestamentBooks);
    return l;
}

// The spellings belong to this list: "Micah" and "Ezéchiel" here are "Michée" and "Ezékiel" in
// deuterocanonicalList(). Code that compares the text of the book box has to allow for the version
// it came from.
const QStringList& septuagintList() {
    static const QStringList l = expand({
        {u"Genèse"},
        {u"Exode"},
        {u"Lévitique"},
        {u"Nombres"},
        {u"Deutéronome"},
        {u"Josué"},
        {u"Juges"},
        {u"Ruth"},
        {u"1 Samuel"},
        {u"2 Samuel"},
        {u"1 Rois"},
        {u"2 Rois"},
        {u"1 Chroniques"},
        {u"2 Chroniques"},
        {u"Esdras"},
        {u"Néhémie"},
        {u"Esther"},
        {u"Judith"},
        {u"Tobie"},
        {u"1 Maccabées"},
        {u"2 Maccabées"},
        {u"3 Maccabées"},
        {u"4 Maccabées"},
        {u"Psaumes"},
        {u"Odes"},
        {u"Proverbes"},
        {u"Ecclésiaste"},
        {u"Cantique des cantiques"},
        {u"Job"},
        {u"Sagesse"},
        {u"Siracide"},
        {u"Psaume de Salomon"},
        {u"Osée"},
        {u"Amos"},
        {u"Micah"},
        {u"Joël"},
        {u"Abdias"},
        {u"Jonas"},
        {u"Nahum"},
        {u"Habbacuc"},
        {u"Sophonie"},
        {u"Aggée"},
        {u"Zacharie"},
        {u"Malachie"},
        {u"Isaïe"},
        {u"Jérémie"},
        {u"Baruch"},
        {u"Lamentations"},
        {u"Epître de Jérémie"},
        {u"Ezéchiel"},
        {u"Susanna"},
        {u"Daniel"},
        {u"Bel et Draco"},
    });
    return l;
}

const QStringList& homerList() {
    static const QStringList l = workList(WorkCorpus::Homer);
    return l;
}

const QStringList& gospelsList() {
    static const QStringList l = expand({{u"Jean"}, {u"Matthieu"}, {u"Marc"}, {u"Luc"}});
    return l;
}

// The group table writes its default book as a literal of its own, not as an element of this list,
// so a title changed in the work table has to be changed there too. The same holds for the two
// lists of Fathers below.
const QStringList& josephusList() {
    static const QStringList l = workList(WorkCorpus::Josephus);
    return l;
}

const QStringList& apostolicFathersList() {
    static const QStringList l = workList(WorkCorpus::ApostolicFathers);
    return l;
}

const QStringList& anteNiceneFathersList() {
    static const QStringList l = workList(WorkCorpus::AnteNiceneFathers);
    return l;
}

// Forty-five names written out here, then the New Testament slice of the master list. The nested
// call builds that slice if nothing has asked for it yet, so the order in which versions are
// chosen does not matter.
const QStringList& deuterocanonicalList() {
    static const QStringList l =
        expand({
            {u"Genèse"},      {u"Exode"},   {u"Lévitique"},    {u"Nombres"},      {u"Deutéronome"},
            {u"Josué"},       {u"Juges"},   {u"Ruth"},         {u"1 Samuel"},     {u"2 Samuel"},
            {u"1 Rois"},      {u"2 Rois"},  {u"1 Chroniques"}, {u"2 Chroniques"}, {u"Esdras"},
            {u"Néhémie"},     {u"Esther"},  {u"Judith"},       {u"Tobie"},        {u"1 Maccabées"},
            {u"2 Maccabées"}, {u"Psaumes"}, {u"Proverbes"},    {u"Ecclésiaste"},  {u"Cantique des cantiques"},
            {u"Job"},         {u"Sagesse"}, {u"Osée"},         {u"Amos"},         {u"Michée"},
            {u"Joël"},        {u"Abdias"},  {u"Jonas"},        {u"Nahum"},        {u"Habbacuc"},
            {u"Sophonie"},    {u"Aggée"},   {u"Zacharie"},     {u"Malachie"},     {u"Isaïe"},
            {u"Jérémie"},     {u"Baruch"},  {u"Lamentations"}, {u"Ezékiel"},      {u"Daniel"},
        }) +
        newTestamentList();
    return l;
}

const QStringList& annotatedNewTestamentList() {
    static const QStringList l =
        expand({{u"Tite"}, {u"Philémon"}, {u"Jacques"}, {u"1 Jean"}, {u"2 Jean"}, {u"3 Jean"}, {u"Jude"}});
    return l;
}

const QStringList& englishNewTestamentList() {
    static const QStringList l = expand({
        {u"Matthew"},
        {u"Mark"},
        {u"Luke"},
        {u"John"},
        {u"Acts"},
        {u"Romans"},
        {u"1 Corinthians"},
        {u"2 Corinthians"},
        {u"Galatians"},
        {u"Ephesians"},
        {u"Philippians"},
        {u"Colossians"},
        {u"1 Thessalonians"},
        {u"2 Thessalonians"},
        {u"1 Timothy"},
        {u"2 Timothy"},
        {u"Titus"},
        {u"Philemon"},
        {u"Hebrews"},
        {u"James"},
        {u"1 Peter"},
        {u"2 Peter"},
        {u"1 John"},
        {u"2 John"},
        {u"3 John"},
        {u"Jude"},
        {u"Revelation"},
    });
    return l;
}

// A book-list group: the version names that select it, its list, its default book (empty for
// none), whether it hides the voice-output picture and whether it turns on right-to-left reading
// order in the passage box.
struct BookListGroup {
    // Whole names, compared with case: "LSG" and "LSG+" are separate entries in separate groups.
    std::vector<const char16_t*> versions;
    // A function rather than a list, so that a list is built when its group is first used and not
    // along with the table.
    const QStringList& (*list)();
    const char16_t* defaultBook;
    bool hidesVoicePicture;
    bool rightToLeft;
};

// Tested from the top; the first group that holds the version name is taken.
const std::vector<BookListGroup>& bookListGroups() {
    // clang-format off
    static const std::vector<BookListGroup> groups = {
        {{u"LXX", u"BHS/LXX"}, septuagintList, u"", true, false},
        {{u"Homère"}, homerList, u"", false, false},
        {{u"Tresmontant"}, gospelsList, u"Jean", false, false},
        {{u"Flavius Josèphe", u"Flavius Josèphe - En", u"Flavius Josèphe - Fr"}, josephusList,
         u"Antiquités judaïques", false, false},
        {{u"APF-G", u"APF-F", u"APF-E", u"Lightfoot"}, apostolicFathersList, u"1ère de Clément", false, false},
        {{u"ANF"}, anteNiceneFathersList, u"Justin - Apologie", false, false},
        {{u"Fillion"}, deuterocanonicalList, u"", true, false},
        {{u"ASV", u"KJV", u"YLT", u"WEB", u"BBE", u"JPS", u"DR", u"WBST", u"NEG+", u"LSG+", u"LSG & Strong",
          u"Chouraqui", u"TMN", u"NET"},
         masterList, u"", true, false},
        {{u"BHS", u"TM", u"WHM", u"BHS+"}, oldTestamentList, u"", true, true},
        {{u"NT Annoté"}, annotatedNewTestamentList, u"", true, false},
        {{u"NA27", u"WH+", u"SG", u"Tischendorf+", u"DIAGLOTT"}, newTestamentList, u"Matthieu", true, false},
        {{u"The Emphatic Diaglott"}, englishNewTestamentList, u"", true, false},
        {{u"NA26+", u"Stephanus", u"Scrivener"}, newTestamentList, u"Matthieu", true, false},
        {{u"W/H & Strong"}, newTestamentList, u"Matthieu", true, false},
        {{u"Vulgate"}, masterList, u"", true, false},
        {{u"LSG", u"NBS", u"TOB", u"JER", u"Darby", u"BFC", u"Martin", u"Ostervald", u"Crampon"}, masterList,
         u"", true, false},
    };
    // clang-format on
    return groups;
}

// Returns a pointer into the static table, valid for the rest of the run and not owned by the
// caller, or null when no group holds the name. The text "Version", which the constructor writes
// in the box, is such a name.
const BookListGroup* groupOf(const QString& version) {
    for (const BookListGroup& g : bookListGroups())
        for (const char16_t* v : g.versions)
            if (version == QString::fromUtf16(v)) return &g;
    return nullptr;
}

}  // namespace

// Runs at each focus, not just after a change of version, so the book in the box is replaced every
// time: coming back under "NA27" gives "Matthieu" again, and under "BHS", whose default is empty,
// a blank. The two flags work in one direction: a group without them leaves the reading order and
// the picture as it finds them.
void FrmBible::cboLivre_GotFocus() {
    const BookListGroup* g = groupOf(cboversion->Text());
    if (!g) return;  // a version name in no group leaves everything as it was
    if (g->rightToLeft) {
        txtPassage->setRightToLeft(true);
        sortievocale->hide();
    }
    // Without this the names would pile up behind those of the previous focus.
    cbolivre->Clear();
    for (const QString& book : g->list()) cbolivre->AddItem(book);
    // Appending to the list leaves the edit text alone: only a default book is written there.
    cbolivre->setText(QString::fromUtf16(g->defaultBook));
    if (g->hidesVoicePicture) sortievocale->hide();
}

}  // namespace kestrin
