#pragma once
// Reading a picture from a file or resource by its suffix: an SVG drawn directly, anything else
// with the image reader of its format. Qt Quick's own loading of a file picture first lists every
// format the image plugins can read, which loads each image-format plugin and its codec
// libraries; on the start screen that was several milliseconds before the first frame.

#include <QImage>
#include <QSize>
#include <QString>

namespace morvik {

// The size to read a picture of `original` size at for a view asking for `requested` (a side
// of 0 or less is not asked for), as Qt Quick sizes its file pictures: the aspect is kept, a
// scalable picture (SVG) is drawn at any size, and a raster picture is only ever made smaller.
// An invalid size reads the picture as it is.
QSize localPictureReadSize(QSize original, QSize requested, bool scalable);

// The picture at `path` (a file, or a resource path starting with ":/"), read at the size
// above; a null image when it cannot be read. `original` gets the picture's own size.
QImage readLocalPicture(const QString& path, QSize requested, QSize* original = nullptr);

}  // namespace morvik
