#pragma once
#include <QString>
#include <QStringList>

// The book tables of the apparatus and WLC windows: their book lists, the apparatus page of each
// New Testament book (style TC) and the number of each Old Testament book in the WLC page (style
// WLC#). Names are compared exactly.
namespace kestrin {

// The 27 New Testament books of the apparatus window's list, in its order.
QStringList apparatusBooks();
// The apparatus page of a book ("\modules\TC\jean.htm"); empty for a name outside the table.
QString apparatusPage(const QString& livre);

// The 39 Old Testament books of the WLC window's list, in its order.
QStringList wlcBooks();
// The two-digit number of a book in the WLC page ("01" for "Genèse"); empty outside the table.
QString wlcBookNumber(const QString& livre);

}  // namespace kestrin
