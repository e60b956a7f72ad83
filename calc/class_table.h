#pragma once

#include "calc/codes.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <optional>

// The progression classes: which class a pair of race and profession belongs to, and how fast
// each class climbs.
namespace calc
{

// Rows: the professions that combine with a race, columns: the races, both in the order of their
// enumerations. 0: the pair has no class.
inline constexpr std::array<std::array<qint8, kRaceCount>, kRaceProfessionCount> kClassMatrix{{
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

// The joke package without a race.
inline constexpr qint8 kJokePackageClass = 6;

// The highest class of the table; the classes are 1 up to it.
inline constexpr int kClassCount = [] {
    int highest = kJokePackageClass;
    for (const auto& row : kClassMatrix)
        highest = std::max<int>(highest, *std::max_element(row.begin(), row.end()));
    return highest;
}();

// A progression class, 1..kClassCount.
class ProgressionClass
{
  public:
    // The class of that number, or nothing outside 1..kClassCount.
    static constexpr std::optional<ProgressionClass> fromNumber(int number)
    {
        if (number < 1 || number > kClassCount)
            return std::nullopt;
        return ProgressionClass(number);
    }

    constexpr int number() const { return m_number; }
    friend constexpr bool operator==(ProgressionClass, ProgressionClass) = default;

  private:
    constexpr explicit ProgressionClass(int number) : m_number(qint8(number)) {}
    qint8 m_number;
};

// Every class from 1 up to the highest belongs to some pair.
static_assert([] {
    std::array<bool, kClassCount + 1> used{};
    used[kJokePackageClass] = true;
    for (const auto& row : kClassMatrix) {
        for (const qint8 cls : row)
            used[std::size_t(cls)] = true;
    }
    return std::all_of(used.begin() + 1, used.end(), [](bool u) { return u; });
}());

// Whether a race and a profession have a class together. The joke package combines with no race.
constexpr bool combines(Race race, Profession profession)
{
    return indexOf(profession) < kRaceProfessionCount &&
           kClassMatrix[indexOf(profession)][indexOf(race)] != 0;
}

// The class of a race (or none) with a profession, or nothing for a pair without a class.
constexpr std::optional<ProgressionClass> classOf(std::optional<Race> race, Profession profession)
{
    // The joke package is the one profession that has a class without a race.
    if (!race)
        return profession == Profession::JokePackage
                   ? ProgressionClass::fromNumber(kJokePackageClass)
                   : std::nullopt;
    if (!combines(*race, profession))
        return std::nullopt;
    return ProgressionClass::fromNumber(kClassMatrix[indexOf(profession)][indexOf(*race)]);
}

struct ClassParameters {
    qint32 startValue;
    qint16 step;
};

// Start value and step: a higher class starts one point higher and its increment grows 6 points
// per level faster.
constexpr ClassParameters parametersOf(ProgressionClass progressionClass)
{
    const int k = progressionClass.number();
    return ClassParameters{qint32(665 + k), qint16(6 * k + 6)};
}

} // namespace calc
