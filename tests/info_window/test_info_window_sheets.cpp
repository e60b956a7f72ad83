/*
 * Checks what the information window shows, built directly without the main window: the captions
 * and menus of a new window in each language, the 18 value labels for every character sheet, mage
 * sheet and help note, and how the keyboard and the accessibility tree treat the menu bar's entry
 * without caption. The tables kCharacters and kMages hold the expected texts for each entry and
 * language, and the data functions turn each element into one row. Each test creates a window with
 * open(), may set the sheet language with setLanguage(), triggers entries through their QActions,
 * and compares values() with the row. cleanup() destroys the window after every test, so no sheet
 * carries over. Captions keep the language given at construction, while a sheet takes the language
 * set when it is clicked.
 */
#include "app/application.h"
#include "info_window/info_window.h"
#include "support/gui_test_main.h"
#include "text/bitext.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <array>
#include <memory>
#include <string_view>

using namespace Qt::StringLiterals;

namespace
{

// The order in which values() reads the value labels; the texts of ExpectedCharacter and the
// expected lists in mageSheet and helpNote follow it, so index 2 is lblProfession2 and index 17 is
// lblText2.
constexpr std::array<const char*, 18> kValueLabels{
    "lblName2",     "lblRasse2",    "lblProfession2",   "lblAlter2",     "lblLevel2",
    "lblStaerke2",  "lblAusdauer2", "lblGeschickV2",    "lblGeschickA2", "lblIntelligenz2",
    "lblWeisheit2", "lblCharisma2", "lblZauberpunkte2", "lblHitpoints2", "lblErfahrungspunkte2",
    "lblGewicht2",  "lblMaxLast2",  "lblText2"};

// What each character entry shows, as read on screen: line breaks are new lines, every
// ampersand is a single one.
struct ExpectedCharacter {
    // Object name of the QAction that is triggered to show this sheet.
    const char* entry;
    // 0 for German; languageOf maps any other value to English.
    int language;
    // One text for each entry of kValueLabels, in that order; an empty string means that label
    // must be empty, as in most of mnuInes.
    std::array<const char*, 18> texts;
};

// Two elements per entry, German first, giving 26 data rows for 13 entries. Some English elements
// expect the same note as the German one, so these rows check that such a note is shown unchanged
// whatever the sheet language.
const ExpectedCharacter kCharacters[] = {
    {"mnuWinwood",
     0,
     {"Winwood", "Mensch", "Abenteurer", "24", "0", "19", "20", "19", "18", "22", "17", "16", "/",
      "29", "0", "70 kg", "52 kg", "Ausrüstung = 12 Edelsteine"}},
    {"mnuWinwood",
     1,
     {"Winwood", "Human", "Adveuture", "24", "0", "19", "20", "19", "18", "22", "17", "16", "/",
      "29", "0", "70 kg", "52 kg", "Equipment = 12 gems"}},
    {"mnuMarina",
     0,
     {"Marina", "Pheyd", "Nymphe", "13", "1", "3", "6", "35", "9", "31", "18", "39", "35", "12",
      "234", "32-34 kg", "22 kg",
      "Man findet die Leiche. Bei Aufnahme in die Party erhält jeder eine Steigerung der "
      "Fähigkeiten und Zaubersprüche."}},
    {"mnuMarina",
     1,
     {"Marina", "Pheyd", "Nymph", "13", "1", "3", "6", "35", "9", "31", "18", "39", "35", "12",
      "234", "32-34 kg", "22 kg",
      "You will found her dead body. If you are taken her body you receive an increase for ability "
      "and spells."}},
    {"mnuToronar",
     0,
     {"Toronar", "Moron", "Warlock", "55", "19", "20", "23", "18", "19", "35", "37", "8", "132",
      "128", "47299", "82 kg", "55 kg",
      "Man findet die Leiche in einer Grube. Mit minium Stärke 50 kann man die Leiche bergen. Bei "
      "Aufnahme in die Party erhält jeder eine Steigerung der Fähigkeiten und "
      "Zaubersprüche.\nAusrüstung: Crimstab, Lichrobe"}},
    {"mnuToronar",
     1,
     {"Toronar", "Moron", "Warlock", "55", "19", "20", "23", "18", "19", "35", "37", "8", "132",
      "128", "47299", "82 kg", "55 kg",
      "You will found Toronar's dead body in a pit. Will you take him, your strenght must have "
      "mimimun 50. If you are taken his body you receive an increase for ability and "
      "spells.\nEquipment: (Crimstab, Lichrobe)"}},
    {"mnuMandrag",
     0,
     {"Mandrag", "Moron", "Erzmagier", "78", "45 (46 Spells)", "27", "38", "34", "34", "48", "44",
      "14", "362", "300", "~ 2 Mio.", "82", "75",
      "Ihn findet man in den Grotten von Gahmos.\nAusrüstung: Medusastab, Mähnenrobe, Archelm, "
      "Lore Handschuhe"}},
    {"mnuMandrag",
     1,
     {"Mandrag", "Moron", "Archmage", "78", "45 (46 Spells)", "27", "38", "34", "34", "48", "44",
      "14", "362", "300", "~ 2 Mio.", "82", "75",
      "You will found him in the (Grotten von Gahmos).\nEquipment: (Medusastab, Mähnenrobe, "
      "Archelm, Lore Handschuhe)"}},
    {"mnuBergarac",
     0,
     {"Bergarac", "Pheyd", "Enchanter", "125", "88 (114 Spells)", "23", "36", "29", "31", "81",
      "95", "21", "755", "437", "8662000", "k.A.", "k.A.",
      "Ihn findet man im Schloßverließ.\nAusrüstung: Hoolcape, Königsschuhe"}},
    {"mnuBergarac",
     1,
     {"Bergarac", "Pheyd", "Enchanter", "125", "88 (114 Spells)", "23", "36", "29", "31", "81",
      "95", "21", "755", "437", "8662000", "k.A.", "k.A.",
      "You will found him in the (Schloßverließ).\nEquipment: (Hoolcape, Königsschuhe)"}},
    {"mnuMorganna",
     0,
     {"Morganna", "Laurin", "Hexe", "18", "105 (110 Spells)", "31", "34", "35", "32", "99", "60",
      "35", "1052", "112", "11546573", "42", "22", "Sie findet man im Schloßverließ."}},
    {"mnuMorganna",
     1,
     {"Morganna", "Laurin", "Witch", "18", "105 (110 Spells)", "31", "34", "35", "32", "99", "60",
      "35", "1052", "112", "11546573", "42", "22", "You will found her in the (Schloßverließ)."}},
    {"mnuMarvin",
     0,
     {"Marvin", "(Zufall)", "Dieb", "21", "0", "17-19", "15-17", "24-26", "21-23", "21-23.",
      "15-17", "11-13", "/", "22", "78", "(Rasse)", "(Rasse)",
      "Man findet ihn gleich am Eingang von Larvin oder links um die Ecke.\nDie Rasse modifiziert "
      "wohl auch den Attributzufallsgenerator. Jedes Attribut kann einen unterschiedlichen Wert "
      "haben. Die Rasse grenzt es aber wohl ein. Bei einem Bes Zarak steht der Wert für GeschickA "
      "& Charisma fest (niedrige Wert).\nGnom = GeschickV & Weisheit; Mensch = Stärke & Ausdauer; "
      "Moron = GeschickA & Weisheit; Ter Moron = Stärke & GeschickA"}},
    {"mnuMarvin",
     1,
     {"Marvin", "(b.accident)", "Rogue", "21", "0", "17-19", "15-17", "24-26", "21-23", "21-23.",
      "15-17", "11-13", "/", "22", "78", "(Race)", "(Race)",
      "You will found him at the entrance from Larvin to the left."}},
    {"mnuGianna",
     0,
     {"Gianna", "(Zufall)", "Conjuress", "28", "1", "11-13", "10-12", "16-18", "14-16", "22",
      "21-23", "20", "12", "16", "289", "(Rasse)", "(Rasse)",
      "Sie trifft man bei Position 10 E - 28 N. Ausrüstung = Lebensstein, Entgiften & Heile 40"}},
    {"mnuGianna",
     1,
     {"Gianna", "(b.accident)", "Conjuress", "28", "1", "11-13", "10-12", "16-18", "14-16", "22",
      "21-23", "20", "12", "16", "289", "(Race)", "(Race)",
      "Sie trifft man bei Position 10 E - 28 N. Ausrüstung = Lebensstein, Entgiften & Heile 40"}},
    {"mnuChamina",
     0,
     {"Chamina", "(Zufall)", "Banshee", "17", "9", "k.A.", "k.A.", "k.A.", "k.A.", "k.A.", "k.A.",
      "k.A.", "k.A.", "k.A.", "32345", "(Rasse)", "(Rasse)",
      "Man findet sie in dem 6. Katakombenlevel bei Position 18 E - 41 N.\nAusrüstung: "
      "Zauberbogen, Teufelsrobe, Teufelshelm, Silberhandschuhe, Dämonenschuhe, 15 Steinpfeile"}},
    {"mnuChamina",
     1,
     {"Chamina", "(b.accident)", "Banshee", "17", "9", "k.A.", "k.A.", "k.A.", "k.A.", "k.A.",
      "k.A.", "k.A.", "k.A.", "k.A.", "32345", "(Race)", "(Race)",
      "Man findet sie in dem 6. Katakombenlevel bei Position 18 E - 41 N.\nEquipment: "
      "(Zauberbogen, Teufelsrobe, Teufelshelm, Silberhandschuhe, Dämonenschuhe, 15 Steinpfeile)"}},
    {"mnuMorgantus",
     0,
     {"Morgantus", "(Zufall)", "Magician", "42", "6", "16", "14", "18", "25", "23", "25", "12",
      "48", "66", "14532", "(Rasse)", "(Rasse)",
      "Man findet Morgantus im 2. Untergrundlevel. 3 Felder südlich des Steinblock's den man "
      "verrücken muß."}},
    {"mnuMorgantus",
     1,
     {"Morgantus", "(b.accident)", "Magician", "42", "6", "16", "14", "18", "25", "23", "25", "12",
      "48", "66", "14532", "(Race)", "(Race)",
      "Man findet Morgantus im 2. Untergrundlevel. 3 Felder südlich des Steinblock's den man "
      "verrücken muß."}},
    {"mnuVanderlark",
     0,
     {"Vanderlark", "(Zufall)", "Wizard", "55", "10", "15", "16-18", "21-23", "18", "23-25",
      "28-30", "14-16", "72", "58", "13488", "(Rasse)", "(Rasse)",
      "Man findet ihn an der Stelle des 'Hüter der Katakomben (Alcazar)'. Ihn zu finden ist nicht "
      "ganz einfach. Bei seiner Profession steht Sorcerer das er aber nicht ist. Doch der "
      "Levelanstieg ist der des Sorcerer's. Ausrüstung: Zauber Shd, Zauber Bg, Zauber Mtl, "
      "Seidentoga, Zauberhelm, Zauber HS, Magier S., Spiegel, Pfeife, Srärke 1, Alk weg, 50 Magier "
      "Pfeile."}},
    {"mnuVanderlark",
     1,
     {"Vanderlark", "(b.accident)", "Wizard", "55", "10", "15", "16-18", "21-23", "18", "23-25",
      "28-30", "14-16", "72", "58", "13488", "(Race)", "(Race)",
      "Man findet ihn an der Stelle des 'Hüter der Katakomben (Alcazar)'. Ihn zu finden ist nicht "
      "ganz einfach. Bei seiner Profession steht Sorcerer das er aber nicht ist. Doch der "
      "Levelanstieg ist der des Sorcerer's. Ausrüstung: Zauber Shd, Zauber Bg, Zauber Mtl, "
      "Seidentoga, Zauberhelm, Zauber HS, Magier S., Spiegel, Pfeife, Srärke 1, Alk weg, 50 Magier "
      "Pfeile."}},
    {"mnuInes",
     0,
     {"Ines", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
      "Sie ist die Joker-Figur.\n(Die Hollywood Poker Pro Packung)"}},
    {"mnuInes",
     1,
     {"Ines", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
      "She is the Joke-figure."}},
    {"mnuAcrinius",
     0,
     {"Acrinius", "Mensch", "Krieger", "36", "5", "k.A.", "k.A.", "k.A.", "k.A.", "k.A.", "k.A.",
      "k.A.", "k.A.", "k.A.", "2265", "92 kg", "72 kg",
      "Ihn findet man versteinert im 2. Katakombenlevel. Von ihm erhält man bei seiner Genesung "
      "einem Gem Stab."}},
    {"mnuAcrinius",
     1,
     {"Acrinius", "Human", "Warrior", "36", "5", "k.A.", "k.A.", "k.A.", "k.A.", "k.A.", "k.A.",
      "k.A.", "k.A.", "k.A.", "2265", "92 kg", "72 kg",
      "Ihn findet man versteinert im 2. Katakombenlevel. Von ihm erhält man bei seiner Genesung "
      "einem Gem Stab."}},
};

// A mage sheet fills only the profession and the note; mageSheet expects the other 16 value labels
// to be empty.
struct ExpectedMage {
    const char* entry;
    int language;
    // Expected in lblProfession2, index 2 of values().
    const char* profession;
    // Every note here has five lines with the second one blank, e.g. "A\n\nB:\nC\nD" splits into
    // A, "", "B:", C and D, which mageSheet checks.
    const char* note;
};

// 17 entries in each language, 34 rows, the same entries that menuEntries expects in the
// mnumagierinfo menu.
const ExpectedMage kMages[] = {
    {"mnuAlchemist", 0, "Alchemist",
     "Er hat die Fähigkeit Übersetzer. Er kann kein Antimagier werden."
     "\n"
     "\n"
     "Die weiteren Zaubersprüche lernt er in folgender Reihenfolge:"
     "\n"
     "Hexe; Sorcerer; Priester; Druide; Mönch; Warlock; Walküre; Conjurer; Magician; Wizard; "
     "Kleriker; Enchanter; Elementar; Nymphe; Erzmagier; Fee; Engel; Meister; Banshee"
     "\n"
     "Angaben komplett!"},
    {"mnuAlchemist", 1, "Alchemist",
     "He have the ability interpreter. He cannot be an Anti-Mage."
     "\n"
     "\n"
     "The further spell's he learn in this succession:"
     "\n"
     "Witch; Sorcerer; Priest; Druid; Monk; Warlock; Valkyrie; Conjurer; Magician; Wizard; Clerik; "
     "Enchanter; Elementary; Nymph; Archmage; Fairy; Angel; Master; Banshee"
     "\n"
     "Statement complete!"},
    {"mnubanshee", 0, "Banshee",
     "Sie kann die Fähigkeit Antimagier lernen."
     "\n"
     "\n"
     "Die weiteren Zaubersprüche lernt sie in folgender Reihenfolge:"
     "\n"
     "Elementar; Warlock; Walküre; Hexe; Wizard; Sorcerer; Mönch; Enchanter; Conjurer; Magician; "
     "Erzmagier; Druide; Alchemist; Meister; Fee; Kleriker; Nymphe; Priester; Engel"
     "\n"
     "Angaben komplett!"},
    {"mnubanshee", 1, "Banshee",
     "She can learn the ability Anti-Mage."
     "\n"
     "\n"
     "The further spell's she learn in this succession:"
     "\n"
     "Elementary; Warlock; Valkyrie; Witch; Wizard; Sorcerer; Monk; Enchanter; Conjurer; Magician; "
     "Archmage; Druid; Alchemist; Master; Fairy; Cleric; Nymph; Priest; Angel"
     "\n"
     "statement complete"},
    {"mnuconjurer", 0, "Conjurer",
     "Er kann die Fähigkeit Antimagier lernen."
     "\n"
     "\n"
     "Die weiteren Zaubersprüche lernt er in folgender Reihenfolge:"
     "\n"
     "Magician; Sorcerer; Wizard; Alchemist; Druide; Hexe; Mönch; Enchanter; Warlock; Erzmagier; "
     "Banshee; Walküre; Priester; Elementar; Nymphe; Fee; Kleriker; Engel; Meister"
     "\n"
     "Angaben komplett!"},
    {"mnuconjurer", 1, "Conjurer",
     "He can learn the ability Anti-Mage."
     "\n"
     "\n"
     "The further spell's he learn in this succession:"
     "\n"
     "Magician; Sorcerer; Wizard; Alchemist; Druid; Witch; Monk; Enchanter; Warlock; Archmage; "
     "Banshee; Valkyrie; Priest; Elementary; Nymph; Fairy; Cleric; Angel; Master"
     "\n"
     "Statement complete!"},
    {"mnudruide", 0, "Druide",
     "Er hat die Fähigkeit Beschwörer. Er kann kein Antimagier werden."
     "\n"
     "\n"
     "Die weiteren Zaubersprüche lernt er in folgender Reihenfolge:"
     "\n"
     "Mönch; Elementar; Hexe; Sorcerer; Warlock; Alchemist; Banshee; Magician; Conjurer; Wizard; "
     "Erzmagier; Kleriker; Enchanter; Fee; Priester; Engel; Nymphe; Meister; Walküre"
     "\n"
     "Angaben komplett!"},
    {"mnudruide", 1, "Druid",
     "He have the ability Evoking. He cannot be an Anti-Mage."
     "\n"
     "\n"
     "The further spell's he learn in this succession:"
     "\n"
     "Monk; Elementary; Witch; Sorcerer; Warlock; Alchemist; Banshee; Magician; Conjurer; Wizard; "
     "Archmage; Cleric; Enchanter; Fairy; Priest; Angel; Nymph; Master; Valkyrie"
     "\n"
     "Statement complete!"},
    {"mnuenchanter", 0, "Enchanter",
     "Er kann die Fähigkeit Antimagier lernen."
     "\n"
     "\n"
     "Die weiteren Zaubersprüche lernt er in folgender Reihenfolge:"
     "\n"
     "Engel; Conjurer; Hexe; Nymphe; Alchemist; Banshee; Mönch; Magician; Walküre; Meister; "
     "Priester; Druide; Elementar; Kleriker; Erzmagier; Fee; Warlock; Wizard; Sorcerer"
     "\n"
     "Angaben komplett!"},
    {"mnuenchanter", 1, "Enchanter",
     "He can learn the ability Anti-Mage."
     "\n"
     "\n"
     "The further spell's he learn in this succession:"
     "\n"
     "Angel; Conjurer; Witch; Nymph; Alchemist; Banshee; Monk; Magician; Valkyrie; Master; Priest; "
     "Druid; Elementary; Cleric; Archmage; Fairy; Warlock; Wizard; Sorcerer"
     "\n"
     "Statement complete"},
    {"mnuerzmagier", 0, "Erzmagier",
     "Er kann die Fähigkeit Beschwörer lernen. Er kann kein Antimagier werden."
     "\n"
     "\n"
     "Die weiteren Zaubersprüche lernt er in folgender Reihenfolge:"
     "\n"
     "Banshee; Magician; Enchanter; Hexe; Warlock; Druide; Conjurer; Walküre; Sorcerer; Wizard; "
     "Alchemist; Elementar; Mönch; Priester; Engel; Fee; Kleriker; Meister; Nymphe"
     "\n"
     "Angaben komplett!"},
    {"mnuerzmagier", 1, "Archmage",
     "He can learn the ability Evoking. He cannot be an Anti-Mage."
     "\n"
     "\n"
     "The further spell's he learn in this succession:"
     "\n"
     "Banshee; Magician; Enchanter; Witch; Warlock; Druid; Conjurer; Valkyrie; Sorcerer; Wizard; "
     "Alchemist; Elementary; Monk; Priest; Angel; Fairy; Cleric; Master; Nymph"
     "\n"
     "statement complete"},
    {"mnufee", 0, "Fee",
     "Sie kann die Fähigkeit Beschwörer lernen. Sie kann kein Antimagier werden."
     "\n"
     "\n"
     "Die weiteren Zaubersprüche lernt er in folgender Reihenfolge:"
     "\n"
     "Nymphe; Engel; Kleriker; Priester; Mönch; Druide; Meister; Alchemist; Conjurer; Magician; "
     "Hexe; Enchanter; Elementar; Sorcerer; Wizard; Walküre; Banshee; Warlock; Erzmagier"
     "\n"
     "Angaben komplett!"},
    {"mnufee", 1, "Fairy",
     "She can learn the ability Evoking. She cannot be an Anti-Mage."
     "\n"
     "\n"
     "The further spell's she learn in this succession:"
     "\n"
     "Nymph; Angel; Cleric; Prist; Monk; Druid; Master; Alchemist; Conjurer; Magician; Witch; "
     "Enchanter; Elementary; Sorcerer; Wizard; Valkyrie; Banshee; Warlock; Archmage"
     "\n"
     "Statement complete!"},
    {"mnuhexe", 0, "Hexe",
     "Sie hat die Fähigkeit Mag. Gehör. Sie kann kein Antimagier werden."
     "\n"
     "\n"
     "Die weiteren Zaubersprüche lernt sie in folgender Reihenfolge:"
     "\n"
     "Druide; Alchemist; Banshee; Elementar; Warlock; Walküre; Fee; Nymphe; .Mönch; Meister; "
     "Engel; Magician; Conjurer; Sorcerer; Wizard; Kleriker; Priester; Enchanter; Erzmagier"
     "\n"
     "Angaben komplett!"},
    {"mnuhexe", 1, "Witch",
     "She have the ability Mag.Ears. She cannot be an Anti-Mage."
     "\n"
     "\n"
     "The further spell's she learn in this succession:"
     "\n"
     "Druid; Alchemist; Banshee; Elementary; Warlock; Valkyrie; Fairy; Nymph; Monk; Master; Angel; "
     "Magician; Conjurer; Sorcerer; Wizard; Cleric; Priest; Enchanter; Archmage"
     "\n"
     "Statement complete!"},
    {"mnukleriker", 0, "Kleriker",
     "Er kann kein Antimagier werden."
     "\n"
     "\n"
     "Die weiteren Zaubersprüche lernt er in folgender Reihenfolge:"
     "\n"
     "Mönch; Priester; Magician; Sorcerer; Fee; Engel; Nymphe; Druide; Meister; Alchemist; "
     "Conjurer; Erzmagier; Wizard; Enchanter; Walküre; Hexe; Warlock; Elementar; Banshee"
     "\n"
     "Angaben komplett!"},
    {"mnukleriker", 1, "Cleric",
     "He cannot be an Anti-Mage."
     "\n"
     "\n"
     "The further spell's he learn in this succession:"
     "\n"
     "Monk; Priest; Magician; Sorcerer; Fairy; Angel; Nymph; Druid; Master; Alchemist; Conjurer; "
     "Archmage; Wizard; Enchanter; Valkyrie; Witch; Warlock; Elementary; Banshee"
     "\n"
     "Statement complete!"},
    {"mnumagician", 0, "Magician",
     "Er kann die Fähigkeit Beschwörer lernen. Er kann kein Antimagier werden."
     "\n"
     "\n"
     "Die weiteren Zaubersprüche lernt er in folgender Reihenfolge:"
     "\n"
     "Conjurer; Sorcerer; Wizard; Druide; Alchemist; Mönch; Hexe; Warlock; Enchanter; Erzmagier; "
     "Walküre; Banshee; Elementar; Nymphe; Fee; Priester; Engel; Kleriker; Meister"
     "\n"
     "Angaben komplett!"},
    {"mnumagician", 1, "Magician",
     "He can learn the ability Evoking. He cannot be an Anti-Mage."
     "\n"
     "\n"
     "The further spell's he learn in this succession:"
     "\n"
     "Conjurer; Sorcerer; Wizard; Druid; Alchemist; Mönch; Witch; Warlock; Enchanter; Archmage; "
     "Valkyrie; Banshee; Elementary; Nymph; Fairy; Priest; Angel; Kleriker; Master"
     "\n"
     "Statement complete!"},
    {"mnumoench", 0, "Mönch",
     "Er kann die Fähigkeit Antimagier lernen."
     "\n"
     "\n"
     "Die weiteren Zaubersprüche lernt er in folgender Reihenfolge:"
     "\n"
     "2.Kleriker; 3.Priester; 4.Engel; 5.Hexe; 6.Fee; 7.Nymphe; 8.Sorcerer; 9.Druide; "
     "10.Alchemist; 11.Meister; 12.Elementar; 13.Banshee; 14.Warlock; 15.Enchanter; 16.Wizard; "
     "17.Magician; 18.Conjurer; 19.Erzmagier; 20.Walküre"
     "\n"
     "Angaben komplett!"},
    {"mnumoench", 1, "Monk",
     "He can learn the ability Anti-Mage."
     "\n"
     "\n"
     "The further spell's he learn in this succession:"
     "\n"
     "2.Cleric; 3.Priest; 4.Angel; 5.Witch; 6.Fairy; 7.Nymph; 8.Sorcerer; 9.Druid; 10.Alchemist; "
     "11.Master; 12.Elementary; 13.Banshee; 14.Warlock; 15.Enchanter; 16.Wizard; 17.Magician; "
     "18.Conjurer; 19.Archmage; 20.Valkyrie"
     "\n"
     "Statement complete!"},
    {"mnunymphe", 0, "Nymphe",
     "Sie hat die Fähigkeit Erwecken. Sie kann weder Beschwörer noch Antimagier werden."
     "\n"
     "\n"
     "Die weiteren Zaubersprüche lernt er in folgender Reihenfolge:"
     "\n"
     "Fee; Mönch; Kleriker; Enchanter; Alchemist; Druide; Hexe; Meister; Erzmagier; Conjurer; "
     "Engel; Priester; Sorcerer; Elementar; Walküre; Magician; Wizard; Banshe; Warlock"
     "\n"
     "Angaben komplett!"},
    {"mnunymphe", 1, "Nymph",
     "She have the ability Reviving. She cannot be an Anti-Mage or Evoking."
     "\n"
     "\n"
     "The further spell's she learn in this succession:"
     "\n"
     "Fairy; Monk; Cleric; Enchanter; Alchemist; Druid; Witch; Master; Archmage; Conjurer; Angel; "
     "Priest;Sorcerer; Elementary; Valkyrie; Magician; Wizard; Banshee; Warlock"
     "\n"
     "statement complete"},
    {"mnupriester", 0, "Priester",
     "Er kann die Fähigkeit Antimagier lernen."
     "\n"
     "\n"
     "Die weiteren Zaubersprüche lernt er in folgender Reihenfolge:"
     "\n"
     "Mönch; Kleriker; Fee; Hexe; Walküre; Druide; Elementar; Enchanter; Nymphe; Alchemist; "
     "Banshee; Meister; Warlock; Magician; Conjurer; Sorcerer; Wizard; Erzmagier; Engel"
     "\n"
     "Angaben komplett!"},
    {"mnupriester", 1, "Priest",
     "He can learn the ability Anti-Mage."
     "\n"
     "\n"
     "The further spell's he learn in this succession:"
     "\n"
     "Monk; Cleric; Fairy; Witch; Valkyrie; Druid; Elementary; Enchanter; Nymph; Alchemist; "
     "Banshee; Master; Warlock; Magician; Conjurer; Sorcerer; Wizard; Archmage; Angel"
     "\n"
     "Statement complete!"},
    {"mnusorcerer", 0, "Sorcerer",
     "Er kann die Fähigkeit Beschwörer lernen. Er kann kein Antimagier werden."
     "\n"
     "\n"
     "Die weiteren Zaubersprüche lernt er in folgender Reihenfolge:"
     "\n"
     "Conjurer; Magician; Wizard; Alchemist; Mönch; Druide; Hexe; Warlock; Enchanter; Erzmagier; "
     "Elementar; Banshee; Walküre; Fee; Nymphe; Priester; Meister; Kleriker; Engel"
     "\n"
     "Angaben komplett!"},
    {"mnusorcerer", 1, "Sorcerer",
     "He can learn the ability Evoking. He cannot be an Anti-Mage."
     "\n"
     "\n"
     "The further spell's he learn in this succession:"
     "\n"
     "Conjurer; Magician; Wizard; Alchemist; Monk; Druid; Witch; Warlock; Enchanter; Archmage; "
     "Elementary; Banshee; Valkyrie; Fairy; Nymph; Priest; Master; Cleric; Angel"
     "\n"
     "Statement complete!"},
    {"mnuwalkuere", 0, "Walküre",
     "Sie kann die Fähigkeit Beschwörer lernen. Sie kann kein Antimagier werden."
     "\n"
     "\n"
     "Die weiteren Zaubersprüche lernt sie in folgender Reihenfolge:"
     "\n"
     "2.Hexe; 3.Warlock; 4.Banshee; 5.Elementar; 6.Druide; 7.Wizard; 8.Sorcerer; 9.Conjurer; "
     "10.Magician; 11.Enchanter; 12.Kleriker; 13.Alchemist; 14.Mönch; 15.Meister; 16.Nymphe; "
     "17.Engel; 18.Priester; 19.Erzmagier; 20.Fee"
     "\n"
     "Angaben komplett!"},
    {"mnuwalkuere", 1, "Valkyrie",
     "She can learn the ability Evoking. She cannot be an Anti-Mage."
     "\n"
     "\n"
     "The further spell's he learn in this succession:"
     "\n"
     "2.Witch; 3.Warlock; 4.Banshee; 5.Elementary; 6.Druid; 7.Wizard; 8.Sorcerer; 9.Conjurer; "
     "10.Magician; 11.Enchanter; 12.Cleric; 13.Alchemist; 14.Monk; 15.Master; 16.Nymph; 17.Angel; "
     "18.Priest; 19.Archmage; 20.Fairy"
     "\n"
     "Statement complete!"},
    {"mnuwarlock", 0, "Warlock",
     "Er kann die Fähigkeit Beschwörer lernen. Er kann kein Antimagier werden."
     "\n"
     "\n"
     "Die weiteren Zaubersprüche lernt er in folgender Reihenfolge:"
     "\n"
     "Banshee; Walküre; Hexe; Elementar; Erzmagier; Magician; Wizard; Druide; Mönch; Conjurer; "
     "Alchemist; Meister; Sorcerer; Enchanter; Engel; Nymphe; Priester; Kleriker; Fee"
     "\n"
     "Angaben komplett!"},
    {"mnuwarlock", 1, "Warlock",
     "He can learn the ability Evoking. He cannot be an Anti-Mage."
     "\n"
     "\n"
     "The further spell's he learn in this succession:"
     "\n"
     "Banshee; Valkyrie; Witch; Elementary; Archmage; Magician; Wizard; Druid; Monk; Conjurer; "
     "Alchemist; Master; Sorcerer; Enchanter; Angel; Nymph; Priest; Cleric; Fairy"
     "\n"
     "Statement complete!"},
    {"mnuwizard", 0, "Wizard",
     "Er kann die Fähigkeit Beschwörer lernen. Er kann kein Antimagier werden."
     "\n"
     "\n"
     "Die weiteren Zaubersprüche lernt er in folgender Reihenfolge:"
     "\n"
     "2.Hexe; 3.Alchemist; 4.Banshee; 5.Sorcerer; 6.Walküre; 7.Elementar; 8.Conjurer; 9.Druide; "
     "10.Magician; 11.Erzmagier; 12.Enchanter; 13.Warlock; 14.Mönch; 15.Kleiker; 16.Priester; "
     "17.Engel; 18.Meister; 19. Nymphe; 20.Fee"
     "\n"
     "Angaben komplett!"},
    {"mnuwizard", 1, "Wizard",
     "He can learn the ability Evoking. He cannot be an Anti-Mage."
     "\n"
     "\n"
     "The further spell's he learn in this succession:"
     "\n"
     "2.Witch; 3.Alchemist; 4.Banshee; 5.Sorcerer; 6.Valkyrie; 7.Elementary; 8.Conjurer; 9.Druid; "
     "10.Magician; 11.Archmage; 12.Enchanter; 13.Warlock; 14.Monk; 15.Cleric; 16.Priest; 17.Angel; "
     "18.Master; 19.Nymph; 20.Fairy"
     "\n"
     "Statement complete!"},
};

// The expected texts hold umlauts and ß, so they are read as UTF-8.
QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

// Holds one window per test in m_window; every helper but languageOf dereferences it, so open()
// must come first.
class InfoWindowSheetsTest : public QObject
{
    Q_OBJECT

