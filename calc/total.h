#pragma once

#include "calc/class_table.h"
#include "calc/level.h"

#include <QtGlobal>

#include <optional>

// The experience points a class needs in total to reach a level.
namespace calc
{

inline constexpr qint64 kStartIncrement = 528;

struct Total {
    enum class Outcome {
        Points,         // points holds the total
        NothingToCount, // level 0; points holds the class's start value
        TooHigh,        // the level lies beyond what the points loop counts
    };
    Outcome outcome;
    qint64 points = 0;
};

// The points loop: the running value starts at the class's start value and grows by an increment
// that starts at 528 and grows by the class's step; the total adds up the running values of
// levels 1 to the level, the level rounded half to even. The loop counts in 16 bits, so a level
// from 32768.5 up is too high; a level below 1 counts no pass and totals the start value. Running
// value, increment and total are 64 bits wide, so every countable level is exact.
Total totalFor(ProgressionClass progressionClass, Level level);

// The loop's bound: the value rounded to the nearest integer, halves to the even neighbour, when
// that fits in 16 bits; nothing otherwise.
std::optional<qint16> roundHalfEvenToInt16(double value);

} // namespace calc
