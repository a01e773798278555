#pragma once
#include <QString>

// The lemmatisers of the Hebrew, Septuagint and Vulgate texts and the Strong glosses they show.
// Each turns one verse into the hover text of its words (see hover_page.h); the study and
// ancient-language pages and the interlinear window put these texts into their own pages.
namespace kestrin {

// The short French gloss of a Hebrew (shf.dat) or Greek (sgf.dat) Strong number: in, the number;
// out, the renderings after "LSG -" of its record, cleaned of digits and semicolons.
void fctDefStrongAT(QString& numero);
void fctDefStrongNT(QString& numero);

// The verse through the Hebrew morphology window frmWHM: writes \modules\TC\txt.htm.
void fctLemmatiserBHS(const QString& livre, const QString& chapitre, const QString& verset);
// The verse through the BHS/LXX parallel window frmBHSLXX: writes \modules\TC\bhslxx.htm and puts
// the whole page, its style block included, into `html`.
void fctLemmatiserBHSLXX(const QString& livre, const QString& chapitre, const QString& verset, QString& html);
// The BHS words with the Strong glosses of the BHS+ text: writes \modules\TC\bhsp.htm and puts the
// words' items, without a style block, into `html`.
void fctLemmatiserBHSP(const QString& livre, const QString& chapitre, const QString& verset, QString& html);
// The "W/H & Strong" words of \tools\corrwh.txt in OLBGRK with gloss and analysis: writes
// \modules\TC\bhsp.htm and puts the words' items into `html` (the reference is not read).
void fctLemmatiserWHP(const QString& livre, const QString& chapitre, const QString& verset, QString& html);
// In, the analytic Septuagint text of a verse (fctAnalyticLXX); out, its hover text, style block
// included. Writes no page.
void fctLemmatiserLXX2(QString& texte);
// In, a Latin verse; out, its hover text with the Latin analysis of every word. Writes no page.
void fctLemmatiserVulgate(QString& texte);

}  // namespace kestrin
