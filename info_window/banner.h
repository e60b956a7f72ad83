#pragma once

#include <QRectF>

class QPainter;

namespace info_window
{

// The information window's banner: the signature "Quorantis" in yellow script with a swash
// beneath it, on a dark blue mottled ground. Drawn from shapes, so it is sharp at any size.
void paintSignatureBanner(QPainter& painter, const QRectF& area);

} // namespace info_window
