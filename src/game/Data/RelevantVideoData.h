#pragma once

#include "engine/time/WallTime.h"

namespace vc {

// A finished video that still counts for the channel's relevance.
struct RelevantVideoData {
    engine::WallTime RecordVideoTime;  // when the video finished
    double LifeTimeHours = 0.0;        // how long it counts

    bool operator==(const RelevantVideoData&) const = default;
};

}  // namespace vc
