#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

// Pictures drawn at build time are kept in one resource as raw premultiplied ARGB pixels in the
// machine's byte order, so showing one costs a copy: no decoder, no image plugin. Each record is
// the name's length, the name padded to four bytes, width, height and the pixel rows.
namespace drawing
{

inline constexpr char kRenderedPicturesResource[] = ":/tyrvane/pictures.raw";

// Appends one picture's record; the image must be in the format the records hold.
void appendRenderedPicture(QByteArray& records, const char* name, const QImage& image);

// The picture of that name drawn at that size in device pixels, or a null image.
QImage renderedPicture(const char* name, QSize pixelSize);

// The device pixel sizes the picture was drawn at.
QList<QSize> renderedSizes(const char* name);

} // namespace drawing
