#pragma once

#include <array>

namespace main_window
{

// What a click on an extra character chooses. A fixed preset names its race; an open-race
// preset leaves open exactly the races that allow its profession.
struct Preset {
    const char* person;
    const char* race; // nullptr: the user picks the race
    const char* profession;
};

// In the order of the frame "Personen"; an extra character's index is its place plus one.
inline constexpr auto kPresets = std::to_array<Preset>({
    {"Winwood", "Mensch", "Abenteurer"},
    {"Marina", "Pheyd", "Nymphe"},
    {"Toronar", "Moron", "Warlock"},
    {"Mandrag", "Moron", "Erzmagier"},
    {"Bergarac", "Pheyd", "Enchanter"},
    {"Morganna", "Laurin", "Hexe"},
    {"Marvin", nullptr, "Dieb"},
    {"Gianna", nullptr, "Conjurer"},
    {"Chamina", nullptr, "Banshee"},
    {"Vanderlark", nullptr, "Sorcerer"},
});

} // namespace main_window
