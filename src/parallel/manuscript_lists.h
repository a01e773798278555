#pragma once
#include <QString>
#include <QStringList>

// The manuscript lists below the install folder and the three look-ups that show one record in
// the manuscripts window's details. A missing list file shows nothing and says nothing.
namespace kestrin {

inline const QString kGntManuscripts = QStringLiteral("\\tools\\ntmss.csv");
inline const QString kAllManuscripts = QStringLiteral("\\tools\\nttout.csv");
inline const QString kPapyri = QStringLiteral("\\tools\\NT_Papyri.csv");
inline const QString kPapyriContents = QStringLiteral("\\tools\\NT_Papyri2.csv");

// The ids of `\tools\ntmss.csv` (the text before the first ";" of every line holding one) and of
// `\tools\nttout.csv` (the same, without the lines that are ";" alone or hold ";;"), in file order.
QStringList gntManuscriptIds();
QStringList allManuscriptIds();

// The GNT look-up: the record of `id` in `\tools\ntmss.csv`, its category turned into French.
// An id without a record writes nothing.
void fctNtPap(const QString& id);
// The complete-list look-up: the record of `id` in `\tools\nttout.csv`. An id without a record
// writes nothing.
void fctNtTout(const QString& id);
// The papyrus look-up: the record of "p" + `numero` in `\tools\NT_Papyri.csv` and its detailed
// contents from `\tools\NT_Papyri2.csv`; a number without a record clears the details and says
// "Le papyrus <numero> n'existe pas !".
void fctPapyrus(const QString& numero);

// The French of a GNT category and of a papyrus category, by their replacement tables.
QString gntCategory(const QString& category);
QString papyrusCategory(const QString& category);

}  // namespace kestrin
