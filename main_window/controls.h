#pragma once

#include "calc/codes.h"
#include "main_window/presets.h"
#include "runtime/option_button.h"
#include "runtime/prompt_label.h"

#include <array>

class QPushButton;
class QWidget;

namespace main_window
{

// The controls of the main window that its handlers use, options by the index of their tables.
struct MainControls {
    std::array<runtime::OptionButton*, kPresets.size()> persons{};
    std::array<runtime::OptionButton*, calc::kRaces.size()> races{};
    std::array<runtime::OptionButton*, calc::kProfessions.size()> professions{}; // HPP last
    QPushButton* resetButton = nullptr;                                          // Command1
    QPushButton* endButton = nullptr;                                            // Command2
    QPushButton* calculateButton = nullptr;                                      // Command3
    QPushButton* helpButton = nullptr;                                           // Command4
    runtime::PromptLabel* prompt = nullptr;                                      // Label1

    runtime::OptionButton* joke() const { return professions.back(); }
};

// Builds the controls of the layout table inside the client area, with their design captions,
// fonts and tooltips, and the focus order.
MainControls buildControls(QWidget* client);

} // namespace main_window
