#pragma once

#include <QPoint>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

namespace app
{

// Paints a circle filling the square box.
using CircleDrawing = std::function<void(QPainter& painter, const QRectF& box)>;

// Draws an option circle of `side` pixels at `topLeft` from a copy in the application's pixmap
// cache: a window shows dozens of them in a few states, and copying is far cheaper than drawing
// them antialiased, for the first frame too. `look` names everything the circle's pixels depend
// on besides its size and scale (its colours). A copy lands on the pixels a drawing would cover
// only when the box starts and ends on whole device pixels; otherwise the circle is drawn.
void drawCachedCircle(QPainter& painter, QPoint topLeft, int side, const QString& look,
                      const CircleDrawing& draw);

} // namespace app
