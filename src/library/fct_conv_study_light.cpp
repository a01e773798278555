#include "library/library_procedures.h"
#include "library/library_viewers.h"

namespace kestrin {
namespace {

// The commentary site's book codes: the 66 books of the French list and seven deuterocanonical
// books. Two spellings of Nahum share a code; "Tb" and "Jdt" keep their capitals.
struct SiteCode {
    const char16_t* book;
    const char16_t* code;
};

const SiteCode kSiteCodes[] = {
    {u"Genèse", u"ge"},        {u"Exode", u"ex"},          {u"Lévitique", u"le"},
    {u"Nombres", u"nu"},       {u"Deutéronome", u"de"},    {u"Josué", u"jos"},
    {u"Juges", u"jud"},        {u"Ruth", u"ru"},           {u"1 Samuel", u"1sa"},
    {u"2 Samuel", u"2sa"},     {u"1 Rois", u"1ki"},        {u"2 Rois", u"2ki"},
    {u"1 Chroniques", u"1ch"}, {u"2 Chroniques", u"2ch"},  {u"Esdras", u"ezr"},
    {u"Néhémie", u"ne"},       {u"Tobie", u"Tb"},          {u"Judith", u"Jdt"},
    {u"Esther", u"es"},        {u"1 Maccabées", u"1ma"},   {u"2 Maccabées", u"2ma"},
    {u"Job", u"job"},          {u"Psaumes", u"ps"},        {u"Proverbes", u"pr"},
    {u"Ecclésiaste", u"ec"},   {u"Cantique des cantiques", u"so"},
    {u"Sagesse", u"wis"},      {u"Ecclésiastique", u"si"}, {u"Esaïe", u"isa"},
    {u"Jérémie", u"jer"},      {u"Lamentations", u"la"},   {u"Baruch", u"bar"},
    {u"Ezéchiel", u"eze"},     {u"Daniel", u"da"},         {u"Osée", u"ho"},
    {u"Joël", u"joe"},         {u"Amos", u"am"},           {u"Abdias", u"ob"},
    {u"Jonas", u"jon"},        {u"Michée", u"mic"},        {u"Nahoum", u"na"},
    {u"Nahum", u"na"},         {u"Habaquq", u"hab"},       {u"Sophonie", u"zep"},
    {u"Aggée", u"hag"},        {u"Zacharie", u"zec"},      {u"Malachie", u"mal"},
    {u"Matthieu", u"mt"},      {u"Marc", u"mr"},           {u"Luc", u"lu"},
    {u"Jean", u"joh"},         {u"Actes", u"ac"},          {u"Romains", u"ro"},
    {u"1 Corinthiens", u"1co"}, {u"2 Corinthiens", u"2co"}, {u"Galates", u"ga"},
    {u"Ephésiens", u"eph"},    {u"Philippiens", u"php"},   {u"Colossiens", u"col"},
    {u"1 Thessaloniciens", u"1th"}, {u"2 Thessaloniciens", u"2th"}, {u"1 Timothée", u"1ti"},
    {u"2 Timothée", u"2ti"},   {u"Tite", u"tit"},          {u"Philémon", u"phm"},
    {u"Hébreux", u"heb"},      {u"Jacques", u"jas"},       {u"1 Pierre", u"1pe"},
    {u"2 Pierre", u"2pe"},     {u"1 Jean", u"1jo"},        {u"2 Jean", u"2jo"},
    {u"3 Jean", u"3jo"},       {u"Jude", u"jude"},         {u"Révélation", u"re"},
};

}  // namespace

void fctConvStudyLight(QString& livre, QString& chapitre, QString& verset) {
    chapitre = threeDigits(chapitre);
    verset = threeDigits(verset);
    for (const SiteCode& row : kSiteCodes) {
        if (livre == QStringView(row.book)) {
            livre = QString::fromUtf16(row.code);
            return;
        }
    }
}

}  // namespace kestrin
