#pragma once

#include "info_window/layout.h"
#include "runtime/form_dialog.h"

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
    explicit InfoWindow(QWidget* parent);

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
};

} // namespace info_window
