#pragma once

#include "calc/codes.h"

#include <array>
#include <optional>
#include <string_view>

// Which race or profession each option of the main window stands for, by its object name.
namespace main_window
{

struct RaceOption {
    const char* name;
    calc::Race race;
};

struct ProfessionOption {
    const char* name;
    calc::Profession profession;
};

// In the order of the frame "Rassen", from the top.
inline constexpr auto kRaceOptions = std::to_array<RaceOption>({
    {"Mutation", calc::Race::Mutation},
    {"Gnom", calc::Race::Gnom},
    {"Zarak", calc::Race::Zarak},
    {"BesZarak", calc::Race::BesZarak},
    {"Mensch", calc::Race::Mensch},
    {"TerMoron", calc::Race::TerMoron},
    {"Moron", calc::Race::Moron},
    {"Gigant", calc::Race::Gigant},
    {"Errin", calc::Race::Errin},
    {"Laurin", calc::Race::Laurin},
    {"Pheyd", calc::Race::Pheyd},
});

// In the order of the frame "Profession", column by column; the joke package comes last.
inline constexpr auto kProfessionOptions = std::to_array<ProfessionOption>({
    {"Alchemist", calc::Profession::Alchemist},
    {"Banshee", calc::Profession::Banshee},
    {"Conjurer", calc::Profession::Conjurer},
    {"Druide", calc::Profession::Druide},
    {"Enchanter", calc::Profession::Enchanter},
    {"Erzmagier", calc::Profession::Erzmagier},
    {"Fee", calc::Profession::Fee},
    {"Hexe", calc::Profession::Hexe},
    {"Kleriker", calc::Profession::Kleriker},
    {"Magician", calc::Profession::Magician},
    {"Moench", calc::Profession::Moench},
    {"Nymphe", calc::Profession::Nymphe},
    {"Priester", calc::Profession::Priester},
    {"Sorcerer", calc::Profession::Sorcerer},
    {"Walkuere", calc::Profession::Walkuere},
    {"Warlock", calc::Profession::Warlock},
    {"Wizard", calc::Profession::Wizard},
    {"Abenteurer", calc::Profession::Abenteurer},
    {"Amazone", calc::Profession::Amazone},
    {"Barbar", calc::Profession::Barbar},
    {"Dieb", calc::Profession::Dieb},
    {"Gladiator", calc::Profession::Gladiator},
    {"Jaeger", calc::Profession::Jaeger},
    {"Kaempfer", calc::Profession::Kaempfer},
    {"Krieger", calc::Profession::Krieger},
    {"Moerder", calc::Profession::Moerder},
    {"Narr", calc::Profession::Narr},
    {"Ninja", calc::Profession::Ninja},
    {"Paladin", calc::Profession::Paladin},
    {"Ritter", calc::Profession::Ritter},
    {"Schuetze", calc::Profession::Schuetze},
    {"Soeldner", calc::Profession::Soeldner},
    {"HPP", calc::Profession::JokePackage},
});

// A race option stands for its place in its frame times the race code step, a profession option
// for its place; so each race and each profession has exactly one option.
static_assert([] {
    for (std::size_t i = 0; i < kRaceOptions.size(); ++i) {
        if (calc::codeOf(kRaceOptions[i].race) != calc::kRaceCodeStep * int(i + 1))
            return false;
    }
    for (std::size_t i = 0; i < kProfessionOptions.size(); ++i) {
        if (calc::codeOf(kProfessionOptions[i].profession) != int(i + 1))
            return false;
    }
    return kRaceOptions.size() == calc::kRaceCount &&
           kProfessionOptions.size() == calc::kProfessionCount;
}());

// The place of the row whose field `field` equals `wanted`, in any table of rows.
template <class Table, class Row, class Value>
constexpr std::optional<std::size_t> placeOf(const Table& table, Value Row::*field,
                                             const Value& wanted)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].*field == wanted)
            return i;
    }
    return std::nullopt;
}

// The place of the row named `wanted`, in any table of named rows.
template <class Table, class Row>
constexpr std::optional<std::size_t> placeNamed(const Table& table, const char* Row::*name,
                                                std::string_view wanted)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].*name != nullptr && wanted == table[i].*name)
            return i;
    }
    return std::nullopt;
}

} // namespace main_window
