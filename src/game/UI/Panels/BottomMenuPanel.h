#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ElementRef.h"
#include "game/UI/Panels/BaseUIPanel.h"

namespace vc {

// The main screen's bottom bar: record, locations, wardrobe, store and achievements, and the
// skip-recording booster. Each button raises its event (its click sound is the layout's); the bar
// slides down out of the way while a video records, uncovering the skip button behind it.
class BottomMenuPanel final : public BaseUIPanel {
public:
    static constexpr float kShownHeight = 95.0f;
    static constexpr float kHiddenHeight = -130.0f;
    static constexpr float kSlideSeconds = 0.2f;

    engine::Action<> StartRecordAction;
    engine::Action<> StorePanelOpenAction;
    engine::Action<> WardrobePanelOpenAction;
    engine::Action<> AchievementsPanelOpenAction;
    engine::Action<> LocationsPanelOpenAction;
    engine::Action<> BoostVideoRecordAction;

    // Builds the layout when the scene set no bar, then binds the buttons.
    void Awake() override;
    void OnDestroy() override;

    void HidePanel();
    void ShowPanel();
    void AllowTopicChoosing(bool allow);

    // Set in the scene, or taken from the layout by name.
    engine::ElementRef _bottomPanelRect;
    engine::ElementRef _openLocationsButton;
    engine::ElementRef _openWardrobeButton;
    engine::ElementRef _openStoreButton;
    engine::ElementRef _openAchievementsButton;
    engine::ElementRef _startRecordButton;
    engine::ElementRef _boostButton;
    std::string _layoutFile = "bottom_menu.json";

private:
    void Bind(const engine::ElementRef& button, engine::Action<>& event);
    void SlideTo(float height);

    engine::Subscriptions _subs;
    engine::TweenHandle _slide;
};

}  // namespace vc
