#pragma once

#include <QLocale>
#include <QString>

#include <optional>
#include <variant>

// Reading the typed level and the rounding of the points loop's bound.
namespace calc
{

// Why a typed text gives no level.
enum class LevelRefusal {
    NothingTyped, // the empty text, also what a cancelled prompt gives
    NotANumber,
};

// A level, or why the text is none.
using LevelReading = std::variant<double, LevelRefusal>;

LevelReading readLevel(const QString& text, const QLocale& locale);

// The number that a typed text stands for, or nothing when the text is no number. A number is:
// blanks or tabs around, an optional sign, ASCII digits, and optionally the locale's decimal
// separator followed by more digits. Group separators, exponents and the spellings of infinity
// and NaN are no numbers, and neither is a value too large for a double.
std::optional<double> parseLevel(const QString& text, const QLocale& locale);

// The value rounded to the nearest integer, halves to the even neighbour, when that fits in 16
// bits; nothing otherwise.
std::optional<qint16> roundHalfEvenToInt16(double value);

} // namespace calc
