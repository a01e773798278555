#include "app/word_cleaning.h"

#include <QStringList>

namespace kestrin {
namespace {

// The 27 French New Testament book names, in canonical order.
const QStringList& newTestamentBooks() {
    static const QStringList names = {
        QStringLiteral("Matthieu"),          QStringLiteral("Marc"),
        QStringLiteral("Luc"),               QStringLiteral("Jean"),
        QStringLiteral("Actes"),             QStringLiteral("Romains"),
        QStringLiteral("1 Corinthiens"),     QStringLiteral("2 Corinthiens"),
        QStringLiteral("Galates"),           QStringLiteral("Ephésiens"),
        QStringLiteral("Philippiens"),       QStringLiteral("Colossiens"),
        QStringLiteral("1 Thessaloniciens"), QStringLiteral("2 Thessaloniciens"),
        QStringLiteral("1 Timothée"),        QStringLiteral("2 Timothée"),
        QStringLiteral("Tite"),              QStringLiteral("Philémon"),
        QStringLiteral("Hébreux"),           QStringLiteral("Jacques"),
        QStringLiteral("1 Pierre"),          QStringLiteral("2 Pierre"),
        QStringLiteral("1 Jean"),            QStringLiteral("2 Jean"),
        QStringLiteral("3 Jean"),            QStringLiteral("Jude"),
        QStringLiteral("Révélation"),
    };
    return names;
}

}  // namespace

void fctVerseKestrinFr(QString& livre) {
    for (const QString& name : newTestamentBooks()) {
        if (livre == name) {
            livre = QStringLiteral("nt");
            return;
        }
    }
}

}  // namespace kestrin
