#pragma once

// The program is a small launcher, and what it runs comes in two modules beside it, each loaded
// only when needed: the command line with the terminal's answers on QtCore alone, and the window.
// A library that a process links is loaded and relocated before main() whether it is used or not,
// and every library the launcher linked would be searched first for each symbol the window's
// libraries look up; so the launcher links neither. These are the functions the modules offer,
// and the names the launcher looks them up by.

// The answers to --help and --version, the calculation from a terminal, the refusal of an unknown
// option and the check that a display can be reached. Returns whether the program ends here, with
// the exit status in *exitStatus.
extern "C" bool tyrvane_command_line(int argc, char* argv[], int* exitStatus);

// Opens the window and runs it; returns the exit status.
extern "C" int tyrvane_window_main(int argc, char* argv[]);

namespace app
{
inline constexpr char kCommandLineModule[] = "command_line.so";
inline constexpr char kCommandLineEntryName[] = "tyrvane_command_line";
inline constexpr char kWindowModule[] = "window.so";
inline constexpr char kWindowEntryName[] = "tyrvane_window_main";
} // namespace app
