#pragma once

#include <string>

#include "engine/services/ApplicationService.h"
#include "engine/time/WallTime.h"

namespace vc::engine {
class SaveTransfer;
}

namespace vc::app {

// The game's own check of imported documents: a player document this version can read.
void CheckPlayerDocuments(engine::SaveTransfer& saves);

// Applies a restart's change to the save in `dataDir` while no scene runs. False (logged)
// when it could not; the save is then as it was, or restorable from the backup named.
bool ApplyStorageChange(const std::string& dataDir, const engine::ApplicationService::Restart& r,
                        const engine::WallTime& now);

}  // namespace vc::app
