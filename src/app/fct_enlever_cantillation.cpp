#include "app/word_cleaning.h"
#include "common/cp1252.h"
#include "common/vbstring.h"

namespace kestrin {
namespace {

// Vowel points, accents, cantillation marks and punctuation of the Bwhebb coding, by byte.
constexpr unsigned char kRemoved[] = {
    0x22, 0x27, 0x28, 0x29, 0x2B, 0x2C, 0x2E, 0x2F,
    0x3A, 0x3B, 0x3D, 0x3E, 0x5C, 0x5D, 0x5F,
    0x65, 0x69, 0x6F, 0x75,
    0x85, 0x87, 0x91, 0x92, 0x93, 0x95,
    0xA5, 0xA9, 0xAA, 0xB2,
    0xDF, 0xE0, 0xE4, 0xE5, 0xE6, 0xE9, 0xEA, 0xEB, 0xEE, 0xEF,
    0xF0, 0xF1, 0xF3, 0xF4, 0xF8, 0xFB, 0xFE,
};

// Two cantillation marks whose byte is an upper-case letter of the code page: they are removed
// before the lower-case step, which would otherwise turn them into other marks (0xFC, 0xFF).
constexpr unsigned char kRemovedBeforeLowerCase[] = {0xDC, 0x9F};

}  // namespace

void fctEnleverCantillation(QString& mot) {
    mot.replace(u'A', u'w');
    for (unsigned char b : kRemovedBeforeLowerCase) mot.remove(cp1252::toChar(b));
    mot = vb::LCase(mot);
    for (unsigned char b : kRemoved) mot.remove(cp1252::toChar(b));
    mot.replace(cp1252::toChar(0x83), u'-');
}

}  // namespace kestrin
