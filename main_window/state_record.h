#pragma once

#include "calc/codes.h"

#include <QtGlobal>

#include <optional>

namespace main_window
{

// What the main window knows of the choice and the last calculation. The option handlers write
// the race, the profession and the extra character, "zurücksetzen" clears those and the total,
// and "Berechnen" writes the rest.
struct StateRecord {
    std::optional<calc::Race> race;
    std::optional<calc::Profession> profession;
    qint16 personIndex = 0; // the extra character's place in kPresets plus one; 0: none
    qint16 combinationKey = 0;
    qint16 progressionClass = 0;
    qint64 total = 0;

    // The codes the record keeps for the race and the profession; 0: none chosen.
    qint16 raceCode() const { return race ? calc::codeOf(*race) : qint16(0); }
    qint16 professionCode() const { return profession ? calc::codeOf(*profession) : qint16(0); }
};

} // namespace main_window
