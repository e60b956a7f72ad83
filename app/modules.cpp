#include "app/modules.h"

#include <climits>
#include <cstdio>

#include <dlfcn.h>
#include <unistd.h>

namespace app
{

void* loadModuleEntry(const char* module, const char* entry)
{
    // The modules lie at the same place relative to the program in the build tree and in the
    // installed tree. The program's own file is taken from the kernel, not from argv[0] or the
    // environment, so nothing from outside chooses the code that is loaded. Plain C calls: the
    // launcher needs no library but the C library, which keeps every symbol look-up of the
    // modules' libraries short.
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    std::size_t folderEnd = 0;
    for (ssize_t i = 0; i < length && length < ssize_t(sizeof path); ++i) {
        if (path[i] == '/')
            folderEnd = std::size_t(i) + 1;
    }
    const std::size_t room = sizeof path - folderEnd;
    if (folderEnd == 0 ||
        std::snprintf(path + folderEnd, room, "%s/%s", TYRVANE_MODULE_DIR, module) >= int(room)) {
        std::fprintf(stderr, "%s: cannot load %s: the program's own path is unknown\n",
                     TYRVANE_PROGRAM, module);
        return nullptr;
    }
    // Bound lazily, as a program's own references to its libraries are. The module stays loaded
    // until the process ends: what it registered with the libraries lives as long.
    void* handle = dlopen(path, RTLD_LAZY | RTLD_LOCAL);
    void* function = handle ? dlsym(handle, entry) : nullptr;
    if (!function)
        std::fprintf(stderr, "%s: cannot load %s: %s\n", TYRVANE_PROGRAM, module, dlerror());
    return function;
}

} // namespace app
