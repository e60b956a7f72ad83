#include "calc/level.h"

#include <charconv>
#include <cmath>
#include <string>

namespace calc
{
namespace
{

// Every kind of Unicode white space is a blank: a level pasted from a web page or a document
// brings no-break and narrow spaces around it.
bool isBlank(QChar c)
{
    return c.isSpace();
}
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

std::optional<double> parseLevel(const QString& text, const QLocale& locale)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    const QStringView s = QStringView(text).sliced(begin, end - begin);

    std::string ascii;
    qsizetype i = 0;
    const QString minus = locale.negativeSign();
    const QString plus = locale.positiveSign();
    if (s.startsWith(u'-') || (!minus.isEmpty() && s.startsWith(minus))) {
        ascii += '-';
        i = s.startsWith(u'-') ? 1 : minus.size();
    } else if (s.startsWith(u'+') || (!plus.isEmpty() && s.startsWith(plus))) {
        i = s.startsWith(u'+') ? 1 : plus.size();
    }

    const auto takeDigits = [&] {
        const qsizetype first = i;
        while (i < s.size() && isAsciiDigit(s[i]))
            ascii += char(s[i++].unicode());
        return i > first;
    };
    if (!takeDigits())
        return std::nullopt;
    const QString point = locale.decimalPoint();
    if (i < s.size()) {
        if (point.isEmpty() || !s.sliced(i).startsWith(point))
            return std::nullopt;
        i += point.size();
        ascii += '.';
        if (!takeDigits())
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;

    double value = 0.0;
    const char* first = ascii.data();
    const char* last = first + ascii.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        // A fraction too small for a double is as good as zero; a value too large for one is no
        // number the program can work with.
        const auto point = ascii.find('.');
        const auto intPart = ascii.substr(0, point);
        if (intPart.find_first_not_of("-0") != std::string::npos)
            return std::nullopt;
        return ascii.front() == '-' ? -0.0 : 0.0;
    }
    if (ec != std::errc() || ptr != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

LevelReading readLevel(const QString& text, const QLocale& locale)
{
    if (text.isEmpty())
        return LevelRefusal::NothingTyped;
    if (const std::optional<double> level = parseLevel(text, locale))
        return Level{*level};
    return LevelRefusal::NotANumber;
}

} // namespace calc
