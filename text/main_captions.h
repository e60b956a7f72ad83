#pragma once

#include "text/bitext.h"

#include <array>
#include <string_view>

// The fan page belongs to nobody: it lives under the reserved .example domain.
#define TYRVANE_FAN_PAGE "www.tyrvane-fans.example"

// Captions of the main window, keyed by the control's object name.
namespace text
{

struct Caption {
    const char* control;
    BiText text;
};

// The captions that the language menus rewrite, in the order in which they write them. The
// German column is also the design caption.
inline constexpr auto kSwitchedCaptions = std::to_array<Caption>({
    {"Command1", {"zurücksetzen", "Refresh"}},
    {"Command2", {"Beenden", "End"}},
    {"Command3", {"Berechnen", "Calculate"}},
    {"Command4", {"Hilfe", "Help"}},
    {"mnuSpezial",
     {"Informationen zu den Extracharakteren", "Information for the extra character's"}},
    {"Label1", {"Wähle der Reihe nach aus!", "choose from top to bottom"}},
    {"Label6", {"Schau zur Fanpage - " TYRVANE_FAN_PAGE, "Look to my fanpage - " TYRVANE_FAN_PAGE}},
    {"Frame1", {"Personen", "Person"}},
    {"Frame2", {"Rassen", "Race"}},
    {"Frame3", {"Profession"}},
    {"Mensch", {"Mensch", "Human"}},
    {"Gigant", {"Gigant", "Giant"}},
    {"Mutation", {"Mutation", "Mutant"}},
    {"Erzmagier", {"Erzmagier", "Archmag."}},
    {"Kleriker", {"Kleriker", "Cleric"}},
    {"Druide", {"Druide", "Druid"}},
    {"Fee", {"Fee", "Fairy"}},
    {"Moench", {"Mönch", "Monk"}},
    {"Nymphe", {"Nymphe", "Nymph"}},
    {"Priester", {"Priester", "Priest"}},
    {"Walkuere", {"Walküre", "Valkyrie"}},
    {"Hexe", {"Hexe", "Which"}},
    {"Abenteurer", {"Abenteurer", "Adventure"}},
    {"Amazone", {"Amazone", "Amazon"}},
    {"Barbar", {"Barbar", "Barbar."}},
    {"Dieb", {"Dieb", "Rogue"}},
    {"Jaeger", {"Jäger", "Hunter"}},
    {"Kaempfer", {"Kämpfer", "Fighter"}},
    {"Krieger", {"Krieger", "Warrior"}},
    {"Moerder", {"Mörder", "Assasin"}},
    {"Narr", {"Narr", "Jester"}},
    {"Ritter", {"Ritter", "Knight"}},
    {"Schuetze", {"Schütze", "Archer"}},
    {"Soeldner", {"Söldner", "Soldier"}},
});

// Captions that stay the same in both languages; options not listed here are captioned with
// their object name.
inline constexpr auto kFixedCaptions = std::to_array<Caption>({
    {"BesZarak", {"Bes Zarak"}},
    {"TerMoron", {"Ter Moron"}},
    {"HPP", {"HPP-Packung"}},
});

inline constexpr auto kTooltips = std::to_array<Caption>({
    {"Command1", {"Auswahl wird gelöscht"}},
    {"Label6", {"Im Forum kann man was von Tyrvane 2 erfahren."}},
    {"Vanderlark", {"Er wird mit Sorcerer berechnet!"}},
});

// Names that assistive technology reads for controls that show no text of their own.
inline constexpr auto kAccessibleNames = std::to_array<Caption>({
    {"Image1", {"Titelbild: TYRVANE - Dedizavavoru", "Title picture: TYRVANE - Dedizavavoru"}},
});

// The row of a control in one of the tables above, or nullptr.
template <std::size_t N>
constexpr const Caption* findCaption(const std::array<Caption, N>& table, std::string_view control)
{
    for (const Caption& c : table) {
        if (control == c.control)
            return &c;
    }
    return nullptr;
}

// A control's caption in both languages: its row in the switched or the fixed captions, or else
// its object name.
constexpr BiText captionOf(const char* control)
{
    if (const Caption* row = findCaption(kSwitchedCaptions, control))
        return row->text;
    if (const Caption* row = findCaption(kFixedCaptions, control))
        return row->text;
    return BiText(control);
}

} // namespace text
