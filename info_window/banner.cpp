/*
 * Paints the signature banner. The ground is navy with pseudo-random soft blotches and a shade at
 * top and bottom, and the name is drawn on it in gold script with a dark outline, a shadow and a
 * swash beneath. paintSignatureBanner clips to the area, paints the ground, then hands the word,
 * its box and the swash path to drawing::paintLettering.
 */
#include "info_window/banner.h"

#include "drawing/font_families.h"
#include "drawing/lettering.h"
#include "drawing/scatter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace info_window
{
namespace
{

void paintMottledGround(QPainter& painter, const QRectF& area)
{
    painter.fillRect(area, QColor(0x0b, 0x16, 0x4a));
    // A fixed pseudo-random scatter of soft blotches: the same mottle on every paint.
    drawing::FixedScatter scatter(0x0b1a4e5du);
    const auto next = [&scatter] { return scatter.next(); };
    painter.setPen(Qt::NoPen);
    const qreal h = area.height();
    // Each blotch takes five draws: two for its point, one for its radius, one for light or dark
    // and one for its alpha, since the conditional evaluates only the chosen colour. Changing
    // their count or order changes the whole mottle.
    for (int i = 0; i < 140; ++i) {
        const QPointF at = scatter.pointIn(area);
        // The radius runs from 6% to under 28% of the height, about 4.9 to 23 pixels at a height
        // of 82.
        const qreal radius = h * (0.06 + next() * 0.22);
        const bool light = next() < 0.55;
        const QColor tone = light ? QColor(0x2c, 0x4c, 0xb0, 70 + int(next() * 60))
                                  : QColor(0x02, 0x06, 0x22, 60 + int(next() * 70));
        QRadialGradient blotch(at, radius);
        blotch.setColorAt(0, tone);
        blotch.setColorAt(1, QColor(tone.red(), tone.green(), tone.blue(), 0));
        painter.setBrush(blotch);
        painter.drawEllipse(at, radius, radius);
    }
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setColorAt(0, QColor(0, 0, 0x20, 60));
    shade.setColorAt(0.5, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0x10, 100));
    painter.fillRect(area, shade);
}

// A pen stroke that swells in the middle and runs out thin at both ends.
QPainterPath swash(const QRectF& area)
{
    const qreal w = area.width();
    const qreal h = area.height();
    const QPointF start(area.left() + w * 0.14, area.top() + h * 0.80);
    const QPointF end(area.left() + w * 0.90, area.top() + h * 0.70);
    // The second curve returns from end to start along a higher path, so the closed shape is thin
    // where the curves meet and thickest between them.
    QPainterPath path(start);
    path.cubicTo(area.left() + w * 0.40, area.top() + h * 0.96, area.left() + w * 0.66,
                 area.top() + h * 0.90, end.x(), end.y());
    path.cubicTo(area.left() + w * 0.66, area.top() + h * 0.84, area.left() + w * 0.40,
                 area.top() + h * 0.89, start.x(), start.y());
    return path;
}

} // namespace

void paintSignatureBanner(QPainter& painter, const QRectF& area)
{
    painter.save();
    // Blotches reach up to their radius past the area's edge, and the clip keeps them inside; save
    // and restore keep the clip from reaching the caller.
    painter.setClipRect(area);
    paintMottledGround(painter, area);

    QFont script = drawing::letteringFont(drawing::kScriptLetteringFamily);
    script.setStyleHint(QFont::Cursive);
    script.setItalic(true);
    const qreal w = area.width();
    const qreal h = area.height();
    const QRectF box(area.left() + w * 0.08, area.top() + h * 0.06, w * 0.84, h * 0.74);

    QLinearGradient gold(0, box.top(), 0, box.bottom());
    gold.setColorAt(0.0, QColor(0xff, 0xf2, 0x8a));
    gold.setColorAt(0.5, QColor(0xff, 0xd4, 0x1e));
    gold.setColorAt(1.0, QColor(0xe0, 0xa0, 0x00));

    drawing::paintLettering(
        painter, {.text = QStringLiteral("Quorantis"),
                  .font = script,
                  .box = box,
                  .fill = gold,
                  .outline = QPen(QColor(0x5a, 0x3c, 0x00), std::max<qreal>(0.4, h / 160)),
                  .shadow = drawing::Shadow{{w * 0.008, h * 0.03}, QColor(0, 0, 0x10, 160)},
                  .flourish = swash(area)});
    painter.restore();
}

} // namespace info_window
