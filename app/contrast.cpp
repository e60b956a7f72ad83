#include "app/contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace app
{
namespace
{

// The linear light of an 8-bit sRGB channel value. A window's options weigh dozens of colours
// while they are first drawn; a power function per channel would cost more than the rest of it.
double linear(int channel)
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> linearOf{};
        for (std::size_t i = 0; i < linearOf.size(); ++i) {
            const double value = double(i) / 255.0;
            linearOf[i] = value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        }
        return linearOf;
    }();
    return table[std::size_t(std::clamp(channel, 0, 255))];
}

double weakestContrast(const QColor& colour, std::initializer_list<QColor> grounds)
{
    double weakest = 21.0;
    for (const QColor& ground : grounds)
        weakest = std::min(weakest, contrastRatio(colour, ground));
    return weakest;
}

QColor mixed(const QColor& from, const QColor& to, double share)
{
    const auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

double relativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor blendedOver(const QColor& colour, const QColor& ground)
{
    return mixed(ground.toRgb(), colour.toRgb(), colour.alphaF());
}

QColor standingOut(const QColor& preferred, std::initializer_list<QColor> grounds, double ratio)
{
    const QColor start = preferred.toRgb();
    if (weakestContrast(start, grounds) >= ratio)
        return preferred;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor extreme =
        weakestContrast(black, grounds) >= weakestContrast(white, grounds) ? black : white;
    // Small steps keep the colour as close to the preferred one as the ratio allows.
    constexpr int kSteps = 64;
    for (int step = 1; step < kSteps; ++step) {
        const QColor candidate = mixed(start, extreme, double(step) / kSteps);
        if (weakestContrast(candidate, grounds) >= ratio)
            return candidate;
    }
    return extreme;
}

} // namespace app
