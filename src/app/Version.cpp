/*
 * Makes the VC_VERSION macro available at run time through a function.
 */
#include "app/AppOptions.h"

namespace vc::app {
const char* Version() {
    return VC_VERSION;
}
}  // namespace vc::app