  private:
    // 0 gives German and any other value English; the int data columns are cast to qint16 at each
    // call.
    static text::Language languageOf(qint16 language)
    {
        return language == 0 ? text::Language::German : text::Language::English;
    }

    // Replaces and destroys any earlier window. There is no parent, so the unique_ptr alone owns
    // it, and the language given here fixes the captions.
    void open(qint16 language)
    {
        m_window = std::make_unique<info_window::InfoWindow>(nullptr, languageOf(language));
    }

    // What the main window does for a loaded information window when the language switches.
    void setLanguage(qint16 language) { m_window->setSheetLanguage(languageOf(language)); }

    // A missing action fails with the entry name as the message and is not triggered.
    void click(const char* entry)
    {
        QAction* action = m_window->findChild<QAction*>(utf8(entry));
        QVERIFY2(action, entry);
        action->trigger();
    }

    // A missing label yields a marker with its name, so a wrong name shows up in the compared list
    // instead of crashing.
    QString value(const char* label) const
    {
        const auto* widget = m_window->findChild<QLabel*>(utf8(label));
        return widget ? widget->text() : QStringLiteral("<missing %1>").arg(utf8(label));
    }

    // 18 texts in kValueLabels order, ready for a direct QStringList comparison with a data row.
    QStringList values() const
    {
        QStringList texts;
        for (const char* label : kValueLabels)
            texts << value(label);
        return texts;
    }

