#include "app/circle_cache.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QTransform>

namespace app
{

void drawCachedCircle(QPainter& painter, QPoint topLeft, int side, const QString& look,
                      const CircleDrawing& draw)
{
    // The scale is the painter's, not its device's: a widget drawn into an image of another
    // scale (grab, render) keeps the scale of its screen.
    const QTransform device = painter.deviceTransform();
    const qreal ratio = device.m11();
    const QRectF box(topLeft, QSizeF(side, side));
    const QRectF onDevice = device.mapRect(box);
    const bool wholePixels = device.type() <= QTransform::TxScale && ratio > 0 &&
                             device.m22() == ratio && onDevice == QRectF(onDevice.toRect());
    if (!wholePixels) {
        painter.save();
        draw(painter, box);
        painter.restore();
        return;
    }
    const QString key =
        QStringLiteral("tyrvane-option-%1x%2-%3-%4").arg(side).arg(side).arg(ratio).arg(look);
    QPixmap circle;
    if (!QPixmapCache::find(key, &circle)) {
        circle = QPixmap(onDevice.size().toSize());
        circle.setDevicePixelRatio(ratio);
        circle.fill(Qt::transparent);
        QPainter circlePainter(&circle);
        draw(circlePainter, QRectF(0, 0, side, side));
        circlePainter.end();
        QPixmapCache::insert(key, circle);
    }
    painter.drawPixmap(topLeft, circle);
}

} // namespace app
