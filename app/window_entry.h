#pragma once

// The window is a module of its own, loaded only when the program opens it, so that the
// terminal's answers and the command line's refusals load no GUI library. This is the one
// function the module offers, and the name the program looks it up by.
extern "C" int tyrvane_window_main(int argc, char* argv[]);

namespace app
{
inline constexpr char kWindowEntryName[] = "tyrvane_window_main";
} // namespace app
