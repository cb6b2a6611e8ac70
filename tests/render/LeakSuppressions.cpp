// Leak-checker settings for the sanitised build of the render tests. Mesa's software driver
// keeps a few small allocations for the life of the process; LeakSanitizer can only name (and
// so suppress) them while the driver is still mapped, so the driver is kept loaded.
#if defined(__SANITIZE_ADDRESS__)

#include <dlfcn.h>

#include <cstdlib>
#include <string>

namespace {

[[maybe_unused]] const bool kDriverPinned = [] {
    std::string dirs = "/usr/lib/x86_64-linux-gnu/dri:/usr/lib/dri:/usr/lib64/dri";
    if (const char* custom = std::getenv("LIBGL_DRIVERS_PATH")) {
        dirs = std::string(custom) + ":" + dirs;
    }
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        std::string dir =
            dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (dlopen((dir + "/swrast_dri.so").c_str(), RTLD_LAZY | RTLD_NODELETE)) {
            return true;
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return false;
}();

}  // namespace

// The same list as tests/render/lsan.supp.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           "leak:libLLVM\n"
           "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n";
}

#endif
