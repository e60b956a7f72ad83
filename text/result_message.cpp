/*
 * Formats a level for the result message and builds the message from it. levelText writes the
 * magnitude in scientific notation with fifteen significant digits, then places the decimal point
 * by the exponent. It adds the locale's minus sign and decimal separator itself, so it uses no
 * exponent and no grouping. resultMessage puts that text and the points between the three sentence
 * pieces of the chosen language.
 */
#include "text/result_message.h"

#include "text/messages.h"

#include <charconv>
#include <cmath>
#include <string>

namespace text
{

QString levelText(double level, const QLocale& locale)
{
    // Fifteen significant digits in scientific notation, then the point moved by the exponent.
    // The buffer holds the longest such text, "d.dddddddddddddde+ddd", so the conversion always
    // succeeds.
    char buffer[1 + 1 + 14 + 2 + 3];
    // Taking the absolute value lets the sign be added from the locale afterwards. Precision 14
    // after the point gives fifteen significant digits, rounded by to_chars.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(level),
                                         std::chars_format::scientific, 14);
    Q_ASSERT(ec == std::errc());
    const std::string scientific(buffer, end);
    const auto e = scientific.find('e');
    // Takes the lead digit plus the fourteen after the point and skips the '.'. For example, 2.5
    // gives "2.50000000000000e+00" and so "250000000000000", which trims to "25" with exponent 0.
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
    const int exponent = std::stoi(scientific.substr(e + 1));
    // At least one digit stays, so 0.0 keeps "0" and then takes the second branch as whole "0".
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string whole;
    std::string fraction;
    // For 2.5, pointAt is 1, giving whole "2" and fraction "5". For 32768, the digits "32768" have
    // exponent 4, so pointAt is 5 and equals their length, and no zeros are added.
    const int pointAt = exponent + 1; // digits before the decimal point
    if (pointAt <= 0) {
        whole = "0";
        fraction = std::string(std::size_t(-pointAt), '0') + digits;
    } else if (std::size_t(pointAt) >= digits.size()) {
        whole = digits + std::string(std::size_t(pointAt) - digits.size(), '0');
    } else {
        whole = digits.substr(0, std::size_t(pointAt));
        fraction = digits.substr(std::size_t(pointAt));
    }
    // Checking level != 0.0 as well keeps -0.0 from showing a minus sign.
    QString shown = std::signbit(level) && level != 0.0 ? locale.negativeSign() : QString();
    shown += QString::fromLatin1(whole);
    // A whole number gets no decimal separator.
    if (!fraction.empty())
        shown += locale.decimalPoint() + QString::fromLatin1(fraction);
    return shown;
}

QString resultMessage(double level, qint64 points, Language language, const QLocale& locale)
{
    // QString::number writes the points with plain digits and no grouping, whatever the locale.
    return pick(kResultBefore, language) + levelText(level, locale) +
           pick(kResultMiddle, language) + QString::number(points) + pick(kResultAfter, language);
}

} // namespace text
