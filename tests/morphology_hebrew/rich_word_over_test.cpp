// The word under the pointer in a rich-text box.
#include "morphology_hebrew/rich_word_over.h"

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QWidget>

#include "platform/controls.h"
#include "support/test_env.h"

namespace kestrin::test {
namespace {

using namespace Qt::StringLiterals;

// Letters, digits and "_" make words; blanks, punctuation, coding signs and accented letters end them.
const QString kText = u"en arch hn o logov, kai_2 $ab créa"_s;

TEST(WordHoldingCharacter, IsTheRunOfWordCharactersAroundTheIndex) {
    const struct {
        qsizetype index;
        const char16_t* word;
    } cases[] = {
        {0, u"en"},                // the first character of the text, and of a word
        {1, u"en"},     {2, u""},  // a blank
        {3, u"arch"},   {6, u"arch"},   {8, u"hn"},  {11, u"o"},  // a word of one letter
        {13, u"logov"}, {17, u"logov"}, {18, u""},                // the comma after it
        {20, u"kai_2"}, {24, u"kai_2"},                           // "_" and digits belong to the word
        {26, u""},                                                // "$", a Hebrew coding sign
        {27, u"ab"},    {28, u"ab"},    {30, u"cr"}, {32, u""},   // "é"
        {33, u"a"},     {34, u""},      {-1, u""},                // outside the text
    };
    for (const auto& c : cases)
        EXPECT_EQ(wordHoldingCharacter(kText, c.index), QString::fromUtf16(c.word)) << c.index;
    EXPECT_EQ(wordHoldingCharacter(QString(), 0), QString());
    // A text of word characters only is one word wherever the index is.
    EXPECT_EQ(wordHoldingCharacter(u"Bereshit"_s, 0), u"Bereshit"_s);
    EXPECT_EQ(wordHoldingCharacter(u"Bereshit"_s, 7), u"Bereshit"_s);
}

class WordUnderThePointer : public WindowTest {
protected:
    QWidget parent;
    RichTextBox* box = new RichTextBox(&parent);
    void SetUp() override {
        WindowTest::SetUp();
        parent.resize(900, 200);
        box->setGeometry(0, 0, 900, 200);
        box->setFontName(u"Arial"_s);
        box->setFontSize(14.25);
        box->setText(kText);
    }
    // A point inside the character at `index`, in twips in the box's mouse coordinates.
    QPointF twipsOver(int index) const {
        box->CharFromPos(QPoint());  // a hidden box lays its text out on the first question
        QTextCursor c(box->document());
        c.setPosition(index);
        const QRect r = box->cursorRect(c);
        return QPointF((r.left() + 2) * 15.0, r.center().y() * 15.0);
    }
};

TEST_F(WordUnderThePointer, IsTheWordHoldingTheCharacterUnderThePoint) {
    const struct {
        int index;
        const char16_t* word;
    } cases[] = {
        {0, u"en"}, {1, u"en"},     {2, u""},  {13, u"logov"}, {17, u"logov"},
        {18, u""},  {20, u"kai_2"}, {26, u""}, {30, u"cr"},    {33, u"a"},
    };
    for (const auto& c : cases) {
        const QPointF p = twipsOver(c.index);
        EXPECT_EQ(RichWordOver(*box, float(p.x()), float(p.y())), QString::fromUtf16(c.word)) << c.index;
    }
}

TEST_F(WordUnderThePointer, APointOverNoTextGivesNoWord) {
    const QPointF first = twipsOver(0);
    // In the margin before the text, past the end of the line, below the text, over an empty box.
    EXPECT_EQ(RichWordOver(*box, 0.f, float(first.y())), QString());
    EXPECT_EQ(RichWordOver(*box, 880 * 15.f, float(first.y())), QString());
    EXPECT_EQ(RichWordOver(*box, float(first.x()), 190 * 15.f), QString());
    box->setText(QString());
    EXPECT_EQ(RichWordOver(*box, float(first.x()), float(first.y())), QString());
}

}  // namespace
}  // namespace kestrin::test
