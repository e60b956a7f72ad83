#pragma once

namespace app
{

// Loads the window's module from its place beside the program and runs the window; returns the
// exit status.
int runWindow(int argc, char* argv[]);

} // namespace app