    // Empty between tests because cleanup() resets it.
    std::unique_ptr<info_window::InfoWindow> m_window;

  private slots:
    void initTestCase() { app::prepareApplication(); }
    // Runs after each test function and each data row, so the next one always starts from a new
    // window.
    void cleanup() { m_window.reset(); }

    void designContentsAndLoadCaptions_data();
    void designContentsAndLoadCaptions();
    void menuEntries();
    // QtTest runs the slots in the order declared here, not the order in which they are defined
    // below.
    void keyboardPassesTheEmptyEntry();
    void characterSheet_data();
    void characterSheet();
    void ampersandsShowOnce();
    void mageSheet_data();
    void mageSheet();
    void helpNote_data();
    void helpNote();
    void emptyEntryChangesNothing();
};

// Two rows, each with the title of the mnuWaehle menu and 18 captions in the order of
// captionLabels.
void InfoWindowSheetsTest::designContentsAndLoadCaptions_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("waehle");
    QTest::addColumn<QStringList>("captions");
    // The last six captions read the same in both languages and are appended to both rows.
    const QStringList fixed = {QStringLiteral("Name"),      QStringLiteral("Profession"),
                               QStringLiteral("Level"),     QStringLiteral("Charisma"),
                               QStringLiteral("Hitpoints"), QStringLiteral("weitere Angaben")};
    QTest::newRow("German") << 0 << utf8("Wähle den Charakter")
                            << QStringList{utf8("Rasse"),       utf8("Alter"),
                                           utf8("Stärke"),      utf8("Ausdauer"),
                                           utf8("GeschickV"),   utf8("GeschickA"),
                                           utf8("Intelligenz"), utf8("Weisheit"),
                                           utf8("Magiepunkte"), utf8("Erf. Punkte"),
                                           utf8("Gewicht"),     utf8("MaxLast")} +
                                   fixed;
    QTest::newRow("English") << 1 << utf8("Choose the character")
                             << QStringList{utf8("Race"),         utf8("Age"),
                                            utf8("Strength"),     utf8("Stamina"),
                                            utf8("Dexterity"),    utf8("Skill"),
                                            utf8("Intelligence"), utf8("Wisdom"),
                                            utf8("Magepoints"),   utf8("Experience points"),
                                            utf8("Weight"),       utf8("MaxLoad")} +
                                    fixed;
}

