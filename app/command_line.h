#pragma once

#include <optional>

namespace app
{

// What happens before the application object is made: the answers to --help and --version, the
// refusal of an unknown option, and the check that a display can be reached. Returns the exit
// status when the program is to end here.
std::optional<int> handleCommandLine(int argc, char* argv[]);

} // namespace app
