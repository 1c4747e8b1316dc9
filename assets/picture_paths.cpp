// The resource paths of the pictures, under the "/pictures" prefix that
// assets/CMakeLists.txt gives them.
#include "assets/picture_paths.h"

#include <QImageReader>
#include <QString>

namespace pictures {

const char hintPicturePath[] = ":/pictures/hint.png";
const char logoPicturePath[] = ":/pictures/logo.png";
const char windowIconPath[] = ":/pictures/icon.png";

QImage loadPicture(const char* path)
{
    QImageReader reader(QString::fromLatin1(path), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace pictures
