#pragma once

#include <QLocale>
#include <QString>

#include <optional>
#include <variant>

// Reading the typed level.
namespace calc
{

// A level as the user typed it, fractions and signs included.
struct Level {
    double value;
};

// Why a typed text gives no level.
enum class LevelRefusal {
    NothingTyped, // the empty text, also what a cancelled prompt gives
    NotANumber,
};

// A level, or why the text is none.
using LevelReading = std::variant<Level, LevelRefusal>;

LevelReading readLevel(const QString& text, const QLocale& locale);

// The number that a typed text stands for, or nothing when the text is no number. A number is:
// any Unicode white space around (spaces, tabs, no-break spaces, …), an optional sign, ASCII
// digits, and optionally the locale's decimal separator followed by more digits. Group separators,
// exponents and the spellings of infinity and NaN are no numbers, and neither is a value too large
// for a double.
std::optional<double> parseLevel(const QString& text, const QLocale& locale);

} // namespace calc
