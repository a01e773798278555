#include "common/install_folder.h"
#include "readers/readers_per_book.h"

namespace kestrin {

QString perBookModulePath(const QString& folder, const QString& fileName) {
    // The book name comes from an editable box: it must name a file of the folder itself.
    const bool leavesFolder = fileName.contains(u'\\') || fileName.contains(u'/') ||
                              fileName.contains(u"..") || fileName.contains(QChar(0));
    if (leavesFolder) return {};
    return installPath(folder + fileName + u".txt"_qs);
}

}  // namespace kestrin
