#pragma once
#include <QString>

// The WLC reader: the verse's part of the WLC page, shown in the WLC window.
namespace kestrin {

inline const QString kWlcPage = QStringLiteral("\\modules\\WLC\\WLC.htm");
inline const QString kWlcShownPage = QStringLiteral("\\modules\\WLC\\temp.htm");

// The verse marker: ">", the book's number, "O-", the chapter, "-", the verse, "-<".
QString wlcMarker(const QString& livre, const QString& chapitre, const QString& verset);

// The whole text of the shown page for a verse: from the first "</span>" of the verse's lines
// (the first line holding the marker and the lines after it up to an empty line), or the
// no-result text; followed by one line end.
QString wlcPageText(const QString& livre, const QString& chapitre, const QString& verset);

// Writes the shown page of the verse and shows it in the WLC window (WebView::GoToPage: a page the
// system refuses to write is shown from the bytes kept in its place).
void fctLireWLC(const QString& livre, const QString& chapitre, const QString& verset);

}  // namespace kestrin
