#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The Greek morphology code of the tagged texts ("nnmsc", "viia3s", "pd"): its decoding into a
// French analysis sentence and into the labels that preselect the morphological search boxes.
namespace kestrin {

// What decoding one code gives. Nothing of it has been applied to a window yet.
struct GreekCodeDecoding {
    // False for an empty code or an unknown first letter: nothing at all is to be done.
    bool decoded = false;
    // The new caption of the analysis label, or none when the former caption stays.
    std::optional<QString> caption;
    // The verb decoder of lengths 4, 6 and 7 also turns every double blank of the caption it
    // leaves (the new one or the former one) into one blank.
    bool collapseDoubleBlanks = false;
    // The texts of the search boxes cbo1, cbo2... in order: six texts, or seven when cbo7 is
    // written too (and then shown).
    QStringList boxes;
    // cbo7 is written, and shown, by the verb decoder for every length but six.
    bool writesCbo7() const { return boxes.size() == 7; }
    // A finite verb (six characters) shows the analysis window.
    bool showsAnalysisWindow = false;

    // The caption the analysis label holds after this decoding, given the one it held before.
    QString captionAfter(const QString& former) const;
};

GreekCodeDecoding decodeGreekCode(const QString& code);

}  // namespace kestrin
