/*
 * Answers a terminal request without the window: answerInTerminal settles the language, then
 * either the list or a calculation, finds race, profession and character by comparing the typed
 * names with the window's captions in both languages, and checks how the options go together
 * before handing the progression class to oneLevel or levelTable. Each helper returns a finished
 * TerminalAnswer, so the first problem found decides the exit status: 2 for usage errors and
 * unknown names, 1 for the window's refusals. Nothing is written here; the caller writes out and
 * err.
 */
#include "app/terminal.h"

#include "calc/class_table.h"
#include "calc/codes.h"
#include "calc/level.h"
#include "calc/total.h"
#include "main_window/option_names.h"
#include "main_window/presets.h"
#include "text/bitext.h"
#include "text/main_captions.h"
#include "text/messages.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <variant>

namespace app
{
namespace
{

constexpr QLatin1StringView kProgram(TYRVANE_PROGRAM);

// The lowest level a table starts at: the loop bound's 16 bits, as for the highest.
constexpr int kLowestTableLevel = -32768;

// A name as it is compared: composed, case folded, the German letters written out as on the
// options' object names (ä as ae, ß as ss), without blanks and abbreviation points ("Barbar.").
QString comparable(const QString& name)
{
    QString result;
    // Composing first lets a decomposed a with diaeresis reach the switch as one ä, and folding
    // turns Ä, Ö and Ü into the lower-case letters it lists; so " Mä ß." becomes "maess".
    for (const QChar c : name.normalized(QString::NormalizationForm_C).toCaseFolded()) {
        if (c.isSpace() || c == u'.')
            continue;
        switch (c.unicode()) {
        case u'ä':
            result += u"ae";
            break;
        case u'ö':
            result += u"oe";
            break;
        case u'ü':
            result += u"ue";
            break;
        case u'ß':
            result += u"ss";
            break;
        default:
            result += c;
        }
    }
    return result;
}

QString shown(const char* control, text::Language language)
{
    return text::pick(text::captionOf(control), language);
}

// The row whose option the window captions `wanted`, in either language.
template <class Table, class Row>
std::optional<std::size_t> placeCaptioned(const Table& table, const char* Row::*name,
                                          const QString& wanted)
{
    const QString key = comparable(wanted);
    // Every row is tried against both its German and its English caption, whatever --language
    // says, and the first match wins; nullopt leads the caller to unknownName.
    for (std::size_t i = 0; i < table.size(); ++i) {
        const BiText caption = text::captionOf(table[i].*name);
        if (key == comparable(QString::fromUtf8(caption.de)) ||
            key == comparable(QString::fromUtf8(caption.en)))
            return i;
    }
    return std::nullopt;
}

TerminalAnswer usageError(const QString& reason)
{
    // Exit status 2, with the reason and then the usage line on standard error and nothing on
    // standard output.
    return {2, {}, QStringLiteral("%1: %2\n%3\n").arg(kProgram, reason, terminalUsage())};
}

TerminalAnswer unknownName(const char* option, const QString& name)
{
    // Also status 2; the name is quoted as it was typed, not as it was compared.
    return {2,
            {},
            QStringLiteral("%1: --%2: nothing is called '%3'; '%1 --list' shows the names\n")
                .arg(kProgram, QLatin1StringView(option), name)};
}

// The window's message for a choice or level it refuses.
TerminalAnswer refusal(const BiText& message, text::Language language)
{
    // Status 1, with the message in the chosen language on standard error only.
    return {1, {}, text::pick(message, language) + u'\n'};
}

// The races that may take the profession, as the window captions them.
QString racesFor(calc::Profession profession, text::Language language)
{
    QStringList races;
    for (const main_window::RaceOption& option : main_window::kRaceOptions) {
        // Listed in the window's race order and joined by ", "; an empty string if no race
        // combines.
        if (calc::combines(option.race, profession))
            races << shown(option.name, language);
    }
    return races.join(QLatin1StringView(", "));
}

QString professionCaption(calc::Profession profession, text::Language language)
{
    // The option is found through calc::indexOf, so the table's order must follow that index.
    return shown(main_window::kProfessionOptions[calc::indexOf(profession)].name, language);
}

// Each frame's caption on a line of its own, then one line per option, indented by a tab: its
// caption, then (tab-separated) what goes with it.
QString listing(text::Language language)
{
    QString out = shown("Frame2", language) + u'\n';
    for (const main_window::RaceOption& option : main_window::kRaceOptions)
        out += u'\t' + shown(option.name, language) + u'\n';
    out += shown("Frame3", language) + u'\n';
    for (const main_window::ProfessionOption& option : main_window::kProfessionOptions) {
        out += u'\t' + shown(option.name, language);
        // JokePackage gets no races column; it is the one profession that answerInTerminal lets go
        // without a race.
        if (option.profession != calc::Profession::JokePackage)
            out += u'\t' + racesFor(option.profession, language);
        out += u'\n';
    }
    out += shown("Frame1", language) + u'\n';
    for (const main_window::Preset& preset : main_window::kPresets) {
        // A character with a fixed race shows that race; an open-race one shows every race its
        // profession allows.
        out += u'\t' + shown(preset.person, language) + u'\t' +
               professionCaption(preset.profession, language) + u'\t' +
               (preset.race
                    ? shown(main_window::kRaceOptions[calc::indexOf(*preset.race)].name, language)
                    : racesFor(preset.profession, language)) +
               u'\n';
    }
    return out;
}

// The total of one level, or the window's message for a level it refuses.
std::variant<qint64, BiText> totalAt(calc::ProgressionClass progressionClass, calc::Level level)
{
    const calc::Total total = calc::totalFor(progressionClass, level);
    // Each of the three outcomes returns, so the end is reached only with a value outside the
    // enumeration.
    switch (total.outcome) {
    case calc::Total::Outcome::TooHigh:
        return text::kLevelTooHigh;
    case calc::Total::Outcome::NothingToCount:
        return text::kNothingToCount;
    case calc::Total::Outcome::Points:
        return total.points;
    }
    Q_UNREACHABLE();
}

TerminalAnswer oneLevel(calc::ProgressionClass progressionClass, const QString& typed,
                        text::Language language, const QLocale& locale)
{
    // Read in the caller's locale, unlike a table's ends; an empty entry gets kNoInput and any
    // other refusal gets kInvalidNumber.
    const calc::LevelReading reading = calc::readLevel(typed, locale);
    if (const auto* refused = std::get_if<calc::LevelRefusal>(&reading)) {
        return refusal(*refused == calc::LevelRefusal::NothingTyped ? text::kNoInput
                                                                    : text::kInvalidNumber,
                       language);
    }
    const auto total = totalAt(progressionClass, std::get<calc::Level>(reading));
    if (const auto* message = std::get_if<BiText>(&total))
        return refusal(*message, language);
    return {0, QString::number(std::get<qint64>(total)) + u'\n', {}};
}

// A table of whole levels, FIRST-LAST: every line is computed before any is written, so a level
// the window refuses leaves the output empty.
TerminalAnswer levelTable(calc::ProgressionClass progressionClass, const QString& range,
                          text::Language language)
{
    // Two signed integers around a hyphen, with blanks allowed: " 3 - -2 " captures "3" and "-2";
    // decimals and other notations do not match.
    static const QRegularExpression form(
        QStringLiteral("^\\s*([+-]?[0-9]+)\\s*-\\s*([+-]?[0-9]+)\\s*$"));
    const QRegularExpressionMatch match = form.match(range);
    if (!match.hasMatch())
        return refusal(text::kInvalidNumber, language);
    // Digits alone always read as a number; one too large for a double is none.
    const std::optional<double> first = calc::parseLevel(match.captured(1), QLocale::c());
    const std::optional<double> last = calc::parseLevel(match.captured(2), QLocale::c());
    if (!first || !last)
        return refusal(text::kInvalidNumber, language);
    // For example, "10-1" is a usage error with status 2, while "5-5" gives a single line.
    if (*first > *last)
        return usageError(QStringLiteral("--levels: FIRST is above LAST"));
    // Only the last level is weighed before the loop, so a table that reaches too high is refused
    // before any line is computed.
    const auto totalAtLast = totalAt(progressionClass, calc::Level{*last});
    if (const auto* message = std::get_if<BiText>(&totalAtLast))
        return refusal(*message, language);
    // totalAt does not bound the lower end, so it is checked on its own: with a last level that
    // totalAt accepts, "-40000-1" is a usage error.
    if (*first < kLowestTableLevel)
        return usageError(QStringLiteral("--levels: a table starts at level %1 at the lowest")
                              .arg(kLowestTableLevel));
    // Both ends now lie within the loop bound's 16 bits.
    QString out;
    // Inclusive at both ends: "1-3" gives the lines for 1, 2 and 3; the ends are whole numbers, so
    // int() drops nothing.
    for (int level = int(*first); level <= int(*last); ++level) {
        const auto total = totalAt(progressionClass, calc::Level{double(level)});
        if (const auto* message = std::get_if<BiText>(&total))
            return refusal(*message, language);
        out += QStringLiteral("%1\t%2\n").arg(level).arg(std::get<qint64>(total));
    }
    return {0, out, {}};
}

} // namespace

QString terminalUsage()
{
    return QStringLiteral("Usage: %1 {--race RACE --profession PROFESSION | --profession "
                          "HPP-Packung | --character NAME [--race RACE]} {--level LEVEL | --levels "
                          "FIRST-LAST} [--language de|en]; %1 --list [--language de|en]")
        .arg(kProgram);
}

TerminalAnswer answerInTerminal(const TerminalRequest& request, const QLocale& locale)
{
    // German unless --language says otherwise; the value is trimmed and lower-cased first, so " EN
    // " means English.
    text::Language language = text::Language::German;
    if (request.language) {
        const QString named = request.language->trimmed().toLower();
        if (named == u"en")
            language = text::Language::English;
        else if (named != u"de")
            return usageError(QStringLiteral("--language takes de or en"));
    }
    // Any calculation option counts, even a level alone, so that it is refused alongside --list.
    const bool calculation =
        request.race || request.profession || request.character || request.level || request.levels;
    if (request.list) {
        if (calculation)
            return usageError(QStringLiteral("--list takes no option but --language"));
        return {0, listing(language), {}};
    }
    // Refused before any name is looked up, even when the named profession is the character's own.
    if (request.character && request.profession)
        return usageError(QStringLiteral("--character comes with its own profession"));

    std::optional<calc::Race> race;
    std::optional<calc::Profession> profession;
    std::optional<main_window::Preset> preset;
    if (request.race) {
        const auto place = placeCaptioned(main_window::kRaceOptions, &main_window::RaceOption::name,
                                          *request.race);
        if (!place)
            return unknownName("race", *request.race);
        race = main_window::kRaceOptions[*place].race;
    }
    if (request.profession) {
        const auto place =
            placeCaptioned(main_window::kProfessionOptions, &main_window::ProfessionOption::name,
                           *request.profession);
        if (!place)
            return unknownName("profession", *request.profession);
        profession = main_window::kProfessionOptions[*place].profession;
    }
    if (request.character) {
        const auto place =
            placeCaptioned(main_window::kPresets, &main_window::Preset::person, *request.character);
        if (!place)
            return unknownName("character", *request.character);
        preset = main_window::kPresets[*place];
        // The character's profession is always taken; a race the user gave is kept only when the
        // character leaves its race open.
        profession = preset->profession;
        // The window leaves only an open-race character's race to the user.
        if (preset->race && race)
            return usageError(QStringLiteral("--character %1 comes with its own race")
                                  .arg(QString::fromUtf8(preset->person)));
        if (preset->race)
            race = preset->race;
    }

    // The checks run in this order, so the first missing piece is the one reported; JokePackage
    // alone needs no race.
    if (!profession)
        return usageError(QStringLiteral("--profession or --character is missing"));
    if (!race && profession != calc::Profession::JokePackage)
        return usageError(QStringLiteral("--race is missing"));
    if (!request.level && !request.levels)
        return usageError(QStringLiteral("--level or --levels is missing"));
    if (request.level && request.levels)
        return usageError(QStringLiteral("--level and --levels do not go together"));

    // race may still be empty here for JokePackage; a combination without a class gets the
    // window's kNoClass and status 1.
    const std::optional<calc::ProgressionClass> progressionClass = calc::classOf(race, *profession);
    if (!progressionClass)
        return refusal(text::kNoClass, language);
    // A single level is read in the locale's notation; a table always reads its ends in the C
    // locale.
    if (request.level)
        return oneLevel(*progressionClass, *request.level, language, locale);
    return levelTable(*progressionClass, *request.levels, language);
}

} // namespace app
