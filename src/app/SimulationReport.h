#pragma once

#include <string>

#include "app/Simulation.h"

namespace vc::app {

// The files a simulation leaves for the designer: timeline.csv (one row per sample),
// purchases.csv and report.html (charts drawn as inline SVG, no scripts, opens anywhere).
class SimulationReport {
public:
    static std::string Csv(const SimulationResult& result);
    // One row per purchase: when, where, what and for how much.
    static std::string PurchasesCsv(const SimulationResult& result);
    static std::string Html(const SimulationOptions& options, const SimulationResult& result);
    // Writes them all into `dir` (created); false with the reason.
    static bool Write(const std::string& dir, const SimulationOptions& options,
                      const SimulationResult& result, std::string& error);
    // "1 h 05 min" style.
    static std::string Duration(double seconds);
};

}  // namespace vc::app
