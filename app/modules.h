#pragma once

namespace app
{

// The entry of a module that lies beside the program, or nullptr after a line on standard error
// that says why it could not be loaded.
void* loadModuleEntry(const char* module, const char* entry);

} // namespace app
