#pragma once
#include "app/load_passage.h"

// Actions of the load-passage chain rows that do more than call a reader.
namespace kestrin {

// "TM": "Matthieu" in the book box becomes "Genèse"; "OLBHEB"; the BHS reader; then the reference
// from the book box, chapter box and verse box, and the double-click tooltip.
void readTMRow(FrmBible& w, PassageRequest& r);
// "BHS": "Bwhebb", then the BHS reader.
void readBHSRow(FrmBible& w, PassageRequest& r);
// "SG": the Hebrew New Testament reader, then right-to-left reading and right alignment.
void readSGRow(FrmBible& w, PassageRequest& r);
// "NBS", "TOB", "NT Annoté": the reference first, then the reader.
DispatchRow::Action referenceThenReader(void (*f)(QString&, QString&, QString&));

}  // namespace kestrin
