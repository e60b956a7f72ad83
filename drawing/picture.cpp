/*
 * Renders a Picture's paint function into a transparent, antialiased image of size times ratio
 * device pixels, while the painter draws in unscaled coordinates: 300×82 at ratio 2 gives 600×164.
 */
#include "drawing/picture.h"

#include <QPainter>

namespace drawing
{

QImage drawPicture(const Picture& picture, QSize size, qreal ratio)
{
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    picture.paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace drawing
