#pragma once

#include "calc/codes.h"

#include <array>
#include <optional>

namespace main_window
{

// What a click on an extra character chooses. A fixed preset names its race; an open-race
// preset leaves open exactly the races that allow its profession.
struct Preset {
    const char* person;
    std::optional<calc::Race> race; // nothing: the user picks the race
    calc::Profession profession;
};

// In the order of the frame "Personen"; an extra character's index is its place plus one.
inline constexpr auto kPresets = std::to_array<Preset>({
    {"Winwood", calc::Race::Mensch, calc::Profession::Abenteurer},
    {"Marina", calc::Race::Pheyd, calc::Profession::Nymphe},
    {"Toronar", calc::Race::Moron, calc::Profession::Warlock},
    {"Mandrag", calc::Race::Moron, calc::Profession::Erzmagier},
    {"Bergarac", calc::Race::Pheyd, calc::Profession::Enchanter},
    {"Morganna", calc::Race::Laurin, calc::Profession::Hexe},
    {"Marvin", std::nullopt, calc::Profession::Dieb},
    {"Gianna", std::nullopt, calc::Profession::Conjurer},
    {"Chamina", std::nullopt, calc::Profession::Banshee},
    {"Vanderlark", std::nullopt, calc::Profession::Sorcerer},
});

} // namespace main_window
