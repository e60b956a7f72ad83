#pragma once

#include "info_window/layout.h"
#include "runtime/form_dialog.h"
#include "text/bitext.h"

#include <array>

class QLabel;
class QMenu;
class QMenuBar;

namespace info_window
{

struct CharacterSheet;
struct MageSheet;

// frmCharakterinformation: reference sheets of the game's characters and mage professions.
class InfoWindow : public runtime::FormDialog
{
    Q_OBJECT
  public:
    // Menus and captions take the language in force when the window is loaded; sheets take the
    // one in force when they are chosen. The main window owns the language.
    InfoWindow(QWidget* parent, const text::Language& language);
    // The window keeps a reference to the language: a temporary would not outlive it.
    InfoWindow(QWidget* parent, const text::Language&& language) = delete;

  private:
    void buildControls(QWidget* client);
    void buildMenus(QMenuBar* bar);
    void load();

    void showCharacterSheet(const CharacterSheet& sheet);
    void showMageSheet(const MageSheet& sheet);
    void showHelpNote();
    void setValue(std::size_t field, const QString& text);

    std::array<QLabel*, kFieldCount> m_captions{};
    std::array<QLabel*, kFieldCount> m_values{};
    QMenu* m_waehle = nullptr;
    const text::Language& m_language;
};

} // namespace info_window
