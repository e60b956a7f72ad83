/*
 * Holds every message, prompt, result-sentence piece, button caption, help text and prompt-label
 * text, apart from the two plain title strings. Each BiText is turned into a QString in the wanted
 * language through text::pick.
 */
#pragma once

#include "text/bitext.h"

// Every message, prompt and prompt-label text outside the caption tables.
namespace text
{

inline constexpr const char* kAppTitle = "Tyrvane-Dedizavavoru";
inline constexpr const char* kMainTitle = "TYRVANE - Dedizavavoru V.1.05";

inline constexpr BiText kNoRace{"Es wurde keine Rasse ausgewählt!", "First choose the race!"};
inline constexpr BiText kNoProfession{"Es wurde keine Profession ausgewählt!",
                                      "First choose the profession!"};
// The one-argument constructor puts the same string in both columns, so this message reads alike
// in both languages.
inline constexpr BiText kNoClass{"Das kann nicht angehen!"};
inline constexpr BiText kLevelPrompt{"Welchen Level möchtest du berechnen?",
                                     "Which level want you calculate?"};
inline constexpr BiText kNoInput{"Es wurde nichts eingegeben oder Abbrechen angeklickt.",
                                 "You have make no input or pushed abort."};
inline constexpr BiText kInvalidNumber{"Ungültige Zahl!", "Invalid number!"};
inline constexpr BiText kLevelTooHigh{"Der Level ist zu hoch!", "The level is too high!"};
inline constexpr BiText kNothingToCount{"Da gibt es nichts zu rechnen!",
                                        "Here is nothing to count!"};
// resultMessage joins these three pieces around the level text and the points. The spaces inside
// the pieces are the only separators between them.
inline constexpr BiText kResultBefore{"Für den Level ", "For the level "};
inline constexpr BiText kResultMiddle{" brauchst du insgesamt ", " you need "};
inline constexpr BiText kResultAfter{" Punkte!", " points!"};

// A single string serves both languages, while Cancel has two.
inline constexpr BiText kOkButton{"OK"};
inline constexpr BiText kCancelButton{"Abbrechen", "Cancel"};

// Adjacent literals join at compile time. The \n ends the first line, and the run of spaces before
// the signature is part of the text.
inline constexpr BiText kHelp{
    "Eine kleine Anleitung.\n"
    "Bei dieser Version ist es wichtig die Reihenfolge einzuhalten. Als erstes, wenn gewünscht, "
    "ein Extracharakter, sonst erst die Rasse und dann die Profession auswählen. Anschießend "
    "'Berechnen' anklicken. Wenn man Rassen oder Professionen wechseln möchte den Button "
    "'zurücksetzen' anklicken.                       - QUORANTIS",
    "A little how to use.\n"
    "By this version is it important that you make your choose from top to bottom. As the first, "
    "if you want, an extra-character, and than the race and at the last the profession. After "
    "this pushed 'Calculate'. If you want change race or profession push the button 'Refresh'."
    "                       - QUORANTIS"};

// What the prompt label says.
inline constexpr BiText kResetPrompt{"Wähle der Reihe nach aus!", "Choose from top to bottom!"};
// Like kResetPrompt above, each of these is written to the prompt label, not shown in a box.
inline constexpr BiText kProfessionPrompt{"Wähle die Profession aus!", "Choose the profession!"};
inline constexpr BiText kRacePrompt{"Wähle die Rasse aus!", "Choose the race!"};
inline constexpr BiText kJokePrompt{"Dies ist ein Joke-Charakter!", "This is the joke-character!"};

} // namespace text
