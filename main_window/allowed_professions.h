#pragma once

#include <array>

namespace main_window
{

// Which professions a race option leaves enabled. Rows: professions 1..32 in code order.
// Columns: Mutation, Gnom, Zarak, BesZarak, Mensch, TerMoron, Moron, Gigant, Errin, Laurin,
// Pheyd. 'x' leaves the profession enabled, '-' disables it.
inline constexpr std::array<const char*, 32> kAllowedProfessions{
    "-x-xxxx----", // Alchemist
    "----xxx-xxx", // Banshee
    "-x--xxx-xx-", // Conjurer
    "-x-xxxx----", // Druide
    "----xxx---x", // Enchanter
    "----xxx--x-", // Erzmagier
    "----xxx---x", // Fee
    "-x-xx---xx-", // Hexe
    "-x--xxx----", // Kleriker
    "-x--xxx-xx-", // Magician
    "-x--xxx----", // Moench
    "----xxx---x", // Nymphe
    "-x--xxx----", // Priester
    "-x--xxx-xx-", // Sorcerer
    "----xxx-x--", // Walkuere
    "----x-x-xx-", // Warlock
    "-x--xxx-xx-", // Wizard
    "-x-xxxx--xx", // Abenteurer
    "-x-xxxx--xx", // Amazone
    "x-xxx--x---", // Barbar
    "-x-xxxx----", // Dieb
    "x-xxxx-x---", // Gladiator
    "xxxxxxx-x--", // Jaeger
    "x-xxxx-xxx-", // Kaempfer
    "xxxxxxxx---", // Krieger
    "xxxxxx--xx-", // Moerder
    "-x-xxxx----", // Narr
    "-xxxxx--x--", // Ninja
    "-xxxxxxxx--", // Paladin
    "x-xxxxxx---", // Ritter
    "-xxxxxx--x-", // Schuetze
    "xxxxxx-x---", // Soeldner
};

// Whether the race at place race (0..10) allows the profession at place profession (0..31).
constexpr bool raceAllows(int race, int profession)
{
    return kAllowedProfessions[profession][race] == 'x';
}

} // namespace main_window
