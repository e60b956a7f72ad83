#pragma once

#include <QtGlobal>

namespace main_window
{

// What the main window knows of the choice and the last calculation. The option handlers write
// the codes and the extra character, "zurücksetzen" clears those and the total, and "Berechnen"
// writes the rest.
struct StateRecord {
    qint16 raceCode = 0;
    qint16 professionCode = 0;
    qint16 personIndex = 0; // the extra character's place in kPresets plus one; 0: none
    qint16 combinationKey = 0;
    qint16 progressionClass = 0;
    qint64 total = 0;
};

} // namespace main_window
