#pragma once
#include "app/load_passage.h"

// Actions of the load-passage chain rows of the tagged Greek texts, WTM and the Diaglott, which do
// more than call their reader. A reader that fails is abandoned; the steps after its call run as
// after a normal return.
namespace kestrin {

// "NA27": the reader, then "Bwgrkn" 14.
void readNA27Row(FrmBible& w, PassageRequest& r);
// "WH+": "Genèse" in the book box becomes "Matthieu" and the request takes the book box's text;
// the reader, then "Bwgrkn" 14.
void readWHPlusRow(FrmBible& w, PassageRequest& r);
// "LXX": "Bwgrkn" 14, then the reader.
void readLXXRow(FrmBible& w, PassageRequest& r);
// "WTM": the reader with an empty word.
void readWTMRow(FrmBible& w, PassageRequest& r);
// "DIAGLOTT": the reference first, then the reader.
void readDiaglottRow(FrmBible& w, PassageRequest& r);

}  // namespace kestrin
