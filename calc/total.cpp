#include "calc/total.h"

#include "calc/level.h"

namespace calc
{

Total totalFor(const ClassParameters& parameters, double level)
{
    const double levelMinusOne = level - 1.0;
    // A bound below the 16-bit range means no pass at all, like any bound below 1.
    const std::optional<qint16> bound = roundHalfEvenToInt16(levelMinusOne);
    if (!bound && levelMinusOne > 0)
        return {Total::Outcome::TooHigh};

    qint64 runningValue = parameters.startValue;
    qint64 increment = kStartIncrement;
    qint64 total = runningValue;
    for (int pass = 1; pass <= bound.value_or(0); ++pass) {
        increment += parameters.step;
        runningValue += increment;
        total += runningValue;
    }
    if (level == 0.0)
        return {Total::Outcome::NothingToCount, total};
    return {Total::Outcome::Points, total};
}

} // namespace calc
