// Enciphers a plain WHM module, line by line, for the program's WHM reader. Lines are written with
// CR LF; a line that could not be deciphered back unchanged is refused and nothing is written.
//
// Build and run from the repository root:
//   g++ -std=c++20 -fPIC -Itools tools/whm_encipher.cpp -o /tmp/whm_encipher $(pkg-config --cflags --libs
//   Qt6Core) /tmp/whm_encipher KEY tools/whm/gn.txt sample/modules/WHM/gn.whm
#include <QFile>
#include <cstdio>

#include "whm_cipher.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: whm_encipher KEY PLAIN-FILE MODULE-FILE\n");
        return 2;
    }
    const QByteArray key(argv[1]);
    QFile in(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    QByteArray out;
    int number = 0;
    QList<QByteArray> lines = in.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // after the last line end
    for (QByteArray line : lines) {
        ++number;
        if (line.endsWith('\r')) line.chop(1);
        const auto enciphered = whm_tool::encipherLine(line, key);
        if (!enciphered) {
            std::fprintf(stderr, "line %d cannot be enciphered with this key\n", number);
            return 1;
        }
        out += *enciphered + "\r\n";
    }
    QFile o(QString::fromLocal8Bit(argv[3]));
    if (!o.open(QIODevice::WriteOnly | QIODevice::Truncate) || o.write(out) != out.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
