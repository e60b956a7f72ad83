#pragma once

#include <QColor>

#include <initializer_list>

// Contrast as the web's accessibility guidelines measure it (WCAG 2.1): from the relative
// luminance of two sRGB colours, 1:1 for equal colours up to 21:1 for black on white.
namespace app
{

// What a control's outline must reach against what it stands on to be seen (non-text contrast).
inline constexpr double kNonTextContrast = 3.0;

double relativeLuminance(const QColor& colour);

// The larger luminance plus 0.05 over the smaller plus 0.05.
double contrastRatio(const QColor& a, const QColor& b);

// The opaque colour over the ground that a colour with transparency shows as.
QColor blendedOver(const QColor& colour, const QColor& ground);

// The preferred colour if it reaches the ratio against every ground; otherwise the first colour
// on the way from it to black or to white (whichever stands out more) that does.
QColor standingOut(const QColor& preferred, std::initializer_list<QColor> grounds, double ratio);

} // namespace app
