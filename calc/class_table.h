#pragma once

#include "calc/codes.h"

#include <QtGlobal>

#include <array>
#include <optional>

// The progression classes: which class a combination of race and profession belongs to, and how
// fast each class climbs.
namespace calc
{

// Rows: professions 1..32 in code order. Columns: the races Mutation, Gnom, Zarak, BesZarak,
// Mensch, TerMoron, Moron, Gigant, Errin, Laurin, Pheyd. 0: the pair has no class.
inline constexpr std::array<std::array<qint8, kRaces.size()>, kRaceProfessionCount> kClassMatrix{{
    {0, 4, 0, 5, 5, 5, 6, 0, 0, 0, 0},       // Alchemist
    {0, 0, 0, 0, 11, 11, 12, 0, 13, 13, 14}, // Banshee
    {0, 8, 0, 0, 9, 9, 10, 0, 11, 11, 0},    // Conjurer
    {0, 6, 0, 7, 7, 7, 8, 0, 0, 0, 0},       // Druide
    {0, 0, 0, 0, 12, 12, 13, 0, 0, 0, 15},   // Enchanter
    {0, 0, 0, 0, 16, 16, 17, 0, 0, 18, 0},   // Erzmagier
    {0, 0, 0, 0, 10, 10, 11, 0, 0, 0, 13},   // Fee
    {0, 9, 0, 10, 10, 0, 0, 0, 12, 12, 0},   // Hexe
    {0, 7, 0, 0, 8, 8, 9, 0, 0, 0, 0},       // Kleriker
    {0, 6, 0, 0, 7, 7, 8, 0, 9, 9, 0},       // Magician
    {0, 8, 0, 0, 9, 9, 10, 0, 0, 0, 0},      // Moench
    {0, 0, 0, 0, 8, 8, 9, 0, 0, 0, 11},      // Nymphe
    {0, 8, 0, 0, 9, 9, 10, 0, 0, 0, 0},      // Priester
    {0, 10, 0, 0, 11, 11, 12, 0, 13, 13, 0}, // Sorcerer
    {0, 0, 0, 0, 13, 13, 14, 0, 15, 0, 0},   // Walkuere
    {0, 0, 0, 0, 11, 0, 12, 0, 13, 13, 0},   // Warlock
    {0, 12, 0, 0, 13, 13, 14, 0, 15, 15, 0}, // Wizard
    {0, 5, 0, 6, 6, 6, 7, 0, 0, 8, 9},       // Abenteurer
    {0, 5, 0, 6, 6, 6, 7, 0, 0, 8, 9},       // Amazone
    {4, 0, 5, 6, 6, 0, 0, 7, 0, 0, 0},       // Barbar
    {0, 4, 0, 5, 5, 5, 6, 0, 0, 0, 0},       // Dieb
    {5, 0, 6, 7, 7, 7, 0, 8, 0, 0, 0},       // Gladiator
    {5, 6, 6, 7, 7, 7, 8, 0, 9, 0, 0},       // Jaeger
    {4, 0, 5, 6, 6, 6, 0, 7, 8, 8, 0},       // Kaempfer
    {5, 6, 6, 7, 7, 7, 8, 8, 0, 0, 0},       // Krieger
    {1, 2, 2, 3, 3, 3, 0, 0, 5, 5, 0},       // Moerder
    {0, 1, 0, 2, 2, 2, 3, 0, 0, 0, 0},       // Narr
    {0, 6, 6, 7, 7, 7, 0, 0, 9, 0, 0},       // Ninja
    {0, 4, 4, 5, 5, 5, 6, 6, 7, 0, 0},       // Paladin
    {6, 0, 7, 8, 8, 8, 9, 9, 0, 0, 0},       // Ritter
    {0, 5, 5, 6, 6, 6, 7, 0, 0, 8, 0},       // Schuetze
    {5, 6, 6, 7, 7, 7, 0, 8, 0, 0, 0},       // Soeldner
}};

inline constexpr int kClassCount = 18;
inline constexpr int kJokePackageClass = 6;
inline constexpr int kRaceCodeStep = 40;

// Whether the race at a place of kRaces and the profession at a place of kProfessions have a
// class together. The joke package combines with no race.
constexpr bool combines(std::size_t race, std::size_t profession)
{
    return race < kRaces.size() && profession < kRaceProfessionCount &&
           kClassMatrix[profession][race] != 0;
}

// The progression class 1..18 of a combination key (race code + profession code), or nothing for
// a key without a class.
constexpr std::optional<int> classOfKey(int key)
{
    // The joke package is the one profession that has a class without a race.
    if (key == kJokePackage)
        return kJokePackageClass;
    if (key <= 0)
        return std::nullopt;
    // Race codes are multiples of 40 and profession codes lie below 40, so a key splits in one
    // way only.
    const int race = key / kRaceCodeStep;
    const int profession = key % kRaceCodeStep;
    if (race < 1 || profession < 1 || !combines(std::size_t(race - 1), std::size_t(profession - 1)))
        return std::nullopt;
    return kClassMatrix[std::size_t(profession - 1)][std::size_t(race - 1)];
}

struct ClassParameters {
    qint32 startValue;
    qint16 step;
};

// Start value and step of a class 1..18, or nothing for any other value.
constexpr std::optional<ClassParameters> parametersOfClass(int progressionClass)
{
    if (progressionClass < 1 || progressionClass > kClassCount)
        return std::nullopt;
    return ClassParameters{qint32(665 + progressionClass), qint16(6 * progressionClass + 6)};
}

} // namespace calc