// Checks the captions, menu title, window title and button text of a new window, and that before
// any click only the note holds text.
void InfoWindowSheetsTest::designContentsAndLoadCaptions()
{
    QFETCH(int, language);
    QFETCH(QString, waehle);
    QFETCH(QStringList, captions);
    open(qint16(language));

    // Caption label names, those of kValueLabels without the trailing 2, but with the twelve
    // language-dependent captions first so that the data rows can end with the shared list.
    const char* const captionLabels[] = {
        "lblRasse",     "lblAlter",       "lblStaerke",  "lblAusdauer",     "lblGeschickV",
        "lblGeschickA", "lblIntelligenz", "lblWeisheit", "lblZauberpunkte", "lblErfahrungspunkte",
        "lblGewicht",   "lblMaxLast",     "lblName",     "lblProfession",   "lblLevel",
        "lblCharisma",  "lblHitpoints",   "lblText"};
    QStringList shown;
    for (const char* label : captionLabels)
        shown << value(label);
    QCOMPARE(shown, captions);
    QCOMPARE(m_window->findChild<QMenu*>(QStringLiteral("mnuWaehle"))->title(), waehle);
    // The window title and the button caption read German in both rows.
    QCOMPARE(m_window->windowTitle(), utf8("Charakterinformation"));
    QCOMPARE(m_window->findChild<QPushButton*>(QStringLiteral("Command1"))->text(), utf8("Zurück"));

    // 17 empty values, then the design note in lblText2 at index 17.
    QStringList design(17, QString());
    design << utf8("keine weiteren Angaben");
    QCOMPARE(values(), design);
}

