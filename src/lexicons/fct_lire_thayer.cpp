// The English Thayer look-up of a Greek Strong number.
#include "common/cp1252.h"
#include "common/text_file.h"
#include "lexicons/strong_dictionary.h"
#include "morphology_greek/frm_parse2.h"

namespace kestrin {

using namespace Qt::StringLiterals;

// Keys are five characters padded with the letter O, not the digit zero: "26" gives "OOO26". With
// at most four characters accepted, every key starts with O, which is how the look-up recognises
// the next record.
QString oKeyOf(const QString& numeroWithOs) {
    if (numeroWithOs.isEmpty() || numeroWithOs.size() > 4) return QString();
    return QString(5 - numeroWithOs.size(), u'O') + numeroWithOs;
}

void fctLireThayer(QString& numero, QString& entree) {
    // The caller's number changes too: "430" becomes "43O", and the key is then "OO43O".
    numero.replace(u'0', u'O');
    frmParse2->Text1->setText(QString());
    entree = oKeyOf(numero);
    // An empty key names no record.
    if (entree.isEmpty()) return;
    const QString path = u"\\modules\\Thayer\\thayer.txt"_s;
    if (!fileExists(path)) return;
    const TextFile file(path);
    const QByteArray& bytes = file.bytes();
    QString text;
    bool inRecord = false;
    forEachFieldOf(bytes, [&](const FieldSpan& f) {
        const QString field = cp1252::decode(QByteArrayView(bytes).sliced(f.begin, f.end - f.begin));
        if (!inRecord) {
            if (field == entree) {
                text = field;
                inRecord = true;
            }
            return true;
        }
        // Once inside the record, the first field beginning with O ends it.
        if (field.startsWith(u'O')) return false;
        text += u" \r\n"_s + field;
        return true;
    });
    // Without a matching key this leaves the buffer empty.
    frmParse2->Text1->setText(text);
}

}  // namespace kestrin
