/*
 * Computes a class's experience total for a level by replaying the growth loop up to a rounded
 * bound. roundHalfEvenToInt16 gives that bound, and totalFor turns a missing bound into TooHigh
 * only when the level lies above 1.
 */
#include "calc/total.h"

#include <cmath>
#include <limits>

namespace calc
{

Total totalFor(ProgressionClass progressionClass, Level level)
{
    const ClassParameters parameters = parametersOf(progressionClass);
    const double levelMinusOne = level.value - 1.0;
    // A bound below the 16-bit range means no pass at all, like any bound below 1.
    const std::optional<qint16> bound = roundHalfEvenToInt16(levelMinusOne);
    if (!bound && levelMinusOne > 0)
        return {Total::Outcome::TooHigh};

    qint64 runningValue = parameters.startValue;
    qint64 increment = kStartIncrement;
    qint64 total = runningValue;
    // Level 3.5 gives 2.5, which rounds to 2: two passes add the running values of levels 2 and 3
    // to level 1's start value.
    for (int pass = 1; pass <= bound.value_or(0); ++pass) {
        increment += parameters.step;
        runningValue += increment;
        total += runningValue;
    }
    if (level.value == 0.0)
        return {Total::Outcome::NothingToCount, total};
    return {Total::Outcome::Points, total};
}

std::optional<qint16> roundHalfEvenToInt16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    double rounded = std::round(value); // halves away from zero
    // For -2.5, std::round gives -3, which is odd, so one step toward zero gives -2.
    if (std::fabs(value - std::trunc(value)) == 0.5 && std::fmod(rounded, 2.0) != 0.0)
        rounded -= std::copysign(1.0, value);
    if (rounded < std::numeric_limits<qint16>::min() ||
        rounded > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(rounded);
}

} // namespace calc