void InfoWindowSheetsTest::menuEntries()
{
    // German window; the menu titles checked below are the German ones.
    open(0);
    // Without a name, findChild returns the first QMenuBar among the window's descendants.
    const auto* bar = m_window->findChild<QMenuBar*>();
    QVERIFY(bar);
    const auto menu = [this](const char* name) { return m_window->findChild<QMenu*>(utf8(name)); };
    const auto entry = [this](const char* name) {
        return m_window->findChild<QAction*>(utf8(name));
    };
    // Checked before use, because the lines below dereference each result.
    QVERIFY(menu("mnuWaehle") && menu("mnuNPC") && menu("mnumagierinfo"));
    QVERIFY(entry("mnuleer") && entry("mnuHilfe"));
    // Three submenus, through their menuAction, then two plain actions; comparing the QList checks
    // both order and that nothing else is on the bar.
    const QList<QAction*> expectedBar = {
        menu("mnuWaehle")->menuAction(), menu("mnuNPC")->menuAction(),
        menu("mnumagierinfo")->menuAction(), entry("mnuleer"), entry("mnuHilfe")};
    QCOMPARE(bar->actions(), expectedBar);
    QCOMPARE(menu("mnuNPC")->title(), utf8("Nicht Spieler Charaktere"));
    QCOMPARE(menu("mnumagierinfo")->title(), utf8("Magier Informationen"));
    // The entry without caption is a plain action with empty text.
    QCOMPARE(entry("mnuleer")->text(), QString());
    QCOMPARE(entry("mnuHilfe")->text(), utf8("Hilfe"));

    // Lists each action as object name, '=' and text, e.g. "mnuWinwood=Winwood", so a renamed
    // action and a changed caption both fail.
    const auto listed = [](const QMenu* m) {
        QStringList names;
        for (const QAction* a : m->actions())
            names << a->objectName() + u'=' + a->text();
        return names;
    };
    // Reads each literal row as UTF-8 so that captions with umlauts compare equal.
    const auto expected = [](std::initializer_list<const char*> rows) {
        QStringList names;
        for (const char* row : rows)
            names << utf8(row);
        return names;
    };
    // The twelve player characters; mnuAcrinius sits alone under mnuNPC.
    QCOMPARE(listed(menu("mnuWaehle")),
             expected({"mnuWinwood=Winwood", "mnuMarina=Marina", "mnuToronar=Toronar",
                       "mnuMandrag=Mandrag", "mnuBergarac=Bergarac", "mnuMorganna=Morganna",
                       "mnuMarvin=Marvin", "mnuGianna=Gianna", "mnuChamina=Chamina",
                       "mnuMorgantus=Morgantus", "mnuVanderlark=Vanderlark", "mnuInes=Ines"}));
    QCOMPARE(listed(menu("mnuNPC")), expected({"mnuAcrinius=Acrinius"}));
    QCOMPARE(listed(menu("mnumagierinfo")),
             expected({"mnuAlchemist=Alchemist", "mnubanshee=Banshee", "mnuconjurer=Conjurer",
                       "mnudruide=Druide", "mnuenchanter=Enchanter", "mnuerzmagier=Erzmagier",
                       "mnufee=Fee", "mnuhexe=Hexe", "mnukleriker=Kleriker", "mnumagician=Magician",
                       "mnumoench=Mönch", "mnunymphe=Nymphe", "mnupriester=Priester",
                       "mnusorcerer=Sorcerer", "mnuwalkuere=Walküre", "mnuwarlock=Warlock",
                       "mnuwizard=Wizard"}));
}

