/*
 * Changes the stored save when a restart asks for it: opens the database, installs the player
 * document check, then imports or resets. A plain restart returns before the database is opened.
 */
#include "app/StorageChange.h"

#include "engine/log/Log.h"
#include "engine/storage/Database.h"
#include "engine/storage/SaveTransfer.h"
#include "game/Data/PlayerDataSerializer.h"
#include "game/Managers/DataManager.h"

namespace vc::app {

void CheckPlayerDocuments(engine::SaveTransfer& saves) {
    saves.SetDocumentCheck(
        [](std::string_view id, int formatVersion, std::string_view text, std::string& reason) {
            // Documents with other ids pass unchecked.
            if (id != DataManager::kPlayerDataId) {
                return true;
            }
            // Tested before parsing, so a newer save is refused with a clear reason.
            if (formatVersion > PlayerDataSerializer::kFormatVersion) {
                reason = "player document format " + std::to_string(formatVersion) +
                         " is newer than this game's";
                return false;
            }
            // Filled only to prove that the text parses, then dropped.
            PlayerData data;
            return PlayerDataSerializer::FromJson(text, data, reason);
        });
}

bool ApplyStorageChange(const std::string& dataDir, const engine::ApplicationService::Restart& r,
                        const engine::WallTime& now) {
    using Kind = engine::ApplicationService::Restart::Kind;
    if (r.kind == Kind::Plain) {
        return true;
    }
    engine::Database database;
    if (!database.Open(dataDir, now)) {
        engine::Log::Error("Cannot open the save in '" + dataDir + "' to change it");
        return false;
    }
    engine::SaveTransfer saves(database, dataDir);
    CheckPlayerDocuments(saves);
    std::string reason;
    // Any kind other than Plain and ImportSave lands on Reset, so a new Kind needs its own branch
    // here.
    const bool done = r.kind == Kind::ImportSave ? saves.Import(r.saveText, now, reason)
                                                 : saves.Reset(now, reason);
    if (!done) {
        engine::Log::Error("Save not changed: " + reason);
    }
    return done;
}

}  // namespace vc::app
