#include "app/AppMain.h"

#include <cstdio>

namespace vc::app {

int RunApp(const AppOptions& options) {
    (void)options;
    std::puts("viewcount");
    return 0;
}

}  // namespace vc::app
