#pragma once
#include <QPixmap>
#include <QString>

namespace kestrin {

// The pictures of the windows, delivered in the install folder.
inline const QString kPictureBackground = QStringLiteral("\\tools\\images\\fond.jpg");  // 640 x 756
inline const QString kPictureSplash = QStringLiteral("\\tools\\images\\splash.jpg");    // 111 x 86
inline const QString kPictureLogo = QStringLiteral("\\tools\\images\\logo.jpg");        // 120 x 89
inline const QString kPictureVoice = QStringLiteral("\\tools\\images\\sortievocale.jpg");
inline const QString kPictureIcon = QStringLiteral("\\tools\\images\\kestrin.png");

// Loads a picture of the install folder; a missing one gives an empty picture.
QPixmap loadPicture(const QString& relativePath);
// The real path of a picture, for controls that load it themselves.
QString picturePath(const QString& relativePath);

}  // namespace kestrin
