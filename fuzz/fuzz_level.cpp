#include "calc/class_table.h"
#include "calc/level.h"
#include "calc/total.h"
#include "support/total_oracle.h"
#include "text/result_message.h"

#include <QLocale>
#include <QString>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

// Every input is read as a typed level for every class, in German under de_DE and in English under
// en_US, the way "Berechnen" reads it. The program must answer as an independent reading of the
// text predicts, and a total must be the exact one of the level that the rounding gives.
namespace
{

struct Setting {
    QLocale::Language localeLanguage;
    QLocale::Territory territory;
    text::Language language;
    char decimalPoint;
    const char* resultBefore;
    const char* resultMiddle;
    const char* resultAfter;
};

const Setting kSettings[] = {
    {QLocale::German, QLocale::Germany, text::Language::German, ',', "Für den Level ",
     " brauchst du insgesamt ", " Punkte!"},
    {QLocale::English, QLocale::UnitedStates, text::Language::English, '.', "For the level ",
     " you need ", " points!"},
};

[[noreturn]] void fail(const char* what, const QString& typed, int cls, const Setting& setting,
                       const QString& shown = QString())
{
    std::fprintf(stderr, "level path: %s\n  class %d, %s, typed (%lld chars) \"%s\"\n", what, cls,
                 setting.decimalPoint == ',' ? "de_DE" : "en_US",
                 static_cast<long long>(typed.size()), typed.left(200).toUtf8().constData());
    if (!shown.isEmpty())
        std::fprintf(stderr, "  shown: \"%s\"\n", shown.left(300).toUtf8().constData());
    std::abort();
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Unicode's White_Space property, written out from the character database rather than taken from
// the library the program uses.
bool isWhiteSpace(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x09 && u <= 0x0d) || u == 0x20 || u == 0x85 || u == 0xa0 || u == 0x1680 ||
           (u >= 0x2000 && u <= 0x200a) || u == 0x2028 || u == 0x2029 || u == 0x202f ||
           u == 0x205f || u == 0x3000;
}

// The level prompt's notation: white space around, an optional sign, ASCII digits, optionally
// the decimal separator and more digits. Returns the number as C-locale text, or nothing.
std::optional<std::string> numberText(const QString& typed, char decimalPoint)
{
    qsizetype i = 0;
    qsizetype end = typed.size();
    while (i < end && isWhiteSpace(typed[i]))
        ++i;
    while (end > i && isWhiteSpace(typed[end - 1]))
        --end;
    std::string out;
    if (i < end && (typed[i] == u'+' || typed[i] == u'-'))
        out += char(typed[i++].unicode());
    const auto digits = [&] {
        const qsizetype first = i;
        while (i < end && isDigit(typed[i]))
            out += char(typed[i++].unicode());
        return i > first;
    };
    if (!digits())
        return std::nullopt;
    if (i < end) {
        if (typed[i] != QChar::fromLatin1(decimalPoint))
            return std::nullopt;
        ++i;
        out += '.';
        if (!digits() || i != end)
            return std::nullopt;
    }
    return out;
}

void check(const QString& typed, int cls, const Setting& setting)
{
    const QLocale locale(setting.localeLanguage, setting.territory);
    const calc::LevelReading reading = calc::readLevel(typed, locale);
    const auto* refusal = std::get_if<calc::LevelRefusal>(&reading);
    if (typed.isEmpty()) {
        if (!refusal || *refusal != calc::LevelRefusal::NothingTyped)
            fail("empty text", typed, cls, setting);
        return;
    }
    const std::optional<std::string> number = numberText(typed, setting.decimalPoint);
    errno = 0;
    const double value = number ? std::strtod(number->c_str(), nullptr) : 0.0;
    if (!number || (errno == ERANGE && std::fabs(value) >= 1.0)) {
        if (!refusal || *refusal != calc::LevelRefusal::NotANumber)
            fail("not a number", typed, cls, setting);
        return;
    }
    // Below the normal range strtod still gives the nearest double, a subnormal or a signed zero,
    // as the program does.
    if (refusal || std::get<calc::Level>(reading).value != value)
        fail("level read", typed, cls, setting);

    const calc::Total total =
        calc::totalFor(*calc::ProgressionClass::fromNumber(cls), calc::Level{value});
    // Halves to even: the default rounding mode of nearbyint.
    const double bound = std::nearbyint(value - 1.0);
    if (bound > 32767.0) {
        if (total.outcome != calc::Total::Outcome::TooHigh)
            fail("level above the loop's width", typed, cls, setting);
        return;
    }
    const qint64 expected = oracle::total(cls, bound >= 1.0 ? qint64(bound) + 1 : 1);
    if (total.points != expected)
        fail("wrong total", typed, cls, setting);
    if (value == 0.0) {
        if (total.outcome != calc::Total::Outcome::NothingToCount)
            fail("level zero", typed, cls, setting);
        return;
    }
    if (total.outcome != calc::Total::Outcome::Points)
        fail("no total", typed, cls, setting);

    const QString message = text::resultMessage(value, total.points, setting.language, locale);
    const QString before = QString::fromUtf8(setting.resultBefore);
    const QString expectedTail = QString::fromUtf8(setting.resultMiddle) +
                                 QString::number(expected) + QString::fromUtf8(setting.resultAfter);
    if (!message.startsWith(before) || !message.endsWith(expectedTail))
        fail("result message", typed, cls, setting, message);

    // The level as shown must be in the prompt's own notation and read back as the typed number
    // (15 significant digits).
    const QString levelShown =
        message.mid(before.size(), message.size() - before.size() - expectedTail.size());
    const std::optional<std::string> shownNumber = numberText(levelShown, setting.decimalPoint);
    if (!shownNumber)
        fail("level text outside the prompt's notation", typed, cls, setting, message);
    const double readBack = std::strtod(shownNumber->c_str(), nullptr);
    if (std::fabs(readBack - value) > 1e-14 * std::fabs(value))
        fail("level text", typed, cls, setting, message);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString typed =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const Setting& setting : kSettings) {
        for (int cls = 1; cls <= calc::kClassCount; ++cls)
            check(typed, cls, setting);
    }
    return 0;
}
