#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/ui/ElementRef.h"
#include "game/Enums/AchievementEventEnum.h"
#include "game/UI/Achievments/AchievementModel.h"
#include "game/UI/Achievments/AchievementUIModel.h"
#include "game/UI/Panels/BaseUIPanel.h"

namespace vc {

class AttentionItemsController;
class DataManager;
class FlyingCurrencyController;

// The achievements list: one row per achievement of content/achievements.json, ready rows on
// top and finished ones at the bottom. Every notification counts; a ready level pays its hard
// currency when collected. Layout: content/ui/achievements.json.
class AchievementsPanel final : public BaseUIPanel {
public:
    engine::Action<> AchievementReadyAction;

    struct Refs {
        DataManager& data;
        AttentionItemsController& attention;
        FlyingCurrencyController& flyingCurrency;
    };
    // Once, before Awake.
    void Bind(const Refs& refs);

    AchievementsPanel();
    ~AchievementsPanel() override;

    void Awake() override;
    void OnDestroy() override;

    void OnAchievementNotified(AchievementEventEnum e);
    // Collects the current level whatever its state; nothing for an event without a row.
    void ClaimAchievement(AchievementEventEnum e);
    // Scrolling on or off; the list goes back to its top.
    void EnableRect(bool isEnable);

    int ReadyAchievementsCount() const { return _readyAchievemensCount; }
    // Null for an event without an achievement.
    const AchievementModel* FindModel(AchievementEventEnum e) const;
    const std::vector<std::unique_ptr<AchievementModel>>& Models() const {
        return _achievementModels;
    }
    engine::UIElement* ContentRect() const { return _contentRect.Get(); }

    std::string _layoutFile = "achievements.json";
    // Empty: content/achievements.json.
    std::string _contentFile;

private:
    void BuildRows(engine::UIElement& root);
    void ReadLooks(AchievementUIModel::Looks& looks) const;
    void Subscribe(AchievementModel& model);
    void PrepareAchievements();
    void SortAchievements();
    void OnReady(AchievementModel& model);
    void OnCollected(AchievementModel& model, AchievementEventEnum e, int index);
    void OnRewardClaim(AchievementModel& model, int reward);
    std::string Label(std::string_view key) const;

    DataManager* _dataManager = nullptr;
    AttentionItemsController* _attentionItemsController = nullptr;
    FlyingCurrencyController* _flyingCurrencyController = nullptr;

    engine::ElementRef _scrollRect;
    engine::ElementRef _contentRect;
    engine::ElementRef _closeButton;
    std::vector<std::unique_ptr<AchievementUIModel>> _rows;
    std::vector<std::unique_ptr<AchievementModel>> _achievementModels;
    std::map<AchievementEventEnum, AchievementModel*> _achievementModelsDictionary;
    int _readyAchievemensCount = 0;
    engine::Subscriptions _subs;
};

}  // namespace vc
