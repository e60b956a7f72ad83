#pragma once

#include <QtGlobal>

// The experience points of a class and level from the closed form of the points loop, written
// independently of the program: the loop's pass i (0 for the start value) has the running value
// w + 528 i + s i (i + 1) / 2, and the total adds passes 0 .. L - 1.
namespace oracle
{

constexpr qint64 startValue(int progressionClass)
{
    return 665 + progressionClass;
}

constexpr qint64 step(int progressionClass)
{
    return 6 * progressionClass + 6;
}

// The total for a whole level L >= 1.
constexpr qint64 total(int progressionClass, qint64 level)
{
    const qint64 w = startValue(progressionClass);
    const qint64 s = step(progressionClass);
    const qint64 n = level;
    return n * w + 264 * n * (n - 1) + s * (n - 1) * n * (n + 1) / 6;
}

static_assert(total(1, 1) == 666 && total(1, 2) == 1872 && total(12, 2) == 1960);

} // namespace oracle
