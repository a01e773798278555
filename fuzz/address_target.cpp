// Web-address values: whatever the value, the address keeps its host, its path steps, its query
// keys and no fragment, and the value decodes back to itself. The same value typed as the book and
// chapter of the chapter audio and the commentary site's verse: the audio address keeps its host
// and its steps (or is empty for a value of dots only, which would step up a folder), and the
// commentary's numbers are the value, one or two characters padded with zeros to three.
#include <QStringDecoder>
#include <QUrl>
#include <QUrlQuery>
#include <cstring>

#include "fuzz_targets.h"
#include "library/library_procedures.h"
#include "library/library_viewers.h"
#include "library/web_hosts.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::address {
namespace {

bool wellFormed(const QString& s) {
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            ++i;
        else if (s[i].isSurrogate())
            return false;
    }
    return true;
}

// Any UTF-16 characters, a byte-order mark and lone surrogates included.
QString rawUtf16(const char* bytes, size_t size) {
    QString s(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(s.data(), bytes, size / 2 * 2);
    return s;
}

// Percent-decoding as UTF-8, a leading byte-order mark kept as a character.
QString decoded(const QString& encoded) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8(QByteArray::fromPercentEncoding(encoded.toUtf8()));
}

bool onlyDots(const QString& s) { return !s.isEmpty() && s.count(u'.') == s.size(); }

void checkVerseAddresses(const QString& value) {
    const QString shown = value.left(40);
    const QString audio = hebrewAudioAddress(value, value);
    if (onlyDots(value)) {
        if (!audio.isEmpty()) fail("address", u"an audio address for the book "_s + shown);
    } else {
        const QUrl url(audio);
        // "/audio/0123/OT/OTaudio/<book>/<book>_<chapter>.mp3"
        if (!url.isValid() || url.host() != web_hosts::kAudioBible || url.hasFragment() || url.hasQuery() ||
            url.path(QUrl::FullyEncoded).split(u'/').size() != 7)
            fail("address", u"the audio address of "_s + shown + u" is "_s + audio.left(120));
    }
    QString livre = u"Jean"_s, chapitre = value, verset = value;
    fctConvStudyLight(livre, chapitre, verset);
    const QString padded =
        value.size() == 1 || value.size() == 2 ? QString(3 - value.size(), u'0') + value : value;
    if (chapitre != padded || verset != padded)
        fail("address", u"the commentary numbers of "_s + shown + u" are "_s + chapitre.left(40));
}

}  // namespace

int fuzzOne(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte chooses how the rest is read: as UTF-8, or as any UTF-16 characters.
    const char* rest = reinterpret_cast<const char*>(data + 1);
    const QString value =
        (data[0] & 1) ? rawUtf16(rest, size - 1) : QString::fromUtf8(rest, qsizetype(size - 1));
    const QString v = addressValue(value);
    const QString host = u"www.example.org"_s;
    const QUrl url(
        webAddress(host, u"/audio/"_s + v + u"/"_s + v + u"_1.mp3?book="_s + v + u"&chapter="_s + v));
    const QString shown = value.left(40);
    if (!url.isValid()) {
        fail("address", u"invalid address for "_s + shown);
        return 0;
    }
    if (url.host() != host) fail("address", u"host changed by "_s + shown);
    if (url.hasFragment()) fail("address", u"fragment made by "_s + shown);
    const QStringList steps = url.path(QUrl::FullyEncoded).split(u'/');
    // The number of steps is checked, not their being "." or "..": the address keeps ".." as
    // "%2E%2E", but an address parser takes "%2E" back to "." (RFC 3986 normalization).
    if (steps.size() != 4 || steps[1] != u"audio")
        fail("address", u"path steps changed by "_s + shown + u" -> "_s + url.path(QUrl::FullyEncoded));
    const QUrlQuery query(url);
    const auto items = query.queryItems(QUrl::FullyEncoded);
    if (items.size() != 2 || items[0].first != u"book" || items[1].first != u"chapter")
        fail("address", u"query keys changed by "_s + shown);
    if (wellFormed(value)) {
        if (decoded(v) != value) fail("address", u"does not decode back: "_s + shown);
        if (items.size() == 2 && decoded(items[0].second) != value)
            fail("address", u"query value does not decode back: "_s + shown);
        if (steps.size() == 4 && decoded(steps[2]) != value)
            fail("address", u"path step does not decode back: "_s + shown);
    }
    checkVerseAddresses(value);
    return 0;
}

}  // namespace kestrin::fuzz::address
