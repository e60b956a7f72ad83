#pragma once

#include "drawing/picture.h"

#include <QIcon>
#include <QRectF>
#include <QSize>

#include <array>

class QPainter;

namespace main_window
{

// The title banner: the game's name in red-to-orange metallic capitals above a yellow subtitle,
// on a dark grey textured ground.
void paintTitleBanner(QPainter& painter, const QRectF& area);
inline constexpr drawing::Picture kTitleBanner{"title_banner", paintTitleBanner};
// The banner's size on a screen of 96 dpi.
inline constexpr QSize kTitleBannerSize{338, 178};

// The window icon in the banner's colours, drawn ahead at the sizes window systems ask for.
void paintIcon(QPainter& painter, const QRectF& area);
inline constexpr drawing::Picture kIcon{"icon", paintIcon};
inline constexpr std::array kIconSizes{16, 24, 32, 48, 64, 128};
QIcon applicationIcon();

} // namespace main_window
