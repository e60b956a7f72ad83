#pragma once

#include "calc/codes.h"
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

// The controls of the main window that its handlers use: the extra characters' options by their
// place in their frame, a race's or profession's option by what it stands for.
struct MainControls {
    std::array<widgets::OptionButton*, optionsIn("Frame1")> persons{};
    std::array<widgets::OptionButton*, calc::kRaceCount> races{};
    std::array<widgets::OptionButton*, calc::kProfessionCount> professions{};
    QPushButton* resetButton = nullptr;     // Command1
    QPushButton* endButton = nullptr;       // Command2
    QPushButton* calculateButton = nullptr; // Command3
    QPushButton* helpButton = nullptr;      // Command4
    widgets::PromptLabel* prompt = nullptr; // Label1

    widgets::OptionButton* race(calc::Race race) const { return races[calc::indexOf(race)]; }
    widgets::OptionButton* profession(calc::Profession profession) const
    {
        return professions[calc::indexOf(profession)];
    }
};

// Builds the controls of the layout table inside the client area, with their design captions,
// fonts and tooltips, and the focus order.
MainControls buildControls(QWidget* client);

} // namespace main_window
