// The chapter audio of the Hebrew context menu: the address of the recording of a chapter.
#include <algorithm>

#include "common/book_tables.h"
#include "common/vbstring.h"
#include "library/frm_browser.h"
#include "library/library_procedures.h"
#include "library/library_viewers.h"
#include "library/web_hosts.h"
#include "platform/services.h"

using namespace Qt::StringLiterals;

namespace kestrin {
namespace {

const QStringList kAudioVersions = {u"BHS"_s, u"BHS+"_s, u"TM"_s};

// The recording name of a book; a book the table does not hold is taken as its own name.
QString recordingName(const QString& livre) {
    const QString name = bookCode(QString::fromUtf16(kStyleAudio), livre);
    return name.isEmpty() ? livre : name;
}

bool onlyDots(const QString& value) {
    return !value.isEmpty() && std::all_of(value.begin(), value.end(), [](QChar c) { return c == u'.'; });
}

}  // namespace

bool hasHebrewAudio(const QString& version) { return kAudioVersions.contains(version); }

QString hebrewAudioAddress(const QString& livre, const QString& chapitre) {
    if (onlyDots(livre) || onlyDots(chapitre)) return {};
    const QString name = vb::LCase(recordingName(livre));
    const QString number = threeDigits(chapitre);
    return webAddress(web_hosts::kAudioBible, u"/audio/0123/OT/OTaudio/"_s + addressValue(name) + u"/"_s +
                                                  addressValue(name) + u"_"_s + addressValue(number) +
                                                  u".mp3"_s);
}

}  // namespace kestrin
