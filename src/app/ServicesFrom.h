/*
 * Copies the settings the engine services take from the parsed command line; the data folder
 * arrives separately, already chosen by the caller, and fields not set here keep their defaults.
 */
#pragma once

#include <string>

#include "app/AppOptions.h"
#include "app/EngineServices.h"

namespace vc::app {

// The engine services the command line asks for.
inline ServicesOptions ServicesFrom(const AppOptions& options, const std::string& dataDir) {
    ServicesOptions services;
    services.dataDir = dataDir;
    services.remoteConfigUrl = options.remoteConfigUrl;
    services.seed = options.seed;
    services.language = options.language;
    services.links = options.links;
    services.analyticsLog = options.analyticsLog;
    services.modelsRoot = options.modelsRoot;
    return services;
}

}  // namespace vc::app
