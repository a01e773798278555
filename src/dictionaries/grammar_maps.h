#pragma once
#include <QString>

#include "dictionaries/grammar_rules.h"

namespace kestrin {

// The grammar books' maps. Each rewrites `categorie` with the book's answer for that category: the
// page of its PDF file as decimal digits, or for the two web grammars the address of the section;
// the empty text when the book does not treat it. A map reads and writes nothing else.

// The Greek PDF grammars.
void fctGrammaireAbel(QString& categorie);
void fctGrammaireBoxus(QString& categorie);
void fctGrammaireWallace(QString& categorie);
void fctGrammaireSmyth(QString& categorie);
void fctGrammaireBurnouf(QString& categorie);
void fctGrammaireBurton(QString& categorie);
void fctGrammaireConybeare(QString& categorie);

// The two Greek grammars of the classical texts library.
void fctGrammaireCox(QString& categorie);
void fctGrammaireGildersleeve(QString& categorie);

// The Hebrew PDF grammars.
void fctGrammaireGesenius(QString& categorie);
void fctGrammaireCellerier(QString& categorie);
void fctGrammaireAuvray(QString& categorie);

// The rule tables behind the maps, in their order.
const GrammarRules& abelRules();
const GrammarRules& boxusRules();
const GrammarRules& wallaceRules();
const GrammarRules& smythRules();
const GrammarRules& burnoufRules();
const GrammarRules& burtonRules();
const GrammarRules& conybeareRules();
const GrammarRules& coxRules();
const GrammarRules& gildersleeveRules();
const GrammarRules& geseniusRules();
const GrammarRules& cellerierRules();
const GrammarRules& auvrayRules();

}  // namespace kestrin
