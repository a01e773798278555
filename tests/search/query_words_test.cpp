// The words of a query, as the search button takes them for every member: a blank typed first, last
// or twice adds no word, so such a query finds what its words alone find, with their count in the
// label; a query left with no word (blanks, or where words are found only whole, only bytes that
// bound words in the text's coding) searches nothing, as an empty box.
#include "search_test_support.h"

using namespace Qt::StringLiterals;

namespace kestrin::test {
namespace {

enum class Kind { All, Any, Phrase };
enum class Range { Bible, OldTestament, NewTestament, Book };

class QueryWordsTest : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        tree.write(u"modules/NA27/na27.txt"_s, ansi(kGreekText.join(u"\r\n"_s) + u"\r\n"_s));
        tree.write(u"modules/bhs/tm.txt"_s, ansi(kHebrewText.join(u"\r\n"_s) + u"\r\n"_s));
    }
    // The window set as the user sets it: the version (then the box loses the focus), the kind, the
    // range and the partial box.
    void choose(const QString& version, Kind kind, Range range, const QString& book, bool partial) {
        FrmRecherche& w = window();
        w.cboversion->setText(version);
        w.cboversion_LostFocus();
        OptionButton* const kinds[] = {w.optTous, w.optUn, w.optExact};
        kinds[int(kind)]->setValue(true);
        kind == Kind::All ? w.optTous_Click() : kind == Kind::Any ? w.optUn_Click() : w.optExact_Click();
        OptionButton* const ranges[] = {w.optBible, w.optAT, w.optNT, w.optLivre};
        ranges[int(range)]->setValue(true);
        if (range == Range::Book) w.cboRange->setText(book);
        w.chkPartiel->setValue(partial);
    }
    // What a search leaves in the window.
    struct Left {
        QStringList hits, references, words;
        QString label, count, mainVersion;
        bool operator==(const Left&) const = default;
        friend void PrintTo(const Left& l, std::ostream* os) {
            *os << "label \"" << l.label.toStdString() << "\", count " << l.count.toStdString() << ", words ["
                << l.words.join(u'|').toStdString() << "], references ["
                << l.references.join(u' ').toStdString() << "], " << l.hits.size() << " hits, main window "
                << l.mainVersion.toStdString();
        }
    };
    Left search(const QString& mots) {
        FrmRecherche& w = window();
        w.txtMots->setText(mots);
        w.btnGo_Click();
        EXPECT_EQ(w.txtMots->Text(), mots);
        return {hits(),
                references(),
                wordList(),
                w.lblResultat->Caption(),
                w.lblNombreMot->Caption(),
                frmBible->cboversion->Text()};
    }
};

// For each member (each row of the dispatch), a query and what it finds; the same query with a blank
// first, with one or two blanks last and with its blanks doubled finds the same lines, with the same
// label. Words are typed where a lost word would show: "dieu" in lower case finds nothing over the New
// Testament (its second test needs the typed case), and an any-word search found every verse.
TEST_F(QueryWordsTest, BlanksFirstLastOrDoubledAddNoWordInAnyMember) {
    const struct {
        const char16_t* version;
        Kind kind;
        Range range;
        const char16_t* book;
        const char16_t* mots;
        const char16_t* label;
    } rows[] = {
        {u"LSG", Kind::All, Range::Bible, u"", u"terre dieu", u"2 mots, 2 passages trouvés."},
        {u"LSG", Kind::All, Range::OldTestament, u"", u"dieu", u"1 mot, 4 passages trouvés."},
        {u"LSG", Kind::All, Range::NewTestament, u"", u"dieu", u"1 mot, 0 passages trouvés."},
        {u"LSG", Kind::All, Range::Book, u"Genèse", u"dieu", u"1 mot, 4 passages trouvés."},
        {u"LSG", Kind::Any, Range::Bible, u"", u"dieu", u"1 mot, 8 passages trouvés."},
        {u"LSG", Kind::Any, Range::OldTestament, u"", u"lampe famine", u"2 mots, 2 passages trouvés."},
        {u"LSG", Kind::Any, Range::NewTestament, u"", u"abraham", u"1 mot, 2 passages trouvés."},
        {u"LSG", Kind::Any, Range::Book, u"Ruth", u"famine", u"1 mot, 1 passages trouvés."},
        {u"LSG", Kind::Phrase, Range::Bible, u"", u"la lumière", u"2 mots, 1 passages trouvés."},
        {u"LSG", Kind::Phrase, Range::OldTestament, u"", u"dieu", u"1 mot, 4 passages trouvés."},
        {u"LSG", Kind::Phrase, Range::NewTestament, u"", u"le mal", u"2 mots, 1 passages trouvés."},
        {u"LSG", Kind::Phrase, Range::Book, u"Jean", u"la parole", u"2 mots, 1 passages trouvés."},
        {u"NA27", Kind::All, Range::NewTestament, u"", u"vihsou/", u"1 mot, 0 passages trouvés."},
        {u"NA27", Kind::Any, Range::NewTestament, u"", u"h=n", u"1 mot, 2 passages trouvés."},
        {u"NA27", Kind::All, Range::Book, u"Jean", u"lo,goj", u"1 mot, 2 passages trouvés."},
        {u"NA27", Kind::Any, Range::Book, u"Matthieu", u"VAbraa.m", u"1 mot, 1 passages trouvés."},
        {u"NA27", Kind::Phrase, Range::NewTestament, u"", u"pro.j to.n", u"2 mots, 2 passages trouvés."},
        {u"NA27", Kind::Phrase, Range::Book, u"Jean", u"o` lo,goj", u"2 mots, 2 passages trouvés."},
        {u"TM", Kind::All, Range::OldTestament, u"", u"~yhla", u"1 mot, 2 passages trouvés."},
        {u"TM", Kind::All, Range::Book, u"Genèse", u"rwa", u"1 mot, 2 passages trouvés."},
        {u"TM", Kind::Phrase, Range::OldTestament, u"", u"TA ~ymvh", u"2 mots, 1 passages trouvés."},
        {u"TM", Kind::Phrase, Range::Book, u"Exode", u"ynb larfy", u"2 mots, 1 passages trouvés."},
    };
    for (const auto& row : rows) {
        const QString mots = QString::fromUtf16(row.mots);
        SCOPED_TRACE(QString::fromUtf16(row.version).toStdString() + " " + std::to_string(int(row.kind)) +
                     " " + std::to_string(int(row.range)) + " " + mots.toStdString());
        choose(QString::fromUtf16(row.version), row.kind, row.range, QString::fromUtf16(row.book), false);
        const Left plain = search(mots);
        EXPECT_EQ(plain.label, QString::fromUtf16(row.label));
        EXPECT_EQ(plain.words, mots.split(u' '));
        QString doubled = mots;
        doubled.replace(u' ', u"  "_s);
        for (const QString& form : {u' ' + mots, mots + u' ', mots + u"  "_s, u"  "_s + doubled + u' '}) {
            SCOPED_TRACE("[" + form.toStdString() + "]");
            EXPECT_EQ(search(form), plain);
        }
    }
}