// One row per element of kCharacters, carrying the entry, its language, the sheet to show first
// and the 18 expected texts.
void InfoWindowSheetsTest::characterSheet_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("texts");
    for (const ExpectedCharacter& sheet : kCharacters) {
        QStringList texts;
        for (const char* text : sheet.texts)
            texts << utf8(text);
        // Shown over a sheet that fills every field, so nothing of it may remain.
        const char* before =
            std::string_view(sheet.entry) == "mnuMorganna" ? "mnuMandrag" : "mnuMorganna";
        // Rows are named by entry and de or en, e.g. "mnuMarina en". The first sheet is
        // mnuMorganna, except for mnuMorganna's own rows, which use mnuMandrag so that the second
        // click always replaces a different full sheet.
        QTest::addRow("%s %s", sheet.entry, sheet.language == 0 ? "de" : "en")
            << utf8(sheet.entry) << sheet.language << utf8(before) << texts;
    }
}

void InfoWindowSheetsTest::characterSheet()
{
    QFETCH(QString, entry);
    QFETCH(int, language);
    QFETCH(QString, before);
    QFETCH(QStringList, texts);
    // Loaded in the other language: the sheet takes the language of the click, the captions keep
    // the one of the load.
    open(qint16(1 - language));
    // The sheet language is the row's language; e.g. a row with language 0 loads an English window
    // and then sets German, so the values read German while the captions read English.
    setLanguage(qint16(language));
    // The temporary QByteArray lives until click returns, so the pointer stays valid for the call.
    click(before.toUtf8().constData());
    click(entry.toUtf8().constData());
    QCOMPARE(values(), texts);
    // The caption shows the language of the load, the opposite of the row's.
    QCOMPARE(value("lblRasse"), language == 0 ? utf8("Race") : utf8("Rasse"));
}

