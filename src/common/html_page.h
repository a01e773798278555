#pragma once
#include <QByteArray>
#include <QChar>
#include <QString>

// The generated pages: values from modules, lexicons, decoders or the user made safe to insert
// into a page, and the page written whole. The pages' own literals and the HTML data files of the
// install folder are not passed through these helpers: they go out as stored.
namespace kestrin::html {

// A value in element content: "&" and "<" become "&amp;" and "&lt;".
QString text(const QString& value);
// A value inside an attribute delimited by `quote`: as `text`, and the quote becomes "&#39;" or
// "&quot;".
QString attribute(const QString& value, QChar quote = u'\'');
// A value inside a script string: every character but ASCII letters, digits, blanks and ":"
// becomes a "\uHHHH" escape.
QString scriptString(const QString& value);

// Writes a page below the install folder whole, in Windows-1252, as a channel file is written:
// under a temporary name beside it, then renamed over the old page, so a viewer never reads half a
// page and a symbolic link at the page's place is replaced, not written through. Creates the
// page's folder when it is missing (through folder descriptors, as the writes of text_file.h reach
// their folder); a folder that is really outside the install folder is refused (WriteRefused).
// Throws FileError.
void writePage(const QString& path, const QString& page);

// A page written for a view to show: its address (the install folder and the page's path), and,
// when it could not be written there because its folder lies outside the install folder (a module
// folder on another disk), its bytes, for the view to be given them at that address instead.
struct PageToShow {
    QString address;
    bool written = false;
    QByteArray bytes;  // the page's bytes when it was not written
};

// Writes a page as writePage does; `path` is relative to the install folder ("\modules\TC\x.htm").
// A page refused because its folder lies outside the install folder comes back unwritten with its
// bytes; any other failure throws FileError.
PageToShow writePageToShow(const QString& path, const QString& page);

}  // namespace kestrin::html