// A query with no word searches nothing: after a search that found lines, it leaves the window as an
// empty box leaves it (no hit, no reference, no word, an empty label). A word is anything but the
// bytes that bound words in the text's coding, where words are found only whole: the French text's
// marks are no words, "~" is a letter of the Hebrew coding and "." one of the Greek and, in an exact
// phrase, of the Hebrew. With the partial box ticked, marks are searched as typed, except in an exact
// phrase, which never reads the box.
TEST_F(QueryWordsTest, AQueryWithNoWordSearchesNothing) {
    const struct {
        const char16_t* version;
        Kind kind;
        bool partial;
        const char16_t* mots;
        const char16_t* label;  // empty: nothing searched
    } rows[] = {
        {u"LSG", Kind::All, false, u"   ", u""},
        {u"LSG", Kind::Phrase, false, u" ", u""},
        {u"LSG", Kind::All, true, u"  ", u""},
        {u"LSG", Kind::Phrase, false, u"?", u""},
        {u"LSG", Kind::All, false, u". ~ -", u""},
        {u"LSG", Kind::Any, false, u"? !", u""},
        {u"LSG", Kind::Phrase, true, u"~", u""},
        {u"LSG", Kind::All, true, u"~", u"1 mot, 10 passages trouvés."},
        {u"LSG", Kind::Any, true, u" ~ ", u"1 mot, 10 passages trouvés."},
        {u"NA27", Kind::Phrase, false, u"( Å", u""},
        {u"NA27", Kind::All, false, u".", u"1 mot, 0 passages trouvés."},
        {u"TM", Kind::All, false, u"- .", u""},
        {u"TM", Kind::All, false, u"~", u"1 mot, 0 passages trouvés."},
        {u"TM", Kind::Phrase, false, u"-", u""},
        {u"TM", Kind::Phrase, false, u".", u"1 mot, 0 passages trouvés."},
    };
    const struct {
        const char16_t* version;
        Range range;
        const char16_t* word;
    } before[] = {{u"LSG", Range::Bible, u"dieu"},
                  {u"NA27", Range::NewTestament, u"h=n"},
                  {u"TM", Range::OldTestament, u"~yhla"}};
    for (const auto& row : rows) {
        const QString version = QString::fromUtf16(row.version), mots = QString::fromUtf16(row.mots);
        SCOPED_TRACE(version.toStdString() + " " + std::to_string(int(row.kind)) + " [" + mots.toStdString() +
                     "]" + (row.partial ? " partial" : ""));
        const auto& b = *std::find_if(std::begin(before), std::end(before),
                                      [&](const auto& b) { return QStringView(b.version) == version; });
        // A search that finds lines, then the query; the same search, then an empty box.
        choose(version, row.kind, b.range, {}, row.partial);
        ASSERT_FALSE(search(QString::fromUtf16(b.word)).hits.isEmpty());
        const Left left = search(mots);
        EXPECT_EQ(left.label, QString::fromUtf16(row.label));
        if (!left.label.isEmpty()) continue;
        search(QString::fromUtf16(b.word));
        EXPECT_EQ(left, search(QString()));
        EXPECT_TRUE(left.hits.isEmpty() && left.references.isEmpty() && left.words.isEmpty());
        EXPECT_EQ(left.count, u"1"_s);
    }
}

}  // namespace
}  // namespace kestrin::test
