#pragma once

namespace kestrin {

class FrmBible;
struct PassageRequest;

// Two versions of the version list are books shown in the viewers, not read into the passage box.

// "APF-F": asks whether to open the local PDF edition or the publisher's online edition.
void openApostolicFathersEdition(FrmBible& w, PassageRequest& r);
// "Flavius Josèphe - Fr": the PDF edition of Josephus, at the first page of the work chosen in
// the book list.
void openJosephusEdition(FrmBible& w, PassageRequest& r);

}  // namespace kestrin
