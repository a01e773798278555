/*
 * Resolves picture paths through resolvePath and loads them; an empty result skips the load and
 * yields a null pixmap.
 */
#include "platform/pictures.h"

#include "common/install_folder.h"

namespace kestrin {

QString picturePath(const QString& relativePath) { return resolvePath(relativePath); }

QPixmap loadPicture(const QString& relativePath) {
    QPixmap p;
    const QString path = picturePath(relativePath);
    if (!path.isEmpty()) p.load(path);
    return p;
}

}  // namespace kestrin
