#pragma once
#include <QByteArrayView>
#include <QString>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/multiline_text_box.h"

namespace kestrin {

enum class EquivalenceSide { GreekToHebrew, HebrewToGreek };

// The numbered result of a look-up in an O-key equivalence file: a text of digits and "/" is a
// Strong number whose record bodies are listed; any other text lists the fields that begin with it
// (lower-cased first). Each listed piece (cut at line breaks and at commas outside quotes) is
// shown as a line "n) text", the text cut after its first blank (Greek to Hebrew: from the second
// blank on). Empty when nothing is found.
QString equivalenceResult(QByteArrayView file, const QString& typed, EquivalenceSide side);

// The twin windows "Lexique grec/hébreu" and "Lexique hébreu/grec".
class FrmEquivalences : public Form {
public:
    explicit FrmEquivalences(EquivalenceSide side);

    Label* Label1 = nullptr;
    TextBox* txtstrong = nullptr;
    CommandButton* Command1 = nullptr;
    CommandButton* Command2 = nullptr;
    RichTextBox* txtResultat = nullptr;
    MultiLineTextBox* Text1 = nullptr;  // hidden, unused
    CommandButton* Command3 = nullptr;  // hidden; Greek to Hebrew only, else nullptr

    void Command1_Click();
    void Command2_Click();
    // Reads the number box and does nothing else.
    void Command3_Click();

private:
    EquivalenceSide side_;
};

class FrmGrecHebreu : public FrmEquivalences {
public:
    FrmGrecHebreu() : FrmEquivalences(EquivalenceSide::GreekToHebrew) {}
};
class FrmHebreuGrec : public FrmEquivalences {
public:
    FrmHebreuGrec() : FrmEquivalences(EquivalenceSide::HebrewToGreek) {}
};

// A window that is never shown: each look-up of the equivalence windows empties its box, which
// loads it hidden; nothing reads the box.
class FrmTSK : public Form {
public:
    FrmTSK();
    TextBox* Text = nullptr;
};

inline FormHandle<FrmGrecHebreu> frmGrecHebreu;
inline FormHandle<FrmHebreuGrec> frmHebreuGrec;
inline FormHandle<FrmTSK> frmTSK;

}  // namespace kestrin