// The notes holding ampersands must show each ampersand once, as a plain character and never as an
// accelerator marker.
void InfoWindowSheetsTest::ampersandsShowOnce()
{
    open(0);
    click("mnuMarvin");
    const QString marvin = value("lblText2");
    // The German note has five " & " pairs, e.g. "GeschickA & Charisma", and three lines, checked
    // below.
    QCOMPARE(marvin.count(u'&'), 5);
    QVERIFY(!marvin.contains(QStringLiteral("&&")));
    QVERIFY(marvin.contains(QStringLiteral("GeschickA & Charisma")));
    QCOMPARE(marvin.split(u'\n').size(), 3);

    // The mnuGianna note is the same German text in both languages, so it must end the same after
    // either switch.
    for (qint16 language : {qint16(0), qint16(1)}) {
        setLanguage(language);
        click("mnuGianna");
        QVERIFY(value("lblText2").endsWith(QStringLiteral("Entgiften & Heile 40")));
    }
    // A plain-text label shows an ampersand as it stands instead of taking it as a mnemonic.
    for (const char* label : kValueLabels)
        QCOMPARE(m_window->findChild<QLabel*>(utf8(label))->textFormat(), Qt::PlainText);
}

void InfoWindowSheetsTest::mageSheet_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("profession");
    QTest::addColumn<QString>("note");
    for (const ExpectedMage& sheet : kMages) {
        QTest::addRow("%s %s", sheet.entry, sheet.language == 0 ? "de" : "en")
            << utf8(sheet.entry) << sheet.language << utf8(sheet.profession) << utf8(sheet.note);
    }
}

