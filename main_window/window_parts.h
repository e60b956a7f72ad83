#pragma once

#include "info_window/info_window.h"
#include "main_window/controls.h"
#include "main_window/main_window.h"
#include "main_window/option_rules.h"
#include "text/main_captions.h"
#include "widgets/form_dialog.h"

#include <array>

// What only the main window's own code uses; the window's header keeps it out of sight of the
// code that shows or drives the window.
namespace main_window
{

struct MainWindow::Parts {
    Parts(StateRecord& state, widgets::FormSlot<info_window::InfoWindow>::Factory loadInfoWindow)
        : rules(controls, state), infoWindow(std::move(loadInfoWindow))
    {
    }

    MainControls controls;
    // What the language menus caption, in the order of the caption table.
    std::array<QObject*, text::kSwitchedCaptions.size()> captioned{};
    OptionRules rules;
    widgets::FormSlot<info_window::InfoWindow> infoWindow;
};

} // namespace main_window
