#pragma once

#include "runtime/option_button.h"

#include <array>

class QLabel;
class QWidget;

namespace main_window
{

// The options of the main window, by the index of their data tables.
struct MainControls {
    std::array<runtime::OptionButton*, 10> persons{};     // kPresets order
    std::array<runtime::OptionButton*, 11> races{};       // calc::kRaces order
    std::array<runtime::OptionButton*, 33> professions{}; // calc::kProfessions order, HPP last
    QLabel* label1 = nullptr;

    runtime::OptionButton* joke() const { return professions.back(); }
};

// Builds the controls of the layout table inside the client area, with their design captions,
// fonts and tooltips, and the focus order.
MainControls buildControls(QWidget* client);

} // namespace main_window
