// The Hebrew codings and the WHM code decoder: any text converts and decodes without fault; the
// conversions only shorten or keep the text and leave none of the characters they consume.
#include "common/codings.h"
#include "common/cp1252.h"
#include "fuzz_targets.h"
#include "morphology_hebrew/whm_code.h"

using namespace Qt::StringLiterals;

namespace kestrin::fuzz::hebrew {

int fuzzOne(const uint8_t* data, size_t size) {
    const QString text = cp1252::decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));

    QString bw = text;
    fctWHMtoBW(bw);
    if (bw.size() > text.size()) fail("hebrew", u"the Bwhebb text grew"_s);
    for (QChar c : std::as_const(bw))
        if (c.isDigit() && c.unicode() < 128) fail("hebrew", u"a digit is left"_s);

    QString olb = text;
    fctBWtoOLB(olb);
    if (olb.size() > text.size()) fail("hebrew", u"the OLBHEB text grew"_s);
    for (QChar c : u"~@#$%^&[!+.fcv"_s)
        if (olb.contains(c)) fail("hebrew", u"'%1' is left in the OLBHEB text"_s.arg(c));

    const WhmDecoding d = decodeWhmCode(text);
    const bool known = text.startsWith(u'n') || text.startsWith(u'P') || text.startsWith(u'v') ||
                       text.startsWith(u'a') || text.startsWith(u"uc"_s) || text.startsWith(u"uo"_s) ||
                       text.startsWith(u'p');
    if (!known && (d.analyse != text || d.boxes != std::array<QString, 6>{}))
        fail("hebrew", u"an unknown code was decoded"_s);
    if (known && d.boxes[0].isEmpty()) fail("hebrew", u"a known code left the first box empty"_s);
    return 0;
}

}  // namespace kestrin::fuzz::hebrew