// Shows mnuMarvin first, which fills every value, so the mage entry must clear all of them but the
// profession and the note.
void InfoWindowSheetsTest::mageSheet()
{
    QFETCH(QString, entry);
    QFETCH(int, language);
    QFETCH(QString, profession);
    QFETCH(QString, note);
    open(qint16(language));
    click("mnuMarvin");
    click(entry.toUtf8().constData());

    // Index 2 is lblProfession2 and index 17 is lblText2, following kValueLabels.
    QStringList expected(18, QString());
    expected[2] = profession;
    expected[17] = note;
    QCOMPARE(values(), expected);
    const QStringList lines = value("lblText2").split(u'\n');
    // A statement line, a blank line, the heading, the order of spells and the closing line.
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines[1].isEmpty());
}

// The German note begins with a heading line; the English one is a single line.
void InfoWindowSheetsTest::helpNote_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("note");
    QTest::newRow("German") << 0
                            << utf8("HINWEISS:\nIch habe leider noch nicht alle Daten zusammen; "
                                    "bzw. ich bin mit meinem Spiel schon zu weit. Auch ändern "
                                    "sich Daten von mal zu mal. Die meiste Info gibt es bei "
                                    "Marvin.");
    QTest::newRow("English") << 1
                             << utf8("Sorry, I have not all data yet, because I'am to far with "
                                     "my game. The most info you can see by Marvin.");
}

void InfoWindowSheetsTest::helpNote()
{
    QFETCH(int, language);
    QFETCH(QString, note);
    // mnuBergarac fills every value, including the "k.A." ones, so any value the note failed to
    // clear would show.
    open(qint16(language));
    click("mnuBergarac");
    // Every value empty but lblText2, which holds the note.
    QStringList expected(17, QString());
    expected << note;
    click("mnuHilfe");
    QCOMPARE(values(), expected);
    // A second click on the help entry gives the same result as the first.
    click("mnuHilfe");
    QCOMPARE(values(), expected);

    // A sheet after the note leaves nothing of it.
    click("mnuWinwood");
    QCOMPARE(value("lblName2"), utf8("Winwood"));
    // The help note names Marvin while the mnuWinwood note does not, so this finds a note that was
    // left in place.
    QVERIFY(!value("lblText2").contains(QStringLiteral("Marvin")));
}

void InfoWindowSheetsTest::emptyEntryChangesNothing()
{
    open(0);
    click("mnuChamina");
    // Both snapshots list the children in findChildren order, which does not change while no child
    // is added or removed, so a plain list comparison is enough.
    const auto snapshot = [this] {
        QStringList all;
        for (const QLabel* label : m_window->findChildren<QLabel*>())
            all << label->objectName() + u'=' + label->text();
        for (const QMenu* menu : m_window->findChildren<QMenu*>())
            all << menu->objectName() + u'=' + menu->title();
        all << m_window->windowTitle();
        return all;
    };
    const QStringList before = snapshot();
    click("mnuleer");
    QCOMPARE(snapshot(), before);
    // Nor does it change the language of the sheets that follow.
    click("mnuWinwood");
    // The sheet language is still the German of the load, so the race reads "Mensch".
    QCOMPARE(value("lblRasse2"), utf8("Mensch"));
}

// The keyboard walks the menu bar past the entry without a caption, which a screen reader does not
// stop on either.
void InfoWindowSheetsTest::keyboardPassesTheEmptyEntry()
{
    open(0);
    m_window->show();
    // The bar is only navigated by keys once the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto* bar = m_window->findChild<QMenuBar*>();
    // A lone Alt press and release is expected to put the bar into keyboard mode with its first
    // entry active, which the next line checks.
    QTest::keyPress(m_window.get(), Qt::Key_Alt);
    QTest::keyRelease(m_window.get(), Qt::Key_Alt, Qt::AltModifier);
    QCOMPARE(bar->activeAction(), m_window->findChild<QMenu*>(utf8("mnuWaehle"))->menuAction());
    QStringList visited;
    // Four Right presses from mnuWaehle: mnuNPC, mnumagierinfo, past mnuleer to mnuHilfe, then
    // round again to mnuWaehle.
    for (int step = 0; step < 4; ++step) {
        QTest::keyClick(bar, Qt::Key_Right);
        // For a submenu the active action is its menuAction, which has no object name of its own,
        // so the menu's name is taken.
        visited << (bar->activeAction()->menu() ? bar->activeAction()->menu()->objectName()
                                                : bar->activeAction()->objectName());
    }
    QCOMPARE(visited,
             QStringList({u"mnuNPC"_s, u"mnumagierinfo"_s, u"mnuHilfe"_s, u"mnuWaehle"_s}));
    // Leaves keyboard mode before the accessibility tree is read.
    QTest::keyClick(bar, Qt::Key_Escape);

    QAccessibleInterface* barFace = QAccessible::queryAccessibleInterface(bar);
    QAccessibleInterface* empty = nullptr;
    // Keeps the last accessible child of the bar whose name is empty; the bar's other entries all
    // have captions.
    for (int i = 0; i < barFace->childCount(); ++i) {
        if (barFace->child(i)->text(QAccessible::Name).isEmpty())
            empty = barFace->child(i);
    }
    QVERIFY(empty);
    // It has to report itself disabled and not focusable, which is why a screen reader does not
    // stop on it.
    QVERIFY(empty->state().disabled);
    QVERIFY(!empty->state().focusable);
}

TYRVANE_GUI_TEST_MAIN(InfoWindowSheetsTest)
#include "test_info_window_sheets.moc"
