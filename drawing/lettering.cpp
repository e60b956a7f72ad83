/*
 * Draws a word as glyph outlines scaled into a box. fittedText builds and places the path, and
 * paintLettering layers the shadow, fill, outline and flourish over it in that order.
 */
#include "drawing/lettering.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>

namespace drawing
{
namespace
{

QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    // One scale serves both axes, the smaller ratio, so the word keeps its proportions and fills
    // the box in one direction.
    const qreal scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform transform;
    transform.translate(box.center().x(), box.center().y());
    transform.scale(scale, scale);
    // Points meet these calls last first: the path is centred on the origin, then scaled, then
    // moved to the box's centre.
    transform.translate(-bounds.center().x(), -bounds.center().y());
    return transform.map(path);
}

} // namespace

QFont letteringFont(const QString& family)
{
    QFont font(family);
    font.setPixelSize(100);
    return font;
}

void paintLettering(QPainter& painter, const Lettering& lettering)
{
    const QPainterPath word = fittedText(lettering.text, lettering.font, lettering.box);
    if (lettering.shadow) {
        // Saved and restored so that the shadow's offset does not move the word drawn after it.
        painter.save();
        painter.translate(lettering.shadow->offset);
        painter.fillPath(word, lettering.shadow->colour);
        if (!lettering.flourish.isEmpty())
            painter.fillPath(lettering.flourish, lettering.shadow->colour);
        painter.restore();
    }
    painter.fillPath(word, lettering.fill);
    painter.strokePath(word, lettering.outline);
    if (!lettering.flourish.isEmpty())
        painter.fillPath(lettering.flourish, lettering.fill);
}

} // namespace drawing
