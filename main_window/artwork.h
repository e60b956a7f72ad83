#pragma once

#include <QIcon>
#include <QRectF>

class QPainter;

namespace main_window
{

// The title banner: the game's name in red-to-orange metallic capitals above a yellow subtitle,
// on a dark grey textured ground.
void paintTitleBanner(QPainter& painter, const QRectF& area);

// The window icon in the banner's colours.
void paintIcon(QPainter& painter, const QRectF& area);
QIcon applicationIcon();

} // namespace main_window
