/*
 * Holds the fixed texts of the mage-profession sheets, one MageSheet per profession, that
 * InfoWindow::showMageSheet receives. Each sheet carries its menu entry and caption as plain
 * strings and its remaining texts as German/English pairs, so one sheet serves both languages. The
 * spell-order heading is put together from kHeadingBefore, the sheet's pronoun and kHeadingAfter.
 * The sheet then ends with one of the three closings declared here. Nothing is computed: every
 * value is a constexpr literal, and kMageSheets keeps the menu order.
 */
#pragma once

#include "text/bitext.h"

#include <array>

namespace info_window
{

// The closings of the spell order; the German one is the same on every sheet.
inline constexpr BiText kComplete{"Angaben komplett!", "Statement complete!"};
// Same German text as kComplete; only the English form drops the exclamation mark. The Enchanter
// sheet is the one that uses it.
inline constexpr BiText kCompleteNoMark{"Angaben komplett!", "Statement complete"};
// English form in lower case and without the mark, as used by the Banshee, Erzmagier and Nymphe
// sheets; all other sheets close with kComplete.
inline constexpr BiText kCompleteLower{"Angaben komplett!", "statement complete"};

// The heading before the spell order reads "<before><pronoun><after>".
inline constexpr BiText kHeadingBefore{"Die weiteren Zaubersprüche lernt ", "The further spell's "};
// kHeadingBefore ends in a space and this begins with one, so the pronoun carries no spaces. For
// the Alchemist in German, "Die weiteren Zaubersprüche lernt " + "er" + " in folgender
// Reihenfolge:" gives "Die weiteren Zaubersprüche lernt er in folgender Reihenfolge:"; in English,
// "The further spell's he learn in this succession:".
inline constexpr BiText kHeadingAfter{" in folgender Reihenfolge:", " learn in this succession:"};

// A mage profession's special ability and the order in which it learns the further spell
// schools. The heading's pronouns are chosen apart from the ability sentence and do not always
// match it. Orders are shown exactly as written, odd items and separators included.
struct MageSheet {
    // Object name of the menu entry that chooses this sheet, always starting with "mnu". It is a
    // plain string because it names a control and is not shown to the user.
    const char* entry;
    // A single string for both languages. On each sheet it equals the German side of profession,
    // for example "Mönch" where profession is {"Mönch", "Monk"}.
    const char* caption;
    // The profession's name as a German/English pair. Where only one text is given, as
    // {"Alchemist"}, the name is written once, like the one-text field captions of the layout.
    BiText profession;
    // One or two full sentences, each language ending with its own full stop. They are kept apart
    // from the pronoun and order fields.
    BiText ability;
    // Only the word between the two heading parts; it changes nothing in ability or order.
    BiText pronoun;
    // The further schools as one string per language, separated by semicolons. The Mönch, Walküre
    // and Wizard sheets number their items from 2 to 20; the others give plain lists. The lists
    // shown, for example Alchemist and Banshee, leave out the sheet's own profession.
    BiText order;
    // One of kComplete, kCompleteNoMark or kCompleteLower, shared by reference to those constants
    // rather than written out per sheet.
    BiText closing;
};

// In menu order.
inline constexpr auto kMageSheets = std::to_array<MageSheet>({
    {"mnuAlchemist",
     "Alchemist",
     {"Alchemist"},
     {"Er hat die Fähigkeit Übersetzer. Er kann kein Antimagier werden.",
      "He have the ability interpreter. He cannot be an Anti-Mage."},
     {"er", "he"},
     {"Hexe; Sorcerer; Priester; Druide; Mönch; Warlock; Walküre; Conjurer; Magician; Wizard; "
      "Kleriker; Enchanter; Elementar; Nymphe; Erzmagier; Fee; Engel; Meister; Banshee",
      "Witch; Sorcerer; Priest; Druid; Monk; Warlock; Valkyrie; Conjurer; Magician; Wizard; "
      "Clerik; Enchanter; Elementary; Nymph; Archmage; Fairy; Angel; Master; Banshee"},
     kComplete},
    {"mnubanshee",
     "Banshee",
     {"Banshee"},
     {"Sie kann die Fähigkeit Antimagier lernen.", "She can learn the ability Anti-Mage."},
     {"sie", "she"},
     {"Elementar; Warlock; Walküre; Hexe; Wizard; Sorcerer; Mönch; Enchanter; Conjurer; Magician; "
      "Erzmagier; Druide; Alchemist; Meister; Fee; Kleriker; Nymphe; Priester; Engel",
      "Elementary; Warlock; Valkyrie; Witch; Wizard; Sorcerer; Monk; Enchanter; Conjurer; "
      "Magician; Archmage; Druid; Alchemist; Master; Fairy; Cleric; Nymph; Priest; Angel"},
     kCompleteLower},
    {"mnuconjurer",
     "Conjurer",
     {"Conjurer"},
     {"Er kann die Fähigkeit Antimagier lernen.", "He can learn the ability Anti-Mage."},
     {"er", "he"},
     {"Magician; Sorcerer; Wizard; Alchemist; Druide; Hexe; Mönch; Enchanter; Warlock; Erzmagier; "
      "Banshee; Walküre; Priester; Elementar; Nymphe; Fee; Kleriker; Engel; Meister",
      "Magician; Sorcerer; Wizard; Alchemist; Druid; Witch; Monk; Enchanter; Warlock; Archmage; "
      "Banshee; Valkyrie; Priest; Elementary; Nymph; Fairy; Cleric; Angel; Master"},
     kComplete},
    {"mnudruide",
     "Druide",
     {"Druide", "Druid"},
     {"Er hat die Fähigkeit Beschwörer. Er kann kein Antimagier werden.",
      "He have the ability Evoking. He cannot be an Anti-Mage."},
     {"er", "he"},
     {"Mönch; Elementar; Hexe; Sorcerer; Warlock; Alchemist; Banshee; Magician; Conjurer; Wizard; "
      "Erzmagier; Kleriker; Enchanter; Fee; Priester; Engel; Nymphe; Meister; Walküre",
      "Monk; Elementary; Witch; Sorcerer; Warlock; Alchemist; Banshee; Magician; Conjurer; Wizard; "
      "Archmage; Cleric; Enchanter; Fairy; Priest; Angel; Nymph; Master; Valkyrie"},
     kComplete},
    {"mnuenchanter",
     "Enchanter",
     {"Enchanter"},
     {"Er kann die Fähigkeit Antimagier lernen.", "He can learn the ability Anti-Mage."},
     {"er", "he"},
     {"Engel; Conjurer; Hexe; Nymphe; Alchemist; Banshee; Mönch; Magician; Walküre; Meister; "
      "Priester; Druide; Elementar; Kleriker; Erzmagier; Fee; Warlock; Wizard; Sorcerer",
      "Angel; Conjurer; Witch; Nymph; Alchemist; Banshee; Monk; Magician; Valkyrie; Master; "
      "Priest; Druid; Elementary; Cleric; Archmage; Fairy; Warlock; Wizard; Sorcerer"},
     kCompleteNoMark},
    {"mnuerzmagier",
     "Erzmagier",
     {"Erzmagier", "Archmage"},
     {"Er kann die Fähigkeit Beschwörer lernen. Er kann kein Antimagier werden.",
      "He can learn the ability Evoking. He cannot be an Anti-Mage."},
     {"er", "he"},
     {"Banshee; Magician; Enchanter; Hexe; Warlock; Druide; Conjurer; Walküre; Sorcerer; Wizard; "
      "Alchemist; Elementar; Mönch; Priester; Engel; Fee; Kleriker; Meister; Nymphe",
      "Banshee; Magician; Enchanter; Witch; Warlock; Druid; Conjurer; Valkyrie; Sorcerer; Wizard; "
      "Alchemist; Elementary; Monk; Priest; Angel; Fairy; Cleric; Master; Nymph"},
     kCompleteLower},
    {"mnufee",
     "Fee",
     {"Fee", "Fairy"},
     {"Sie kann die Fähigkeit Beschwörer lernen. Sie kann kein Antimagier werden.",
      "She can learn the ability Evoking. She cannot be an Anti-Mage."},
     {"er", "she"},
     {"Nymphe; Engel; Kleriker; Priester; Mönch; Druide; Meister; Alchemist; Conjurer; Magician; "
      "Hexe; Enchanter; Elementar; Sorcerer; Wizard; Walküre; Banshee; Warlock; Erzmagier",
      "Nymph; Angel; Cleric; Prist; Monk; Druid; Master; Alchemist; Conjurer; Magician; Witch; "
      "Enchanter; Elementary; Sorcerer; Wizard; Valkyrie; Banshee; Warlock; Archmage"},
     kComplete},
    {"mnuhexe",
     "Hexe",
     {"Hexe", "Witch"},
     {"Sie hat die Fähigkeit Mag. Gehör. Sie kann kein Antimagier werden.",
      "She have the ability Mag.Ears. She cannot be an Anti-Mage."},
     {"sie", "she"},
     {"Druide; Alchemist; Banshee; Elementar; Warlock; Walküre; Fee; Nymphe; .Mönch; Meister; "
      "Engel; Magician; Conjurer; Sorcerer; Wizard; Kleriker; Priester; Enchanter; Erzmagier",
      "Druid; Alchemist; Banshee; Elementary; Warlock; Valkyrie; Fairy; Nymph; Monk; Master; "
      "Angel; Magician; Conjurer; Sorcerer; Wizard; Cleric; Priest; Enchanter; Archmage"},
     kComplete},
    {"mnukleriker",
     "Kleriker",
     {"Kleriker", "Cleric"},
     {"Er kann kein Antimagier werden.", "He cannot be an Anti-Mage."},
     {"er", "he"},
     {"Mönch; Priester; Magician; Sorcerer; Fee; Engel; Nymphe; Druide; Meister; Alchemist; "
      "Conjurer; Erzmagier; Wizard; Enchanter; Walküre; Hexe; Warlock; Elementar; Banshee",
      "Monk; Priest; Magician; Sorcerer; Fairy; Angel; Nymph; Druid; Master; Alchemist; Conjurer; "
      "Archmage; Wizard; Enchanter; Valkyrie; Witch; Warlock; Elementary; Banshee"},
     kComplete},
    {"mnumagician",
     "Magician",
     {"Magician"},
     {"Er kann die Fähigkeit Beschwörer lernen. Er kann kein Antimagier werden.",
      "He can learn the ability Evoking. He cannot be an Anti-Mage."},
     {"er", "he"},
     {"Conjurer; Sorcerer; Wizard; Druide; Alchemist; Mönch; Hexe; Warlock; Enchanter; Erzmagier; "
      "Walküre; Banshee; Elementar; Nymphe; Fee; Priester; Engel; Kleriker; Meister",
      "Conjurer; Sorcerer; Wizard; Druid; Alchemist; Mönch; Witch; Warlock; Enchanter; Archmage; "
      "Valkyrie; Banshee; Elementary; Nymph; Fairy; Priest; Angel; Kleriker; Master"},
     kComplete},
    {"mnumoench",
     "Mönch",
     {"Mönch", "Monk"},
     {"Er kann die Fähigkeit Antimagier lernen.", "He can learn the ability Anti-Mage."},
     {"er", "he"},
     {"2.Kleriker; 3.Priester; 4.Engel; 5.Hexe; 6.Fee; 7.Nymphe; 8.Sorcerer; 9.Druide; "
      "10.Alchemist; 11.Meister; 12.Elementar; 13.Banshee; 14.Warlock; 15.Enchanter; 16.Wizard; "
      "17.Magician; 18.Conjurer; 19.Erzmagier; 20.Walküre",
      "2.Cleric; 3.Priest; 4.Angel; 5.Witch; 6.Fairy; 7.Nymph; 8.Sorcerer; 9.Druid; 10.Alchemist; "
      "11.Master; 12.Elementary; 13.Banshee; 14.Warlock; 15.Enchanter; 16.Wizard; 17.Magician; "
      "18.Conjurer; 19.Archmage; 20.Valkyrie"},
     kComplete},
    {"mnunymphe",
     "Nymphe",
     {"Nymphe", "Nymph"},
     {"Sie hat die Fähigkeit Erwecken. Sie kann weder Beschwörer noch Antimagier werden.",
      "She have the ability Reviving. She cannot be an Anti-Mage or Evoking."},
     {"er", "she"},
     {"Fee; Mönch; Kleriker; Enchanter; Alchemist; Druide; Hexe; Meister; Erzmagier; Conjurer; "
      "Engel; Priester; Sorcerer; Elementar; Walküre; Magician; Wizard; Banshe; Warlock",
      "Fairy; Monk; Cleric; Enchanter; Alchemist; Druid; Witch; Master; Archmage; Conjurer; Angel; "
      "Priest;Sorcerer; Elementary; Valkyrie; Magician; Wizard; Banshee; Warlock"},
     kCompleteLower},
    {"mnupriester",
     "Priester",
     {"Priester", "Priest"},
     {"Er kann die Fähigkeit Antimagier lernen.", "He can learn the ability Anti-Mage."},
     {"er", "he"},
     {"Mönch; Kleriker; Fee; Hexe; Walküre; Druide; Elementar; Enchanter; Nymphe; Alchemist; "
      "Banshee; Meister; Warlock; Magician; Conjurer; Sorcerer; Wizard; Erzmagier; Engel",
      "Monk; Cleric; Fairy; Witch; Valkyrie; Druid; Elementary; Enchanter; Nymph; Alchemist; "
      "Banshee; Master; Warlock; Magician; Conjurer; Sorcerer; Wizard; Archmage; Angel"},
     kComplete},
    {"mnusorcerer",
     "Sorcerer",
     {"Sorcerer"},
     {"Er kann die Fähigkeit Beschwörer lernen. Er kann kein Antimagier werden.",
      "He can learn the ability Evoking. He cannot be an Anti-Mage."},
     {"er", "he"},
     {"Conjurer; Magician; Wizard; Alchemist; Mönch; Druide; Hexe; Warlock; Enchanter; Erzmagier; "
      "Elementar; Banshee; Walküre; Fee; Nymphe; Priester; Meister; Kleriker; Engel",
      "Conjurer; Magician; Wizard; Alchemist; Monk; Druid; Witch; Warlock; Enchanter; Archmage; "
      "Elementary; Banshee; Valkyrie; Fairy; Nymph; Priest; Master; Cleric; Angel"},
     kComplete},
    {"mnuwalkuere",
     "Walküre",
     {"Walküre", "Valkyrie"},
     {"Sie kann die Fähigkeit Beschwörer lernen. Sie kann kein Antimagier werden.",
      "She can learn the ability Evoking. She cannot be an Anti-Mage."},
     {"sie", "he"},
     {"2.Hexe; 3.Warlock; 4.Banshee; 5.Elementar; 6.Druide; 7.Wizard; 8.Sorcerer; 9.Conjurer; "
      "10.Magician; 11.Enchanter; 12.Kleriker; 13.Alchemist; 14.Mönch; 15.Meister; 16.Nymphe; "
      "17.Engel; 18.Priester; 19.Erzmagier; 20.Fee",
      "2.Witch; 3.Warlock; 4.Banshee; 5.Elementary; 6.Druid; 7.Wizard; 8.Sorcerer; 9.Conjurer; "
      "10.Magician; 11.Enchanter; 12.Cleric; 13.Alchemist; 14.Monk; 15.Master; 16.Nymph; 17.Angel; "
      "18.Priest; 19.Archmage; 20.Fairy"},
     kComplete},
    {"mnuwarlock",
     "Warlock",
     {"Warlock"},
     {"Er kann die Fähigkeit Beschwörer lernen. Er kann kein Antimagier werden.",
      "He can learn the ability Evoking. He cannot be an Anti-Mage."},
     {"er", "he"},
     {"Banshee; Walküre; Hexe; Elementar; Erzmagier; Magician; Wizard; Druide; Mönch; Conjurer; "
      "Alchemist; Meister; Sorcerer; Enchanter; Engel; Nymphe; Priester; Kleriker; Fee",
      "Banshee; Valkyrie; Witch; Elementary; Archmage; Magician; Wizard; Druid; Monk; Conjurer; "
      "Alchemist; Master; Sorcerer; Enchanter; Angel; Nymph; Priest; Cleric; Fairy"},
     kComplete},
    {"mnuwizard",
     "Wizard",
     {"Wizard"},
     {"Er kann die Fähigkeit Beschwörer lernen. Er kann kein Antimagier werden.",
      "He can learn the ability Evoking. He cannot be an Anti-Mage."},
     {"er", "he"},
     {"2.Hexe; 3.Alchemist; 4.Banshee; 5.Sorcerer; 6.Walküre; 7.Elementar; 8.Conjurer; 9.Druide; "
      "10.Magician; 11.Erzmagier; 12.Enchanter; 13.Warlock; 14.Mönch; 15.Kleiker; 16.Priester; "
      "17.Engel; 18.Meister; 19. Nymphe; 20.Fee",
      "2.Witch; 3.Alchemist; 4.Banshee; 5.Sorcerer; 6.Valkyrie; 7.Elementary; 8.Conjurer; 9.Druid; "
      "10.Magician; 11.Archmage; 12.Enchanter; 13.Warlock; 14.Monk; 15.Cleric; 16.Priest; "
      "17.Angel; 18.Master; 19.Nymph; 20.Fairy"},
     kComplete},
});

} // namespace info_window
