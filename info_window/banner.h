#pragma once

#include "drawing/picture.h"

#include <QRectF>
#include <QSize>

class QPainter;

namespace info_window
{

// The information window's banner: the signature "Quorantis" in yellow script with a swash
// beneath it, on a dark blue mottled ground. Drawn from shapes, so it is sharp at any size.
void paintSignatureBanner(QPainter& painter, const QRectF& area);
inline constexpr drawing::Picture kSignatureBanner{"signature_banner", paintSignatureBanner};
// The banner's size on a screen of 96 dpi.
inline constexpr QSize kSignatureBannerSize{300, 82};

} // namespace info_window
