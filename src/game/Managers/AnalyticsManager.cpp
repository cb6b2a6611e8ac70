/*
 * Turns each game moment into an event name with a list of keyed values and passes it to Send, the
 * single point that reaches the analytics service. Because Send checks for the engine and the
 * service, the hooks need no checks of their own and cost little when there is no service. Session
 * and first-login marks take another path: they are flags in the preference store, and Awake must
 * clear the session flag before LogSessionStartEvent can set it anew.
 */
#include "game/Managers/AnalyticsManager.h"

#include "engine/storage/PreferenceStore.h"
#include "game/GameScene.h"
#include "game/Managers/AnalyticsConstants.h"

namespace vc {
namespace {

using C = AnalyticsConstants;
using Params = engine::AnalyticsService::Parameters;

// Makes an owning string, because a string_view does not convert to std::string implicitly.
std::string Key(std::string_view key) {
    return std::string(key);
}

}  // namespace

// Looks the component up in the current scene on each call, so no pointer is kept that could
// outlive a scene change.
AnalyticsManager* AnalyticsManager::Instance() {
    GameScene* scene = GameScene::Current();
    return scene != nullptr ? scene->Get<AnalyticsManager>() : nullptr;
}

// The stored flag survives a restart, so a 1 left by the previous session is put back to 0 here.
void AnalyticsManager::Awake() {
    engine::PreferenceStore* prefs = Engine().prefs;
    if (prefs != nullptr && prefs->GetInt(kSessionStartKey, 0) == 1) {
        prefs->SetInt(kSessionStartKey, 0);
    }
}

void AnalyticsManager::Send(std::string_view name, const Params& parameters) {
    if (HasEngine() && Engine().analytics != nullptr) {
        Engine().analytics->LogEvent(name, parameters);
    }
}

// Each flag is written only when it still reads 0, so repeated calls change nothing. Awake resets
// the session flag but not the first-login one, which therefore outlasts the session.
void AnalyticsManager::LogSessionStartEvent() {
    engine::PreferenceStore* prefs = Engine().prefs;
    if (prefs == nullptr) {
        return;
    }
    if (prefs->GetInt(kSessionStartKey, 0) == 0) {
        prefs->SetInt(kSessionStartKey, 1);
    }
    if (prefs->GetInt(kFirstLoginKey, 0) == 0) {
        prefs->SetInt(kFirstLoginKey, 1);
    }
}

void AnalyticsManager::LogAccountSetupFinished(GenderEnum gender, const std::string& skinColor) {
    Send(C::Account_Set_Up, {{Key(C::Gender), EnumName(gender)}, {Key(C::SkinColor), skinColor}});
}

// Numbers are widened to std::int64_t with braces, which reject a narrowing conversion at compile
// time.
void AnalyticsManager::LogLocationLevelUp(int room, int level) {
    Send(C::Location_Level_Up,
         {{Key(C::Location), std::int64_t{room}}, {Key(C::Level), std::int64_t{level}}});
}

void AnalyticsManager::LogLocationSetUp(int room) {
    Send(C::Location_Set_Up, {{Key(C::Location), std::int64_t{room}}});
}

// Room 2, item 5 and level 3 are logged as Location 2, ID 5 and Level 3.
void AnalyticsManager::LogEquipmentUp(int room, int item, int level) {
    Send(C::Equipment_Up, {{Key(C::Location), std::int64_t{room}},
                           {Key(C::ID), std::int64_t{item}},
                           {Key(C::Level), std::int64_t{level}}});
}

void AnalyticsManager::LogVideoRecordStart(int relevantVideos, TopicEnum topic, int videoNumber) {
    Send(C::Video_Record_Start, {{Key(C::Actuality), std::int64_t{relevantVideos}},
                                 {Key(C::Type), EnumName(topic)},
                                 {Key(C::Number), std::int64_t{videoNumber}}});
}

void AnalyticsManager::LogVideoRecordEnd() {
    Send(C::Video_Record_End, {});
}

void AnalyticsManager::LogYoutubeButtonClaimed(int index) {
    Send(C::Video_Reward_Button_Claimed, {{Key(C::Index), std::int64_t{index}}});
}

void AnalyticsManager::LogAchivementGet(int achievement, const std::string& state, int grade) {
    Send(C::Achivement_Get, {{Key(C::ID), std::int64_t{achievement}},
                             {Key(C::State), state},
                             {Key(C::Grade), std::int64_t{grade}}});
}

// A 32-bit unsigned index fits whole in std::int64_t, so even 4294967295 is logged as a positive
// number.
void AnalyticsManager::LogSkinBuy(std::uint32_t index, WardrobeCatergoryEnum category) {
    Send(C::Skin_Buy, {{Key(C::Index), std::int64_t{index}}, {Key(C::Type), EnumName(category)}});
}

void AnalyticsManager::LogSkinSet(std::uint32_t index, WardrobeCatergoryEnum category) {
    Send(C::Skin_Set, {{Key(C::Index), std::int64_t{index}}, {Key(C::Type), EnumName(category)}});
}

// The id is text here, unlike the numeric ID of equipment and achievements.
void AnalyticsManager::LogBoosterUse(const std::string& id, const std::string& booster) {
    Send(C::Booster_Use, {{Key(C::ID), id}, {Key(C::Type), booster}});
}

void AnalyticsManager::LogBoosterEnd(const std::string& id, const std::string& booster) {
    Send(C::Booster_End, {{Key(C::ID), id}, {Key(C::Type), booster}});
}

void AnalyticsManager::LogAdsShown(const std::string& type, const std::string& placement,
                                   const std::string& state) {
    Send(C::Ads_Shown,
         {{Key(C::Type), type}, {Key(C::Placement), placement}, {Key(C::State), state}});
}

void AnalyticsManager::LogStoreConvertationCompleted(int hours) {
    Send(C::Store_Conversion_Completed, {{Key(C::Hours), std::int64_t{hours}}});
}

void AnalyticsManager::LogLanguageChangeEvent(const std::string& language) {
    Send(C::Language_Changed, {{Key(C::ID), language}});
}

// The event name comes from the enumerator itself, so renaming an enumerator renames the logged
// event.
void AnalyticsManager::LogEvent(AnalyticsEnum event) {
    Send(EnumName(event), {});
}

}  // namespace vc
