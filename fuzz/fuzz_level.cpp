#include "calc/calculation.h"
#include "text/bitext.h"

#include <QLocale>
#include <QString>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

// Every input is typed into the level prompt of every class, in German under de_DE and in English
// under en_US. The program must answer as an independent reading of the text predicts, and a
// total must be the exact one of the level that the rounding gives.
namespace
{

class PromptHost : public calc::CalculationHost
{
  public:
    PromptHost(const QString& typed, const QLocale& locale) : m_typed(typed), m_locale(locale) {}

    void enablePerson(int) override {}
    void showMessage(const QString& text) override { messages.push_back(text); }
    QString promptForText(const QString&) override
    {
        ++prompts;
        return m_typed;
    }
    QLocale numberLocale() const override { return m_locale; }

    std::vector<QString> messages;
    int prompts = 0;

  private:
    const QString& m_typed;
    QLocale m_locale;
};

struct Setting {
    QLocale::Language language;
    QLocale::Territory territory;
    qint16 flag;
    char decimalPoint;
    const char* invalid;
    const char* nothingToCount;
    const char* tooHigh;
    const char* resultBefore;
    const char* resultMiddle;
    const char* resultAfter;
};

const Setting kSettings[] = {
    {QLocale::German, QLocale::Germany, 0, ',', "Ungültige Zahl!", "Da gibt es nichts zu rechnen!",
     "Der Level ist zu hoch!", "Für den Level ", " brauchst du insgesamt ", " Punkte!"},
    {QLocale::English, QLocale::UnitedStates, 1, '.', "Invalid number!",
     "Here is nothing to count!", "The level is too high!", "For the level ", " you need ",
     " points!"},
};

// Race code and profession code of one pair of each class 1..18.
constexpr int kPairOfClass[19][2] = {{0, 0},    {40, 26}, {80, 26},  {160, 26}, {80, 1},
                                     {40, 22},  {40, 30}, {160, 22}, {80, 3},   {80, 8},
                                     {80, 14},  {200, 2}, {80, 17},  {200, 17}, {280, 15},
                                     {360, 17}, {200, 6}, {280, 6},  {400, 6}};

constexpr qint64 kUntouched = -7;

[[noreturn]] void fail(const char* what, const QString& typed, int cls, const Setting& setting,
                       const std::vector<QString>& shown)
{
    std::fprintf(stderr, "level path: %s\n  class %d, flag %d, typed (%lld chars) \"%s\"\n", what,
                 cls, int(setting.flag), static_cast<long long>(typed.size()),
                 typed.left(200).toUtf8().constData());
    for (const QString& message : shown)
        std::fprintf(stderr, "  shown: \"%s\"\n", message.left(300).toUtf8().constData());
    std::abort();
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The level prompt's notation: blanks or tabs around, an optional sign, ASCII digits, optionally
// the decimal separator and more digits. Returns the number as C-locale text, or nothing.
std::optional<std::string> numberText(const QString& typed, char decimalPoint)
{
    qsizetype i = 0;
    qsizetype end = typed.size();
    while (i < end && (typed[i] == u' ' || typed[i] == u'\t'))
        ++i;
    while (end > i && (typed[end - 1] == u' ' || typed[end - 1] == u'\t'))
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

// The sum of the running values of passes 0..L-1 for a whole level L >= 1.
__int128 exactTotal(__int128 w, __int128 s, __int128 level)
{
    return level * w + 264 * level * (level - 1) + s * (level - 1) * level * (level + 1) / 6;
}

QString decimal(__int128 value)
{
    return QString::number(static_cast<qint64>(value));
}

void check(const QString& typed, int cls, const Setting& setting)
{
    Module1::intSprache = setting.flag;
    const QLocale locale(setting.language, setting.territory);
    calc::StateRecord state;
    state.intRasse = qint16(kPairOfClass[cls][0]);
    state.intProfession = qint16(kPairOfClass[cls][1]);
    state.lngGesamt = kUntouched;
    PromptHost host(typed, locale);
    calc::calculate(state, host);

    const auto expectOnly = [&](const char* message, qint64 total, const char* what) {
        if (host.messages.size() != 1 || host.messages.front() != QString::fromUtf8(message))
            fail(what, typed, cls, setting, host.messages);
        if (state.lngGesamt != total)
            fail("total field", typed, cls, setting, host.messages);
    };
    const qint64 w = 665 + cls;
    const qint64 s = 6 * cls + 6;
    if (host.prompts != 1 || state.intKlasse != cls || state.intSchritt != s)
        fail("class not taken", typed, cls, setting, host.messages);
    if (typed.isEmpty()) {
        const char* noInput = setting.flag == 0
                                  ? "Es wurde nichts eingegeben oder Abbrechen angeklickt."
                                  : "You have make no input or pushed abort.";
        return expectOnly(noInput, kUntouched, "empty text");
    }
    const std::optional<std::string> number = numberText(typed, setting.decimalPoint);
    if (!number)
        return expectOnly(setting.invalid, kUntouched, "not a number");
    errno = 0;
    double value = std::strtod(number->c_str(), nullptr);
    if (errno == ERANGE && std::fabs(value) >= 1.0)
        return expectOnly(setting.invalid, kUntouched, "beyond a double");
    // Below the normal range strtod still gives the nearest double, a subnormal or a signed zero,
    // as the program does.

    const double levelMinusOne = value - 1.0;
    // Halves to even: the default rounding mode of nearbyint.
    const double bound = std::nearbyint(levelMinusOne);
    if (bound > 32767.0)
        return expectOnly(setting.tooHigh, kUntouched, "level above the loop's width");
    const qint64 passes = bound >= 1.0 ? qint64(bound) : 0;
    const __int128 total = exactTotal(w, s, passes + 1);
    const __int128 running = w + 528 * passes + s * passes * (passes + 1) / 2;
    // The message names the typed number itself.
    const double shown = value;
    if (shown == 0.0)
        return expectOnly(setting.nothingToCount, w, "level zero");

    if (host.messages.size() != 1)
        fail("one result message", typed, cls, setting, host.messages);
    const QString message = host.messages.front();
    const QString before = QString::fromUtf8(setting.resultBefore);
    const QString middle = QString::fromUtf8(setting.resultMiddle);
    const QString after = QString::fromUtf8(setting.resultAfter);
    const QString expectedTail = middle + decimal(total) + after;
    if (!message.startsWith(before) || !message.endsWith(expectedTail))
        fail("wrong total", typed, cls, setting, host.messages);
    if (state.lngGesamt != total || state.lngWert != running ||
        state.intZuwachs != 528 + passes * s)
        fail("state record after the loop", typed, cls, setting, host.messages);

    // The level as shown must read back as the typed number (15 significant digits).
    std::string levelShown =
        message.mid(before.size(), message.size() - before.size() - expectedTail.size())
            .toStdString();
    for (char& c : levelShown) {
        if (c == setting.decimalPoint)
            c = '.';
        else if (c == '.' || c == ',')
            fail("grouping in the level", typed, cls, setting, host.messages);
    }
    char* parsedEnd = nullptr;
    const double readBack = std::strtod(levelShown.c_str(), &parsedEnd);
    if (levelShown.empty() || *parsedEnd != '\0' ||
        std::fabs(readBack - shown) > 1e-14 * std::fabs(shown))
        fail("level text", typed, cls, setting, host.messages);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString typed =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const Setting& setting : kSettings) {
        for (int cls = 1; cls <= 18; ++cls)
            check(typed, cls, setting);
    }
    return 0;
}
