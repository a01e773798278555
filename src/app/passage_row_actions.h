#pragma once
#include "app/load_passage.h"

// Actions of the load-passage chain rows that do more than call a reader.
namespace kestrin {

// "TM": "Matthieu" in the book box becomes "Genèse"; "OLBHEB"; the BHS reader; then the reference
// from the book box, chapter box and verse box, and the double-click tooltip.
void readTMRow(FrmBible& w, PassageRequest& r);
// "BHS": "Bwhebb", then the BHS reader.
void readBHSRow(FrmBible& w, PassageRequest& r);
// "WHM": the WHM reader fills and shows the Hebrew morphology window ("Matthieu" read as
// "Genèse"), the BHS verse comes into the passage box and from there into the window's verse box,
// the window takes the passage and the reference, and the main window hides while it is shown.
void readWHMRow(FrmBible& w, PassageRequest& r);
// "SG": the Hebrew New Testament reader, then right-to-left reading and right alignment.
void readSGRow(FrmBible& w, PassageRequest& r);
// "NA27", "WH+", "LXX": the tagged Greek readers with "Bwgrkn" 14 ("WH+" reads Matthieu for
// Genèse); "WTM": its reader with an empty word.
void readNA27Row(FrmBible& w, PassageRequest& r);
void readWHPlusRow(FrmBible& w, PassageRequest& r);
void readLXXRow(FrmBible& w, PassageRequest& r);
void readWTMRow(FrmBible& w, PassageRequest& r);
// "Stephanus", "Scrivener", "NA26+": "Genèse" in the book box becomes "Matthieu" ("NA26+" also
// passes Matthieu; the other two readers turn the name themselves).
void readStephanusRow(FrmBible& w, PassageRequest& r);
void readScrivenerRow(FrmBible& w, PassageRequest& r);
void readNA26Row(FrmBible& w, PassageRequest& r);
// "NBS", "TOB", "DIAGLOTT", "NT Annoté": the reference first, then the reader.
DispatchRow::Action referenceThenReader(void (*f)(QString&, QString&, QString&));

}  // namespace kestrin
