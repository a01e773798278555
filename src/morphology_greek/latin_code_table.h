// The rows of the Latin analysis code, applied in this order: search text, French replacement.
// Each row is numbered; the order is part of the code (later rows see what earlier rows wrote).
#pragma once

#include "common/replacement_rows.h"

namespace kestrin {

// Ordered search and replacement pairs that turn a coded analysis into French words, each row
// working on the output of the rows before it. " N 1 1 NOM S M" becomes " N 1 1 nominatif S M" by
// row 1, " Nom  1 nominatif S M" by row 35 and " Nom  1 nominatif masculin singulier " by row 77;
// row 165 then drops "1 " and row 174 joins the blanks. The digit rows 164 to 173 must follow rows
// 14 to 43 and 152 to 157, which need the digits to recognise classes and persons. Likewise "
// IMPF" (106, 112) must precede " IMP" (132), which would match its beginning.
inline constexpr ReplacementRow kLatinCodeRows[] = {
    {u" NOM ", u" nominatif "},                    // 1
    {u" ACC ", u" accusatif "},                    // 2
    {u" GEN ", u" génitif "},                      // 3
    {u" DAT ", u" datif "},                        // 4
    {u" VOC ", u" vocatif "},                      // 5
    {u" LOC ", u" locatif "},                      // 6
    {u" ABL ", u" ablatif"},                       // 7
    {u" NOM", u" nominatif "},                     // 8
    {u" ACC", u" accusatif "},                     // 9
    {u" GEN", u" génitif "},                       // 10
    {u" DAT", u" datif "},                         // 11
    {u" LOC", u" locatif "},                       // 12
    {u" ABL", u" ablatif"},                        // 13
    {u" V 0", u" Verbe "},                         // 14
    {u" V 1", u" Verbe "},                         // 15
    {u" V 2", u" Verbe "},                         // 16
    {u" V 3", u" Verbe "},                         // 17
    {u" V 4", u" Verbe "},                         // 18
    {u" V 5", u" Verbe "},                         // 19
    {u" V 6", u" Verbe "},                         // 20
    {u" V 7", u" Verbe "},                         // 21
    {u" V 8", u" Verbe "},                         // 22
    {u" V 9", u" Verbe "},                         // 23
    {u"V 0", u" Verbe "},                          // 24
    {u"V 1", u" Verbe "},                          // 25
    {u"V 2", u" Verbe "},                          // 26
    {u"V 3", u" Verbe "},                          // 27
    {u"V 4", u" Verbe "},                          // 28
    {u"V 5", u" Verbe "},                          // 29
    {u"V 6", u" Verbe "},                          // 30
    {u"V 7", u" Verbe "},                          // 31
    {u"V 8", u" Verbe "},                          // 32
    {u"V 9", u" Verbe "},                          // 33
    {u" N 0", u" Nom "},                           // 34
    {u" N 1", u" Nom "},                           // 35
    {u" N 2", u" Nom "},                           // 36
    {u" N 3", u" Nom "},                           // 37
    {u" N 4", u" Nom "},                           // 38
    {u" N 5", u" Nom "},                           // 39
    {u" N 6", u" Nom "},                           // 40
    {u" N 7", u" Nom "},                           // 41
    {u" N 8", u" Nom "},                           // 42
    {u" N 9", u" Nom "},                           // 43
    {u" N N", u" Nom neutre"},                     // 44
    {u" N M", u" Nom masculin"},                   // 45
    {u" N F", u" Nom féminin"},                    // 46
    {u" N X", u" Nom "},                           // 47
    {u" N 0", u" Nom "},                           // 48
    {u" X ", u" (?) "},                            // 49
    {u" ADJ ", u" Adjectif "},                     // 50
    {u" PRON ", u" Pronom "},                      // 51
    {u" ADV ", u" Adverbe "},                      // 52
    {u" NUM ", u" numéral "},                      // 53
    {u" SUPINE ", u" supin "},                     // 54
    {u" CONJ ", u" Conjonction "},                 // 55
    {u" INTERJ ", u" Interjection "},              // 56
    {u" TACKON ", u" (?) "},                       // 57
    {u" PREFIX ", u" Préfixe "},                   // 58
    {u" SUFFIX ", u" Suffixe "},                   // 59
    {u" PACK ", u" (?)"},                          // 60
    {u" VPAR ", u" Participe "},                   // 61
    {u" PREP ", u" Préposition "},                 // 62
    {u" X ", u" (?) "},                            // 63
    {u" ADJ ", u" Adjectif "},                     // 64
    {u"PRON ", u" Pronom "},                       // 65
    {u"ADV ", u" Adverbe "},                       // 66
    {u"NUM ", u" numéral "},                       // 67
    {u"SUPINE ", u" supin "},                      // 68
    {u"CONJ ", u" Conjonction "},                  // 69
    {u"INTERJ ", u" Interjection "},               // 70
    {u"TACKON ", u" (?) "},                        // 71
    {u"PREFIX ", u" Préfixe "},                    // 72
    {u"SUFFIX ", u" Suffixe "},                    // 73
    {u"PACK ", u" (?)"},                           // 74
    {u"VPAR ", u" Participe "},                    // 75
    {u"PREP ", u" Préposition "},                  // 76
    {u" S M", u" masculin singulier "},            // 77
    {u" P M", u" masculin pluriel "},              // 78
    {u" N M", u" masculin neutre "},               // 79
    {u" X M", u" masculin "},                      // 80
    {u"S M", u" masculin singulier "},             // 81
    {u"P M", u" masculin pluriel "},               // 82
    {u"N M", u" masculin neutre "},                // 83
    {u"X M", u" masculin "},                       // 84
    {u" S F", u" féminin singulier "},             // 85
    {u" P F", u" féminin pluriel "},               // 86
    {u" N F", u" féminin neutre "},                // 87
    {u" X F", u" féminin "},                       // 88
    {u"S F", u" féminin singulier "},              // 89
    {u"P F", u" féminin pluriel "},                // 90
    {u"N F", u" féminin neutre "},                 // 91
    {u"X F", u" féminin "},                        // 92
    {u" S N", u" neutre singulier "},              // 93
    {u" P N", u" neutre pluriel "},                // 94
    {u" X N", u" neutre "},                        // 95
    {u"S N ", u" neutre singulier "},              // 96
    {u"P N ", u" neutre pluriel "},                // 97
    {u"X N ", u" neutre "},                        // 98
    {u"S N", u" neutre singulier "},               // 99
    {u"P N", u" neutre pluriel "},                 // 100
    {u" P C", u" pluriel (commun) "},              // 101
    {u" S C", u" singulier (commun) "},            // 102
    {u" S X", u" singulier"},                      // 103
    {u" P X", u" pluriel"},                        // 104
    {u" PRES ", u" présent "},                     // 105
    {u" IMPF ", u" imparfait "},                   // 106
    {u" FUT ", u" futur "},                        // 107
    {u" PERF ", u" parfait "},                     // 108
    {u" PLUP ", u" plus-que-parfait "},            // 109
    {u" FUTP ", u" futur du parfait "},            // 110
    {u" PRES", u" présent "},                      // 111
    {u" IMPF", u" imparfait "},                    // 112
    {u" FUT", u" futur "},                         // 113
    {u" PERF", u" parfait "},                      // 114
    {u" PLUP", u" plus-que-parfait "},             // 115
    {u" FUTP", u" futur du parfait "},             // 116
    {u" ACTIVE ", u" actif "},                     // 117
    {u" PASSIVE ", u" passif "},                   // 118
    {u" ACTIVE", u" actif "},                      // 119
    {u" PASSIVE", u" passif "},                    // 120
    {u" IND ", u" indicatif "},                    // 121
    {u" SUB ", u" subjonctif "},                   // 122
    {u" IMP ", u" impératif "},                    // 123
    {u" INF ", u" infinitif "},                    // 124
    {u" PPL ", u" participe "},                    // 125
    {u" DEP ", u" déponent "},                     // 126
    {u" SEMIDEP ", u" semidéponent "},             // 127
    {u" PERFDEF ", u" verbe défini parfait "},     // 128
    {u" PPL", u" participe "},                     // 129
    {u" IND", u" indicatif "},                     // 130
    {u" SUB", u" subjonctif "},                    // 131
    {u" IMP", u" impératif "},                     // 132
    {u" INF", u" infinitif "},                     // 133
    {u" PPL", u" participe "},                     // 134
    {u" DEP", u" déponent "},                      // 135
    {u" SEMIDEP", u" semidéponent "},              // 136
    {u" PERFDEF", u" verbe défini parfait "},      // 137
    {u" unkown ", u" ? "},                         // 138
    {u" PERS ", u" personnel "},                   // 139
    {u" REL ", u" relatif "},                      // 140
    {u" REFLEX ", u" réflexif "},                  // 141
    {u" DEMONS ", u" démonstratif "},              // 142
    {u" INTERR ", u" interrogatif "},              // 143
    {u" INDEF ", u" indéfini "},                   // 144
    {u" ADJECT ", u" adjectival "},                // 145
    {u" TO_BE ", u" verbe être "},                 // 146
    {u" TO_BEING ", u" (dérivé du verbe être) "},  // 147
    {u" PRES ", u" présent "},                     // 148
    {u" TRANS ", u" transitif "},                  // 149
    {u" INTRANS ", u" intransitif "},              // 150
    {u" IMPERS ", u" impersonnel "},               // 151
    {u" 1 S", u" 1ère pers. sing. "},              // 152
    {u" 2 S", u" 2ème pers. sing. "},              // 153
    {u" 3 S", u" 3ème pers. sing. "},              // 154
    {u" 1 P", u" 1ère pers. plur. "},              // 155
    {u" 2 P", u" 2ème pers. plur. "},              // 156
    {u" 3 P", u" 3ème pers. plur. "},              // 157
    {u" NUM ", u" numéral "},                      // 158
    {u" ORD ", u" ordinal "},                      // 159
    {u" CARD ", u" cardinal "},                    // 160
    {u" COMP ", u" comparatif "},                  // 161
    {u" SUPER ", u" superlatif "},                 // 162
    {u" DIST ", u" distributif "},                 // 163
    {u"0 ", u""},                                  // 164
    {u"1 ", u""},                                  // 165
    {u"2 ", u""},                                  // 166
    {u"3 ", u""},                                  // 167
    {u"4 ", u""},                                  // 168
    {u"5 ", u""},                                  // 169
    {u"6 ", u""},                                  // 170
    {u"7 ", u""},                                  // 171
    {u"8 ", u""},                                  // 172
    {u"9 ", u""},                                  // 173
    {u"  ", u" "},                                 // 174
    {u" X", u""},                                  // 175
    {u" POS", u" positif "},                       // 176
    {u" Late", u" (tardif) "},                     // 177
};

}  // namespace kestrin
