#pragma once
#include <QString>
#include <optional>

#include "common/work_titles.h"
#include "readers/reader_core.h"

// Readers of the ancient corpora: work title to work code by the work title table
// (common/work_titles.h), then a
// reference verse line keyed by work code, chapter and verse.
namespace kestrin {

// "Lightfoot" (\modules\APF\Lightfoot.txt) or any other version (\modules\APF\ape.txt), "Times" 12;
// continuation lines joined with one blank, last match.
void fctLirePeresEn(QString& livre, QString& chapitre, QString& verset);
// "APF-G": \modules\APF\apfg.txt, "Bwgrkn" 14, as fctLirePeresEn.
void fctLirePereGrecs(QString& livre, QString& chapitre, QString& verset);
// The shared routine of the two Apostolic Fathers readers.
void readApostolicFathers(const QString& modulePath, const QString& livre, const QString& chapitre,
                          const QString& verset, const QString& fontName, double fontSize);
// "ANF": \modules\ANF\anf.txt, "Times" 12, last match.
void fctLireANF(QString& livre, QString& chapitre, QString& verset);
// "Homère": \modules\HHG\hhg.txt (SPIonic coding), "SPIonic" 12, last match.
void fctLireHomere(QString& livre, QString& chapitre, QString& verset);
// "Flavius Josèphe" (\modules\JOS\jos.txt, "Bwgrkn" 14) or any other version (\modules\JOS\joe.txt,
// "Times" 12). Writes the reference and the font first; trimmed key, first match, continuation
// lines joined with nothing, "~" back to ",".
void fctLireFlaviusJosephe(QString& livre, QString& chapitre, QString& verset);
// "Tischendorf+": \modules\TIS\tis.txt, E3 codes of the 27 New Testament books, first match,
// "~" back to ",", "Bwgrkn" 14.
void fctLireTIS(QString& livre, QString& chapitre, QString& verset);

// Scans reference verse lines for `key`. After a matching line, the following lines that do not
// start with `workCode` are continuation lines, joined to the text with `joiner`; the line that
// ends them is not tested against the key. Match::Last goes on scanning after it, Match::First
// stops. Throws FileError when the file cannot be read or is empty.
std::optional<QString> findContinuedVerse(const QString& path, const QString& key, const QString& workCode,
                                          const QString& joiner, Match match);

}  // namespace kestrin
