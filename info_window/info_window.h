#pragma once

#include "info_window/layout.h"
#include "text/bitext.h"
#include "widgets/form_dialog.h"

#include <array>

class QLabel;
class QMenu;
class QMenuBar;

namespace widgets
{
class Announcement;
class ValueLabel;
} // namespace widgets

namespace info_window
{

struct CharacterSheet;
struct MageSheet;

// frmCharakterinformation: reference sheets of the game's characters and mage professions.
class InfoWindow : public widgets::FormDialog
{
    Q_OBJECT
  public:
    // Menus and captions take the language of the load and keep it; sheets take the one in force
    // when they are chosen, which setSheetLanguage() sets whenever the main window switches.
    InfoWindow(QWidget* parent, text::Language language);

    void setSheetLanguage(text::Language language) { m_sheetLanguage = language; }

  private:
    void buildControls(QWidget* client);
    void buildMenus(QMenuBar* bar);
    void load(text::Language language);
    // This window's control of that name; stops the program when there is none.
    QWidget& control(const char* name) const;

    void showCharacterSheet(const CharacterSheet& sheet);
    void showMageSheet(const MageSheet& sheet);
    void showHelpNote();
    void setValue(std::size_t field, const QString& text);
    // Tells assistive technology the sheet now on show, every value with its caption.
    void announceSheet();

    std::array<QLabel*, kFieldCount> m_captions{};
    std::array<widgets::ValueLabel*, kFieldCount> m_values{};
    widgets::Announcement* m_announcement = nullptr;
    QMenu* m_characterMenu = nullptr; // the characters one can choose for the party
    text::Language m_sheetLanguage;
};

} // namespace info_window
