// The Hebrew codings and the WHM code decoder: any text converts and decodes without fault; the
// conversions only shorten or keep the text and leave none of the characters they consume.
#include "common/codings.h"
#include "common/cp1252.h"
#include "fuzz_targets.h"
#include "morphology_hebrew/whm_code.h"

namespace kestrin::fuzz::hebrew {

int fuzzOne(const uint8_t* data, size_t size) {
    const QString text = cp1252::decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));

    QString bw = text;
    fctWHMtoBW(bw);
    if (bw.size() > text.size()) fail("hebrew", QStringLiteral("the Bwhebb text grew"));
    for (QChar c : std::as_const(bw))
        if (c.isDigit() && c.unicode() < 128) fail("hebrew", QStringLiteral("a digit is left"));

    QString olb = text;
    fctBWtoOLB(olb);
    if (olb.size() > text.size()) fail("hebrew", QStringLiteral("the OLBHEB text grew"));
    for (QChar c : QStringLiteral("~@#$%^&[!+.fcv"))
        if (olb.contains(c)) fail("hebrew", QStringLiteral("'%1' is left in the OLBHEB text").arg(c));

    const WhmDecoding d = decodeWhmCode(text);
    const bool known = text.startsWith(u'n') || text.startsWith(u'P') || text.startsWith(u'v') ||
                       text.startsWith(u'a') || text.startsWith(u"uc"_qs) || text.startsWith(u"uo"_qs) ||
                       text.startsWith(u'p');
    if (!known && (d.analyse != text || d.boxes != std::array<QString, 6>{}))
        fail("hebrew", QStringLiteral("an unknown code was decoded"));
    if (known && d.boxes[0].isEmpty())
        fail("hebrew", QStringLiteral("a known code left the first box empty"));
    return 0;
}

}  // namespace kestrin::fuzz::hebrew
