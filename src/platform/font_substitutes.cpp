/*
 * Fills Qt's application-wide font substitution table from a fixed list of families.
 */
#include "platform/font_substitutes.h"

#include <QFont>
#include <QStringList>

namespace kestrin {

void installFontSubstitutes() {
    struct Row {
        const char* family;
        QStringList substitutes;
    };
    const Row rows[] = {
        {"Georgia", {"Liberation Serif", "DejaVu Serif"}},
        {"Times", {"Liberation Serif", "DejaVu Serif"}},
        {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}},
        {"Palatino Linotype", {"P052", "Liberation Serif", "DejaVu Serif"}},
        {"Arial", {"Liberation Sans", "DejaVu Sans"}},
        {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
        {"Tahoma", {"DejaVu Sans"}},
        {"Verdana", {"DejaVu Sans"}},
    };
    // The order within a row is the order of preference: without Palatino Linotype, P052 is tried
    // before Liberation Serif. Names already listed for a family are not added twice.
    for (const Row& r : rows) QFont::insertSubstitutions(QString::fromLatin1(r.family), r.substitutes);
}

}  // namespace kestrin
