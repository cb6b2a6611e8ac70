#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/SaveFile.h"
#include "game/Managers/DataManager.h"
#include "support/TestEngine.h"

namespace vc::test {

// A DataManager on real storage, started the way the scene starts it.
class DataManagerFixture {
public:
    DataManagerFixture() { Create(); }

    DataManager& Dm() { return *_dm; }

    void Create() {
        _dm = std::make_unique<DataManager>();
        _dm->SetEngine(&t.Engine());
    }
    void Boot() {
        _dm->Awake();
        _dm->Start();
    }
    // Quits and starts again from storage.
    void Restart() {
        _dm.reset();
        t.ReopenStorage();
        Create();
        Boot();
    }
    // The newest stored revision of the player document; 0 before the first save.
    std::int64_t Revision() {
        auto versions = t.Saves().Versions(DataManager::kPlayerDataId);
        return versions.empty() ? 0 : versions.front().revision;
    }

    TestEngine t;

private:
    std::unique_ptr<DataManager> _dm;
};

// Records every DataManager event as text, in the order raised.
struct EventLog {
    std::vector<std::string> events;

    void Attach(DataManager& dm) {
        dm.DataLoadAction.Subscribe([this] { events.push_back("DataLoad"); });
        dm.CurrencyUpdateAction.Subscribe(
            [this](CurrencyEnum c) { events.push_back("CurrencyUpdate:" + EnumName(c)); });
        dm.CurrencyNotEnoughAction.Subscribe([this] { events.push_back("CurrencyNotEnough"); });
        dm.RecordedVideosUpdateAction.Subscribe(
            [this] { events.push_back("RecordedVideosUpdate"); });
        dm.RoomLevelUpdatedAction.Subscribe([this](RoomEnum r, float level) {
            events.push_back("RoomLevelUpdated:" + EnumName(r) + ":" +
                             std::to_string(static_cast<int>(level * 10)));
        });
        dm.RoomItemUnlockedAction.Subscribe([this] { events.push_back("RoomItemUnlocked"); });
        dm.RoomItemUpgradedAction.Subscribe([this] { events.push_back("RoomItemUpgraded"); });
        dm.AchievementNotificationAction.Subscribe([this](AchievementEventEnum e) {
            events.push_back("AchievementNotification:" + EnumName(e));
        });
    }
};

}  // namespace vc::test
