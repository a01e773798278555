/*
 * Builds one-line records for the two user lexicons, appends them in Windows-1252, and checks the
 * edit password. The record builders return nullopt for a field that would break the record, and
 * appendUserLexiconEntry turns that into a message, so a caller can pass a builder's result
 * straight on. The password check compares SHA-256 digests as lower-case hexadecimal text.
 */
#include "lexicons/user_lexicons.h"

#include <QCryptographicHash>
#include <initializer_list>

#include "common/cp1252.h"
#include "common/file_error.h"
#include "common/install_folder.h"
#include "common/record_append.h"
#include "common/settings.h"
#include "platform/services.h"

namespace kestrin {
namespace {

using namespace Qt::StringLiterals;

bool holdsAny(const QString& field, std::initializer_list<const char16_t*> marks) {
    for (const char16_t* m : marks)
        if (field.contains(QString::fromUtf16(m))) return true;
    return false;
}

QString commasStored(const QString& text) {
    QString s = onOneLine(text);
    s.replace(u',', u'~');
    return s;
}

}  // namespace

QString onOneLine(const QString& text) {
    QString s = text;
    // CR LF goes first; replacing CR and LF singly before it would leave two blanks for one line
    // break.
    s.replace(u"\r\n"_s, u" "_s);
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    return s;
}

std::optional<QString> hebrewLexiconRecord(const QString& hebreu, const QString& prononciation,
                                           const QString& francais, const QString& notes) {
    const QString h = onOneLine(hebreu), p = onOneLine(prononciation);
    const QString f = commasStored(francais), n = commasStored(notes);
    for (const QString* field : {&h, &p, &f, &n})
        if (field->contains(u'"')) return std::nullopt;
    // A field may hold a marker that already stands earlier in the record: "2/" in the French text
    // comes after the one that closes the pronunciation.
    if (holdsAny(h, {u"1/", u"2/", u"3/"}) || holdsAny(p, {u"2/", u"3/"}) || holdsAny(f, {u"3/"}))
        return std::nullopt;
    // With the pronunciation "melek", the French "roi, chef" and empty notes, the text after the
    // Hebrew word is "1/melek2/roi~ chef3/".
    return h + u"1/"_s + p + u"2/"_s + f + u"3/"_s + n;
}

std::optional<QString> greekLexiconRecord(const QString& grec, const QString& francais,
                                          const QString& notes) {
    const QString g = onOneLine(grec), f = commasStored(francais), n = commasStored(notes);
    for (const QString* field : {&g, &f, &n})
        if (field->contains(u'"')) return std::nullopt;
    if (holdsAny(g, {u"3/"}) || holdsAny(f, {u"3/"})) return std::nullopt;
    return g + u"  "_s + f + u"    3/"_s + n;
}

bool appendUserLexiconEntry(const QString& path, const std::optional<QString>& record) {
    if (!record) {
        MsgBox(kEntreeRefusee, vbOKOnly + vbExclamation);
        return false;
    }
    // The file holds one byte per character: a character without one would be stored as "?".
    if (!cp1252::hasBytes(*record)) {
        // This test comes before the append, so a refused character leaves the file untouched.
        MsgBox(kCaractereRefuse, vbOKOnly + vbExclamation);
        return false;
    }
    try {
        appendRecord(installPath(path), u'"' + *record + u"\"\r\n"_s);
        return true;
    } catch (const FileError&) {
        MsgBox(kAjoutImpossible, vbOKOnly + vbExclamation);
        return false;
    }
}

QString lexiconEditPasswordDigest() {
    return setting(kEditPasswordSetting, kBuiltInEditPasswordDigest).toLower();
}

bool isLexiconEditPassword(const QString& typed) {
    // toHex gives lower-case digits, which is why the configured digest is lowered before the
    // comparison.
    const QByteArray digest = QCryptographicHash::hash(typed.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QString::fromLatin1(digest) == lexiconEditPasswordDigest();
}

}  // namespace kestrin
