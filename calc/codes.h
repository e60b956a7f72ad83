#pragma once

#include <QtGlobal>

#include <array>
#include <optional>
#include <string_view>

// The codes that the race and profession options stand for. The combination key of a choice is
// race code + profession code.
namespace calc
{

struct OptionCode {
    const char* option;
    qint16 code;
};

// In the order of the frame "Rassen", from the top.
inline constexpr auto kRaces = std::to_array<OptionCode>({
    {"Mutation", 40},
    {"Gnom", 80},
    {"Zarak", 120},
    {"BesZarak", 160},
    {"Mensch", 200},
    {"TerMoron", 240},
    {"Moron", 280},
    {"Gigant", 320},
    {"Errin", 360},
    {"Laurin", 400},
    {"Pheyd", 440},
});

// In the order of the frame "Profession", column by column; the joke package comes last.
inline constexpr auto kProfessions = std::to_array<OptionCode>({
    {"Alchemist", 1}, {"Banshee", 2},    {"Conjurer", 3},    {"Druide", 4},    {"Enchanter", 5},
    {"Erzmagier", 6}, {"Fee", 7},        {"Hexe", 8},        {"Kleriker", 9},  {"Magician", 10},
    {"Moench", 11},   {"Nymphe", 12},    {"Priester", 13},   {"Sorcerer", 14}, {"Walkuere", 15},
    {"Warlock", 16},  {"Wizard", 17},    {"Abenteurer", 18}, {"Amazone", 19},  {"Barbar", 20},
    {"Dieb", 21},     {"Gladiator", 22}, {"Jaeger", 23},     {"Kaempfer", 24}, {"Krieger", 25},
    {"Moerder", 26},  {"Narr", 27},      {"Ninja", 28},      {"Paladin", 29},  {"Ritter", 30},
    {"Schuetze", 31}, {"Soeldner", 32},  {"HPP", 33},
});

inline constexpr qint16 kJokePackage = 33;

// The professions that combine with a race: all but the joke package.
inline constexpr std::size_t kRaceProfessionCount = kProfessions.size() - 1;

// The place of the row whose field `name` is the given name, in any table of named rows.
template <class Table, class Row>
constexpr std::optional<std::size_t> placeOf(const Table& table, const char* Row::*name,
                                             std::string_view wanted)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].*name != nullptr && wanted == table[i].*name)
            return i;
    }
    return std::nullopt;
}

} // namespace calc
