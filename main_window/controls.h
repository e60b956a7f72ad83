#pragma once

#include "main_window/layout.h"
#include "widgets/option_button.h"
#include "widgets/prompt_label.h"

#include <array>
#include <string_view>

class QPushButton;
class QWidget;

namespace main_window
{

// How many options the frame of that name holds in the layout.
constexpr std::size_t optionsIn(std::string_view frame)
{
    std::size_t options = 0;
    for (const ControlSpec& row : kLayout)
        options += row.kind == ControlKind::Option && row.frame != nullptr && frame == row.frame;
    return options;
}

// The controls of the main window that its handlers use, options by their place in their frame.
struct MainControls {
    std::array<widgets::OptionButton*, optionsIn("Frame1")> persons{};
    std::array<widgets::OptionButton*, optionsIn("Frame2")> races{};
    std::array<widgets::OptionButton*, optionsIn("Frame3")> professions{}; // HPP last
    QPushButton* resetButton = nullptr;                                    // Command1
    QPushButton* endButton = nullptr;                                      // Command2
    QPushButton* calculateButton = nullptr;                                // Command3
    QPushButton* helpButton = nullptr;                                     // Command4
    widgets::PromptLabel* prompt = nullptr;                                // Label1

    widgets::OptionButton* joke() const { return professions.back(); }
};

// Builds the controls of the layout table inside the client area, with their design captions,
// fonts and tooltips, and the focus order.
MainControls buildControls(QWidget* client);

} // namespace main_window
