/*
 * Loads the command-line module first, ending with its status when it handles the run, then the
 * window module; a failed load ends with status 1.
 */
#include "app/module_entries.h"
#include "app/modules.h"

int main(int argc, char* argv[])
{
    const auto commandLine = reinterpret_cast<decltype(&tyrvane_command_line)>(
        app::loadModuleEntry(app::kCommandLineModule, app::kCommandLineEntryName));
    if (!commandLine)
        return 1;
    int exitStatus = 0;
    if (commandLine(argc, argv, &exitStatus))
        return exitStatus;
    const auto window = reinterpret_cast<decltype(&tyrvane_window_main)>(
        app::loadModuleEntry(app::kWindowModule, app::kWindowEntryName));
    if (!window)
        return 1;
    return window(argc, argv);
}
