/*
 * Describes every control of the main window as one compile-time table: its kind, the frame
 * holding it, its place and size in twips, and its font, plus the client area's size and the Tab
 * order by control name. controls.h counts a frame's options from this table to size the array of
 * extra characters' options. main_window.cpp builds its client area from the size constants and
 * refuses to compile if a caption, tooltip or accessible name refers to a name missing from the
 * table. Rows of options must follow the frame row they name.
 */
#pragma once

#include <array>

// Where every control of the main window stands, in twips. Places of options are relative to
// their frame.
namespace main_window
{

// Option rows are the only ones counted by optionsIn. Prompt marks Label1, the label whose text
// the handlers change; Label is for fixed text.
enum class ControlKind { Frame, Button, Label, Prompt, Picture, Option };
// Large: the font of most options, of "zurücksetzen" and of the prompt label.
enum class FontKind { Default, Large };

// One row per control. The name must be unique among the window's controls, because
// MainWindow::widget looks a control up by that object name. Every row of the text tables must
// name one of these rows, or the static_asserts in main_window.cpp stop the build.
struct ControlSpec {
    const char* name;
    // Must equal the name of a Frame row. optionsIn skips rows that are directly in the window
    // before it compares names. For example, "Frame1" has 10 Option rows, so MainControls::persons
    // holds 10 options.
    const char* frame; // nullptr: directly in the window
    ControlKind kind;
    // Twips, the same unit as the client size, which widgets::pixels converts. An option's left
    // and top are measured from its frame. For example, Marina at top 480 sits 480 twips below the
    // top of Frame1, not below the top of the window.
    int left, top, width, height;
    // Chooses between the form's default font and the Large one noted above. Among the options,
    // only HPP keeps Default.
    FontKind font;
};

// Made the client area's fixed width through widgets::pixels. The widest row, Frame3 at left 1920
// with width 5415, ends at 7335 and so fits inside it.
inline constexpr int kClientWidth = 7440;
// Both Frame2 (3600 + 3015) and Frame3 (4080 + 2535) end at 6615, which leaves 90 twips below
// them.
inline constexpr int kClientHeight = 6705;

using K = ControlKind;
using F = FontKind;

// Frames come before the options they hold.
inline constexpr auto kLayout = std::to_array<ControlSpec>({
    {"Frame1", nullptr, K::Frame, 120, 120, 1575, 2895, F::Default},
    {"Frame2", nullptr, K::Frame, 120, 3600, 1575, 3015, F::Default},
    {"Frame3", nullptr, K::Frame, 1920, 4080, 5415, 2535, F::Default},
    {"Command1", nullptr, K::Button, 120, 3120, 1575, 375, F::Large},
    {"Command2", nullptr, K::Button, 6480, 3360, 855, 495, F::Default},
    {"Command3", nullptr, K::Button, 4800, 3360, 1575, 495, F::Default},
    {"Command4", nullptr, K::Button, 6480, 2880, 855, 375, F::Default},
    {"Label1", nullptr, K::Prompt, 2040, 3480, 2535, 255, F::Large},
    {"Label6", nullptr, K::Label, 2040, 3000, 4215, 255, F::Default},
    {"Image1", nullptr, K::Picture, 2160, 120, 5070, 2670, F::Default},

    {"Winwood", "Frame1", K::Option, 120, 240, 1215, 255, F::Large},
    {"Marina", "Frame1", K::Option, 120, 480, 1095, 255, F::Large},
    {"Toronar", "Frame1", K::Option, 120, 720, 1095, 255, F::Large},
    {"Mandrag", "Frame1", K::Option, 120, 960, 1215, 255, F::Large},
    {"Bergarac", "Frame1", K::Option, 120, 1200, 1215, 255, F::Large},
    {"Morganna", "Frame1", K::Option, 120, 1440, 1215, 255, F::Large},
    {"Marvin", "Frame1", K::Option, 120, 1920, 1095, 255, F::Large},
    {"Gianna", "Frame1", K::Option, 120, 2160, 1215, 255, F::Large},
    {"Chamina", "Frame1", K::Option, 120, 2400, 1095, 255, F::Large},
    {"Vanderlark", "Frame1", K::Option, 120, 2640, 1335, 195, F::Large},

    {"Mutation", "Frame2", K::Option, 120, 240, 1095, 255, F::Large},
    {"Gnom", "Frame2", K::Option, 120, 480, 855, 255, F::Large},
    {"Zarak", "Frame2", K::Option, 120, 720, 1095, 255, F::Large},
    {"BesZarak", "Frame2", K::Option, 120, 960, 1335, 255, F::Large},
    {"Mensch", "Frame2", K::Option, 120, 1200, 1095, 255, F::Large},
    {"TerMoron", "Frame2", K::Option, 120, 1440, 1335, 255, F::Large},
    {"Moron", "Frame2", K::Option, 120, 1680, 1095, 255, F::Large},
    {"Gigant", "Frame2", K::Option, 120, 1920, 1095, 255, F::Large},
    {"Errin", "Frame2", K::Option, 120, 2160, 735, 255, F::Large},
    {"Laurin", "Frame2", K::Option, 120, 2400, 855, 255, F::Large},
    {"Pheyd", "Frame2", K::Option, 120, 2640, 1095, 255, F::Large},

    {"Alchemist", "Frame3", K::Option, 120, 240, 1215, 255, F::Large},
    {"Banshee", "Frame3", K::Option, 120, 480, 1215, 255, F::Large},
    {"Conjurer", "Frame3", K::Option, 120, 720, 1095, 255, F::Large},
    {"Druide", "Frame3", K::Option, 120, 960, 1095, 255, F::Large},
    {"Enchanter", "Frame3", K::Option, 120, 1200, 1215, 255, F::Large},
    {"Erzmagier", "Frame3", K::Option, 120, 1440, 1215, 255, F::Large},
    {"Fee", "Frame3", K::Option, 120, 1680, 1215, 255, F::Large},
    {"Hexe", "Frame3", K::Option, 120, 1920, 1215, 255, F::Large},
    {"Kleriker", "Frame3", K::Option, 120, 2160, 1095, 255, F::Large},
    {"Magician", "Frame3", K::Option, 1440, 240, 1215, 255, F::Large},
    {"Moench", "Frame3", K::Option, 1440, 480, 975, 255, F::Large},
    {"Nymphe", "Frame3", K::Option, 1440, 720, 1095, 255, F::Large},
    {"Priester", "Frame3", K::Option, 1440, 960, 1215, 255, F::Large},
    {"Sorcerer", "Frame3", K::Option, 1440, 1200, 1215, 255, F::Large},
    {"Walkuere", "Frame3", K::Option, 1440, 1440, 1095, 255, F::Large},
    {"Warlock", "Frame3", K::Option, 1440, 1680, 1215, 255, F::Large},
    {"Wizard", "Frame3", K::Option, 1440, 1920, 1095, 255, F::Large},
    {"Abenteurer", "Frame3", K::Option, 2640, 240, 1335, 255, F::Large},
    {"Amazone", "Frame3", K::Option, 2640, 480, 1215, 255, F::Large},
    {"Barbar", "Frame3", K::Option, 2640, 720, 975, 255, F::Large},
    {"Dieb", "Frame3", K::Option, 2640, 960, 1215, 255, F::Large},
    {"Gladiator", "Frame3", K::Option, 2640, 1200, 1335, 255, F::Large},
    {"Jaeger", "Frame3", K::Option, 2640, 1440, 975, 255, F::Large},
    {"Kaempfer", "Frame3", K::Option, 2640, 1680, 1215, 255, F::Large},
    {"Krieger", "Frame3", K::Option, 2640, 1920, 975, 255, F::Large},
    {"Moerder", "Frame3", K::Option, 2640, 2160, 1215, 255, F::Large},
    {"Narr", "Frame3", K::Option, 3960, 240, 1215, 255, F::Large},
    {"Ninja", "Frame3", K::Option, 3960, 480, 1335, 255, F::Large},
    {"Paladin", "Frame3", K::Option, 3960, 720, 1095, 255, F::Large},
    {"Ritter", "Frame3", K::Option, 3960, 960, 1095, 255, F::Large},
    {"Schuetze", "Frame3", K::Option, 3960, 1200, 1095, 255, F::Large},
    {"Soeldner", "Frame3", K::Option, 3960, 1440, 1095, 255, F::Large},
    {"HPP", "Frame3", K::Option, 3960, 2160, 1335, 255, F::Default},
});

// The order in which Tab walks the controls; frames and labels take no focus.
inline constexpr auto kFocusOrder = std::to_array<const char*>({
    "Command1", "Winwood",    "Marina",     "Toronar",   "Mandrag",   "Bergarac", "Morganna",
    "Marvin",   "Chamina",    "Mutation",   "Gnom",      "Zarak",     "BesZarak", "Mensch",
    "TerMoron", "Moron",      "Gigant",     "Errin",     "Laurin",    "Pheyd",    "Alchemist",
    "Banshee",  "Conjurer",   "Druide",     "Enchanter", "Erzmagier", "Fee",      "Hexe",
    "Kleriker", "Magician",   "Nymphe",     "Priester",  "Sorcerer",  "Walkuere", "Warlock",
    "Wizard",   "Moench",     "Abenteurer", "Amazone",   "Barbar",    "Dieb",     "Gladiator",
    "Jaeger",   "Kaempfer",   "Krieger",    "Moerder",   "Narr",      "Ninja",    "Paladin",
    "Ritter",   "Schuetze",   "Soeldner",   "HPP",       "Command2",  "Command3", "Gianna",
    "Command4", "Vanderlark",
});

} // namespace main_window
