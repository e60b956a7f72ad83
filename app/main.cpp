#include "command_line.h"
#include "window_module.h"

int main(int argc, char* argv[])
{
    if (const auto exitStatus = app::handleCommandLine(argc, argv))
        return *exitStatus;
    return app::runWindow(argc, argv);
}
