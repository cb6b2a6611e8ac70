#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/services/AnalyticsService.h"
#include "game/Enums/AnalyticsEnum.h"
#include "game/Enums/GenderEnum.h"
#include "game/Enums/TopicEnum.h"
#include "game/Enums/WardrobeCatergoryEnum.h"

namespace vc {

// The analytics hooks at the game's main moments: one operation per hook. They forward to the
// engine's analytics service when the build has one (a designer's local log) and otherwise
// do nothing.
class AnalyticsManager final : public engine::Component {
public:
    static constexpr std::string_view kSessionStartKey = "sessionStartKey";
    static constexpr std::string_view kFirstLoginKey = "firstLoginKey";

    // The scene's analytics manager; null when there is none.
    static AnalyticsManager* Instance();

    void Awake() override;

    void LogSessionStartEvent();
    void LogAccountSetupFinished(GenderEnum gender, const std::string& skinColor);
    void LogLocationLevelUp(int room, int level);
    void LogLocationSetUp(int room);
    void LogEquipmentUp(int room, int item, int level);
    void LogVideoRecordStart(int relevantVideos, TopicEnum topic, int videoNumber);
    void LogVideoRecordEnd();
    void LogYoutubeButtonClaimed(int index);
    void LogAchivementGet(int achievement, const std::string& state, int grade);
    void LogSkinBuy(std::uint32_t index, WardrobeCatergoryEnum category);
    void LogSkinSet(std::uint32_t index, WardrobeCatergoryEnum category);
    void LogBoosterUse(const std::string& id, const std::string& booster);
    void LogBoosterEnd(const std::string& id, const std::string& booster);
    void LogAdsShown(const std::string& type, const std::string& placement,
                     const std::string& state);
    void LogStoreConvertationCompleted(int hours);
    void LogLanguageChangeEvent(const std::string& language);
    void LogEvent(AnalyticsEnum event);

private:
    void Send(std::string_view name, const engine::AnalyticsService::Parameters& parameters);
};

}  // namespace vc
