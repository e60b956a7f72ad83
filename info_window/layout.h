#pragma once

#include "text/bitext.h"

#include <array>
#include <cstddef>

// Where the controls of the information window stand, in twips relative to the client area,
// and the captions its load handler writes.
namespace info_window
{

struct Place {
    int left, top, width, height;
};

inline constexpr int kClientWidth = 6420;
inline constexpr int kClientHeight = 6225;

// Rows of the two boxes are this far apart.
inline constexpr int kRowPitch = 360;

// Right of every value label in the boxes lies this much free room, up to the next caption
// label or the box's outline.
inline constexpr int kValueRoom = 105;

// One field of a sheet: the caption label that names it and the value label that shows it. The
// caption is chosen by the language when the window is loaded; most read the same in both.
struct Field {
    const char* captionLabel;
    BiText caption;
    Place captionPlace;
    const char* valueLabel;
    Place valuePlace;
};

inline constexpr std::size_t kFieldCount = 18;

// In the order of a sheet's texts.
inline constexpr std::array<Field, kFieldCount> kFields{{
    {"lblName", {"Name"}, {120, 120, 735, 255}, "lblName2", {1080, 120, 855, 255}},
    {"lblRasse", {"Rasse", "Race"}, {120, 480, 735, 255}, "lblRasse2", {1080, 480, 855, 255}},
    {"lblProfession",
     {"Profession"},
     {120, 840, 735, 255},
     "lblProfession2",
     {1080, 840, 855, 255}},
    {"lblAlter", {"Alter", "Age"}, {120, 1200, 735, 255}, "lblAlter2", {1080, 1200, 855, 255}},
    {"lblLevel", {"Level"}, {120, 1560, 735, 255}, "lblLevel2", {1080, 1560, 855, 255}},
    {"lblStaerke",
     {"Stärke", "Strength"},
     {2280, 120, 855, 255},
     "lblStaerke2",
     {3360, 120, 855, 255}},
    {"lblAusdauer",
     {"Ausdauer", "Stamina"},
     {4320, 120, 975, 255},
     "lblAusdauer2",
     {5400, 120, 855, 255}},
    {"lblGeschickV",
     {"GeschickV", "Dexterity"},
     {2280, 480, 855, 255},
     "lblGeschickV2",
     {3360, 480, 855, 255}},
    {"lblGeschickA",
     {"GeschickA", "Skill"},
     {4320, 480, 975, 255},
     "lblGeschickA2",
     {5400, 480, 855, 255}},
    {"lblIntelligenz",
     {"Intelligenz", "Intelligence"},
     {2280, 840, 855, 255},
     "lblIntelligenz2",
     {3360, 840, 855, 255}},
    {"lblWeisheit",
     {"Weisheit", "Wisdom"},
     {4320, 840, 975, 255},
     "lblWeisheit2",
     {5400, 840, 855, 255}},
    {"lblCharisma", {"Charisma"}, {2280, 1200, 855, 255}, "lblCharisma2", {3360, 1200, 855, 255}},
    {"lblZauberpunkte",
     {"Magiepunkte", "Magepoints"},
     {4320, 1200, 975, 255},
     "lblZauberpunkte2",
     {5400, 1200, 855, 255}},
    {"lblHitpoints",
     {"Hitpoints"},
     {2280, 1560, 855, 255},
     "lblHitpoints2",
     {3360, 1560, 855, 255}},
    {"lblErfahrungspunkte",
     {"Erf. Punkte", "Experience points"},
     {4320, 1560, 975, 255},
     "lblErfahrungspunkte2",
     {5400, 1560, 855, 255}},
    {"lblGewicht",
     {"Gewicht", "Weight"},
     {2280, 1920, 855, 255},
     "lblGewicht2",
     {3360, 1920, 855, 255}},
    {"lblMaxLast",
     {"MaxLast", "MaxLoad"},
     {4320, 1920, 975, 255},
     "lblMaxLast2",
     {5400, 1920, 855, 255}},
    // The note label reaches further down than the classic 1455 twips, still inside Shape3, so
    // the eight lines of the longest note (Nymphe, German) are not cut.
    {"lblText", {"weitere Angaben"}, {2640, 2640, 1335, 255}, "lblText2", {120, 3120, 6135, 1590}},
}};

inline constexpr std::size_t kProfessionField = 2;
inline constexpr std::size_t kNoteField = 17;

struct Outline {
    const char* name;
    Place place;
};

inline constexpr auto kShapes = std::to_array<Outline>({
    {"Shape1", {0, 0, 2055, 1935}},
    {"Shape2", {2160, 0, 4215, 2295}},
    {"Shape3", {0, 2520, 6375, 2295}},
});

inline constexpr const char* kBackButtonName = "Command1";
inline constexpr Place kBackButtonPlace{360, 2040, 1335, 375};
inline constexpr const char* kSignatureBannerName = "Image1";
inline constexpr Place kSignatureBannerPlace{960, 4920, 4500, 1230};

// Names that assistive technology reads for the pictures and outlines, which show no text.
struct AccessibleName {
    const char* control;
    BiText name;
};
inline constexpr auto kAccessibleNames = std::to_array<AccessibleName>({
    {"Image1", {"Bild: Signatur Quorantis", "Picture: signature Quorantis"}},
    {"Shape1",
     {"Rahmen: Name, Rasse, Profession, Alter, Level", "Box: name, race, profession, age, level"}},
    {"Shape2", {"Rahmen: Attribute", "Box: attributes"}},
    {"Shape3", {"Rahmen: weitere Angaben", "Box: further information"}},
});

inline constexpr BiText kCharacterMenuCaption{"Wähle den Charakter", "Choose the character"};
inline constexpr const char* kNoFurtherNotes = "keine weiteren Angaben";
inline constexpr BiText kHelpNote{
    "HINWEISS:\nIch habe leider noch nicht alle Daten zusammen; bzw. ich bin mit meinem Spiel "
    "schon zu weit. Auch ändern sich Daten von mal zu mal. Die meiste Info gibt es bei Marvin.",
    "Sorry, I have not all data yet, because I'am to far with my game. The most info you can see "
    "by Marvin."};

} // namespace info_window
