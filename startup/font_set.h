#pragma once

#include <QList>
#include <QStringList>

#include <memory>

class QLineEdit;

namespace startup
{

// Which fonts the toolkit's font database is made from.
enum class FontSet {
    Program, // the families the program draws with and the desktop's fonts
    System,  // every font of the system, as without the limit
};

// Whether the desktop's fonts (the application's font, which the dialogs show, and the title font,
// which sizes them) are kept beside the program's families.
enum class DesktopFonts {
    Kept,
    Dropped,
};

// Limits the fonts the toolkit lists to the families the program draws with: each row of
// `families` is a family with the ones that stand in for it, in order of preference, and the first
// installed one of a row is taken; the desktop's fonts, when kept, are added as fontconfig
// resolves them, generic names such as "Sans Serif" included. The system's and the user's
// fontconfig rules (aliases, hinting, antialiasing, sub-pixel order) stay in force, so the same
// files are drawn the same way; only listing every installed font at start-up is saved. When no
// family of a row is installed, the system's whole set stays.
//
// The set is prepared on a thread of its own from the moment this is made, beside the application
// object's start, which asks for no font: reading fontconfig's configuration and index is the most
// of what fonts cost at start-up. The desktop's fonts are not known before the application object
// is made; the set is prepared for the ones the toolkit gives when the desktop names none, and
// made again in apply() if the desktop names others. Make this before the application object.
// With TYRVANE_FONT_SET=system (see requestedFontSet()) it does nothing and apply() gives System.
class FontSetPreparation
{
  public:
    FontSetPreparation(const QList<QStringList>& families, DesktopFonts desktopFonts);
    ~FontSetPreparation();
    FontSetPreparation(const FontSetPreparation&) = delete;
    FontSetPreparation& operator=(const FontSetPreparation&) = delete;

    // Waits for the preparation and makes the set fontconfig's current one. Call after the
    // application object is made and before anything asks for a font.
    FontSet apply();

  private:
    struct State;
    std::unique_ptr<State> state;
};

// The set the environment asks for: System where TYRVANE_FONT_SET is "system", for bug reports and
// comparisons; otherwise Program, with a warning on standard error for any other non-empty value.
FontSet requestedFontSet();

// Lets `field` show every character typed into it: a character that no font in the toolkit's
// database has is looked up in the system's whole set, and the font that has it is added.
void showAnyTypedCharacter(QLineEdit& field);

} // namespace startup
