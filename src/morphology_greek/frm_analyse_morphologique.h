#pragma once
#include "platform/controls.h"
#include "platform/form.h"

namespace kestrin {

// The analysis of one Greek word: the word, its lemma, its French analysis and gloss, and (hidden)
// its morphology code. The analyses fill it and show it; its links lead on to the library's
// pages and the abridged dictionary. It has no load step: everything it shows is written by others.
class FrmAnalyseMorphologique : public Form {
public:
    FrmAnalyseMorphologique();

    Label* lbltxtmot = nullptr;
    Label* lbltxtvientde = nullptr;
    Label* lbltxtanalyse = nullptr;
    Label* Label1 = nullptr;
    Label* lblmot = nullptr;
    Label* lblvientde = nullptr;
    Label* lblAnalyse = nullptr;
    RichTextBox* lblDefinition = nullptr;
    Label* lblanalyse2 = nullptr;  // never visible
    CommandButton* Command1 = nullptr;
    PictureBox* Image3 = nullptr;
    PictureBox* Image1 = nullptr;
    PictureBox* pctAideGrammaticale = nullptr;
    PictureBox* Picture2 = nullptr;
    PictureBox* Picture3 = nullptr;
    PictureBox* Picture4 = nullptr;

    // "X": closes and destroys the window.
    void Command1_Click();
    // The morphological search assistant on the word's lemma and code; the window hides.
    void Image1_Click();
    // The word's occurrences in the concordance of the text shown ("NA27" or "LXX").
    void Image3_Click();
    // The word, or the lemma, in the NA27 concordance; the window hides.
    void lblmot_Click();
    void lblvientde_Click();
    // The lemma's entry in the classical texts library's lexicon.
    void Picture2_Click();
    // The word's page in the classical texts library's morphology tool.
    void Picture3_Click();
    // The abridged Greek-French dictionary at the word's first letter.
    void Picture4_Click();
};

inline FormHandle<FrmAnalyseMorphologique> frmAnalyseMorphologique;

}  // namespace kestrin
