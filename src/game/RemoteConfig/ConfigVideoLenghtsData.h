#pragma once

namespace vc {

// Inputs of the video length formula.
struct ConfigVideoLenghtsData {
    float scarpFront = 100.0f;
    float smothTail = 1.3f;
    float initialBalancer = 0.0f;

    bool operator==(const ConfigVideoLenghtsData&) const = default;
};

}  // namespace vc
