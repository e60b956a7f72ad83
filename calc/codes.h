#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <limits>
#include <optional>

// The races and professions of the game and the codes the main window's state record keeps for
// them. A race code is a multiple of 40, a profession code lies below 40, so their sum, the
// combination key, names exactly one pair.
namespace calc
{

enum class Race : quint8 {
    Mutation,
    Gnom,
    Zarak,
    BesZarak,
    Mensch,
    TerMoron,
    Moron,
    Gigant,
    Errin,
    Laurin,
    Pheyd,
};

// The joke package counts as a profession of its own, one that combines with no race.
enum class Profession : quint8 {
    Alchemist,
    Banshee,
    Conjurer,
    Druide,
    Enchanter,
    Erzmagier,
    Fee,
    Hexe,
    Kleriker,
    Magician,
    Moench,
    Nymphe,
    Priester,
    Sorcerer,
    Walkuere,
    Warlock,
    Wizard,
    Abenteurer,
    Amazone,
    Barbar,
    Dieb,
    Gladiator,
    Jaeger,
    Kaempfer,
    Krieger,
    Moerder,
    Narr,
    Ninja,
    Paladin,
    Ritter,
    Schuetze,
    Soeldner,
    JokePackage,
};

struct RaceCode {
    Race race;
    qint16 code;
};

struct ProfessionCode {
    Profession profession;
    qint16 code;
};

// In the order of the enumeration.
inline constexpr auto kRaceCodes = std::to_array<RaceCode>({
    {Race::Mutation, 40},
    {Race::Gnom, 80},
    {Race::Zarak, 120},
    {Race::BesZarak, 160},
    {Race::Mensch, 200},
    {Race::TerMoron, 240},
    {Race::Moron, 280},
    {Race::Gigant, 320},
    {Race::Errin, 360},
    {Race::Laurin, 400},
    {Race::Pheyd, 440},
});

// In the order of the enumeration.
inline constexpr auto kProfessionCodes = std::to_array<ProfessionCode>({
    {Profession::Alchemist, 1},  {Profession::Banshee, 2},   {Profession::Conjurer, 3},
    {Profession::Druide, 4},     {Profession::Enchanter, 5}, {Profession::Erzmagier, 6},
    {Profession::Fee, 7},        {Profession::Hexe, 8},      {Profession::Kleriker, 9},
    {Profession::Magician, 10},  {Profession::Moench, 11},   {Profession::Nymphe, 12},
    {Profession::Priester, 13},  {Profession::Sorcerer, 14}, {Profession::Walkuere, 15},
    {Profession::Warlock, 16},   {Profession::Wizard, 17},   {Profession::Abenteurer, 18},
    {Profession::Amazone, 19},   {Profession::Barbar, 20},   {Profession::Dieb, 21},
    {Profession::Gladiator, 22}, {Profession::Jaeger, 23},   {Profession::Kaempfer, 24},
    {Profession::Krieger, 25},   {Profession::Moerder, 26},  {Profession::Narr, 27},
    {Profession::Ninja, 28},     {Profession::Paladin, 29},  {Profession::Ritter, 30},
    {Profession::Schuetze, 31},  {Profession::Soeldner, 32}, {Profession::JokePackage, 33},
});

inline constexpr std::size_t kRaceCount = kRaceCodes.size();
inline constexpr std::size_t kProfessionCount = kProfessionCodes.size();
// The professions that combine with a race: all but the joke package, which comes last.
inline constexpr std::size_t kRaceProfessionCount = kProfessionCount - 1;

constexpr std::size_t indexOf(Race race)
{
    return std::size_t(race);
}

constexpr std::size_t indexOf(Profession profession)
{
    return std::size_t(profession);
}

constexpr qint16 codeOf(Race race)
{
    return kRaceCodes[indexOf(race)].code;
}

constexpr qint16 codeOf(Profession profession)
{
    return kProfessionCodes[indexOf(profession)].code;
}

// The race or profession that a code of the state record stands for; nothing for 0 ("none
// chosen") and any other number.
constexpr std::optional<Race> raceOfCode(qint16 code)
{
    for (const RaceCode& row : kRaceCodes) {
        if (row.code == code)
            return row.race;
    }
    return std::nullopt;
}

constexpr std::optional<Profession> professionOfCode(qint16 code)
{
    for (const ProfessionCode& row : kProfessionCodes) {
        if (row.code == code)
            return row.profession;
    }
    return std::nullopt;
}

// Race codes are multiples of this.
inline constexpr qint16 kRaceCodeStep = 40;

namespace detail
{

// Race codes count up in steps of 40 from 40, profession codes by one from 1, each table in the
// order of its enumeration; so no profession code reaches the race step, every key splits into
// one pair only, and the largest key fits the state record's 16 bits.
constexpr bool codesAreWellFormed()
{
    for (std::size_t i = 0; i < kRaceCount; ++i) {
        if (indexOf(kRaceCodes[i].race) != i || kRaceCodes[i].code != kRaceCodeStep * int(i + 1))
            return false;
    }
    for (std::size_t i = 0; i < kProfessionCount; ++i) {
        if (indexOf(kProfessionCodes[i].profession) != i || kProfessionCodes[i].code != int(i + 1))
            return false;
    }
    return kProfessionCodes.back().code < kRaceCodeStep &&
           kRaceCodes.back().code + kProfessionCodes.back().code <=
               std::numeric_limits<qint16>::max();
}
static_assert(codesAreWellFormed());
static_assert(indexOf(Race::Pheyd) + 1 == kRaceCount);
static_assert(kProfessionCodes.back().profession == Profession::JokePackage);

} // namespace detail

} // namespace calc
