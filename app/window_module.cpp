#include "window_module.h"

#include "window_entry.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include <dlfcn.h>

namespace app
{
namespace
{

// The module lies at the same place relative to the program in the build tree and in the
// installed tree. The program's own file is taken from the kernel, not from argv[0] or the
// environment, so nothing from outside chooses the code that is loaded.
std::filesystem::path modulePath()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return (self.parent_path() / TYRVANE_WINDOW_MODULE).lexically_normal();
}

} // namespace

int runWindow(int argc, char* argv[])
{
    const std::filesystem::path module = modulePath();
    // Bound lazily, as the program's own references to the libraries were.
    void* handle = module.empty() ? nullptr : dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "%s: cannot load the window: %s\n", TYRVANE_PROGRAM,
                     module.empty() ? "the program's own path is unknown" : dlerror());
        return 1;
    }
    auto* entry = reinterpret_cast<decltype(&tyrvane_window_main)>(dlsym(handle, kWindowEntryName));
    if (!entry) {
        std::fprintf(stderr, "%s: cannot load the window: %s\n", TYRVANE_PROGRAM, dlerror());
        return 1;
    }
    // The module stays loaded: the application's objects are destroyed on the way out of it,
    // and what it registered with the libraries lives until the process ends.
    return entry(argc, argv);
}

} // namespace app
