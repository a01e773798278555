#pragma once
#include "support/passage_fixture.h"

namespace kestrin::test {

// The main window with recording web views, and module files written line by line.
class ParallelTest : public PassageTest {
protected:
    // Writes a file of CR LF lines in Windows-1252.
    void writeScratchLines(const QString& relative, const QStringList& lines) {
        QByteArray bytes;
        for (const QString& l : lines) bytes += ansi(l) + "\r\n";
        tree.write(relative, bytes);
    }
};

}  // namespace kestrin::test
