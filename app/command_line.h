#pragma once

#include <optional>

namespace app
{

// What happens before the window's libraries are loaded: the answers to --help and --version, the
// calculation from a terminal, the refusal of an unknown option, and the check that a display can
// be reached. Returns the exit status when the program is to end here.
std::optional<int> handleCommandLine(int argc, char* argv[]);

} // namespace app
