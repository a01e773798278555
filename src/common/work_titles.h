#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The work titles of the ancient corpora: one table of title and work code, which gives both the
// book box's list of a corpus and the code under which its module keys a title.
namespace kestrin {

enum class WorkCorpus { ApostolicFathers, AnteNiceneFathers, Josephus, Homer };

struct WorkTitle {
    WorkCorpus corpus;
    const char16_t* title;
    const char16_t* code;  // the module's work code
    bool listed;           // offered in the book box (the module also knows a few other titles)
    int pdfPage = 0;       // first page of the work in the corpus's PDF edition, 0 for none
};

// Every row, each corpus's listed titles first in the order of the book box.
const std::vector<WorkTitle>& workTitles();

// The work code of `title` in `corpus`, compared exactly; an empty text for an unknown title.
QString workCode(WorkCorpus corpus, const QString& title);

// The titles of `corpus` that the book box lists, in order.
QStringList workList(WorkCorpus corpus);

// The first page of `title` in its corpus's PDF edition, 0 when it has none.
int workPdfPage(WorkCorpus corpus, const QString& title);

}  // namespace kestrin
