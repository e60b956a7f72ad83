#pragma once

#include "calc/codes.h"

#include <algorithm>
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

// Each race and each profession has exactly one option.
static_assert([] {
    std::array<int, calc::kRaceCount> raceOptions{};
    for (const RaceOption& row : kRaceOptions)
        ++raceOptions[calc::indexOf(row.race)];
    std::array<int, calc::kProfessionCount> professionOptions{};
    for (const ProfessionOption& row : kProfessionOptions)
        ++professionOptions[calc::indexOf(row.profession)];
    const auto once = [](int options) { return options == 1; };
    return std::all_of(raceOptions.begin(), raceOptions.end(), once) &&
           std::all_of(professionOptions.begin(), professionOptions.end(), once);
}());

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
