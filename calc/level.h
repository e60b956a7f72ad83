#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// Reading the typed level and the rounding of the points loop's bound.
namespace calc
{

// The number that a typed text stands for, or nothing when the text is no number. A number is:
// blanks or tabs around, an optional sign, ASCII digits, and optionally the locale's decimal
// separator followed by more digits. Group separators, exponents and the spellings of infinity
// and NaN are no numbers, and neither is a value too large for a double.
std::optional<double> parseLevel(const QString& text, const QLocale& locale);

// The value rounded to the nearest integer, halves to the even neighbour, when that fits in 16
// bits; nothing otherwise.
std::optional<qint16> roundHalfEvenToInt16(double value);

// A level as the result message shows it: up to 15 significant digits, the locale's decimal
// separator, no grouping.
QString levelText(double level, const QLocale& locale);

} // namespace calc
