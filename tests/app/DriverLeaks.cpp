// Mesa's software OpenGL keeps a few allocations for the life of the process and its driver is
// unloaded when the window closes, which leaves the leak checker of the sanitizer builds with
// nameless stacks. The window tests pin the driver's libraries (see pinGraphicsDrivers) so the
// stacks keep their names, and these leaks, which are not ours, are set aside by name.

#include "DriverLeaks.h"

#include <dlfcn.h>

#include <fstream>
#include <set>
#include <string>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libEGL_mesa\n"
           "leak:libGLX_mesa\n"
           "leak:libglapi\n"
           "leak:libdrm\n"
           "leak:libSDL2\n";
}

namespace apptest {

void pinGraphicsDrivers() {
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> libraries;
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.find('/');
        if (slash == std::string::npos) continue;
        const std::string path = line.substr(slash);
        if (path.find("dri") != std::string::npos || path.find("mesa") != std::string::npos ||
            path.find("LLVM") != std::string::npos || path.find("gallium") != std::string::npos ||
            path.find("glapi") != std::string::npos)
            libraries.insert(path);
    }
    // Deliberately never closed: an extra reference keeps each library mapped until exit.
    for (const std::string& library : libraries)
        dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
}

} // namespace apptest
