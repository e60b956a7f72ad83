#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

namespace drawing
{

// A picture drawn from shapes, so it is sharp at any screen scale. The render tool draws each
// picture at the usual pixel ratios at build time into the program's resources; the drawing
// code stays the one source and draws any other size at run time.
struct Picture {
    const char* name;
    void (*paint)(QPainter& painter, const QRectF& area);
};

// The picture drawn at a size given in device-independent pixels and a device pixel ratio, the
// way both the render tool and the program draw it.
QImage drawPicture(const Picture& picture, QSize size, qreal ratio);

} // namespace drawing
