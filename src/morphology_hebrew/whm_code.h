#pragma once
#include <QString>
#include <array>
#include <optional>

// The WHM morphology code: decoding a word's code into a French analysis sentence and the labels
// of its positions, as the six attribute boxes of the Hebrew morphology window receive them.
namespace kestrin {

struct WhmDecoding {
    QString analyse;                           // the sentence, or the code when not recognised
    std::array<QString, 6> boxes;              // the texts of cbo1 to cbo6
    std::array<std::optional<bool>, 6> shown;  // a box's new visibility; empty: unchanged

    // Carries the visibility changes over a previous state of the six boxes.
    void applyVisibility(std::array<bool, 6>& visible) const {
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i]) visible[i] = *shown[i];
    }
};

// Decodes one WHM morphology code (noun, particle, verb, adjective or pronoun).
WhmDecoding decodeWhmCode(const QString& code);

// The term of a label: the label without its final blank and parenthesized key.
QString whmTerm(const QString& label);

}  // namespace kestrin
