#pragma once

#include <QRect>

// Layouts are given in twips: 1440 to the inch, 15 to a pixel at 96 dpi. Qt scales the pixels
// for high-dpi screens itself.
namespace widgets
{

inline constexpr int kTwipsPerPixel = 15;

constexpr int pixels(int twips)
{
    return twips / kTwipsPerPixel;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

} // namespace widgets
