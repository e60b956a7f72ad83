#include "calc/class_table.h"

#include "calc/codes.h"

#include <array>

namespace calc
{
namespace
{

// Rows: professions 1..32 in code order. Columns: the races Mutation, Gnom, Zarak, BesZarak,
// Mensch, TerMoron, Moron, Gigant, Errin, Laurin, Pheyd. 0: the pair has no class.
constexpr std::array<std::array<qint8, 11>, 32> kClassMatrix{{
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

constexpr int kJokePackageClass = 6;
constexpr int kRaceCodeStep = 40;

} // namespace

std::optional<int> classOfKey(int key)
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
    if (race < 1 || race > int(kRaces.size()) || profession < 1 ||
        profession > int(kClassMatrix.size()))
        return std::nullopt;
    const int progressionClass = kClassMatrix[profession - 1][race - 1];
    if (progressionClass == 0)
        return std::nullopt;
    return progressionClass;
}

std::optional<ClassParameters> parametersOfClass(int progressionClass)
{
    if (progressionClass < 1 || progressionClass > 18)
        return std::nullopt;
    return ClassParameters{qint32(665 + progressionClass), qint16(6 * progressionClass + 6)};
}

} // namespace calc
