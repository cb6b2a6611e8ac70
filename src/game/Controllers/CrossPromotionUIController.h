#pragma once

#include <string>
#include <vector>

#include "engine/events/Subscriptions.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ElementRef.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/SO/CrossPromotionData.h"

namespace vc {

// The main screen's button for our other apps: the icons take turns, sliding past each other,
// and a press opens the store page of the one shown. Apps without an http(s) address are left
// out; with none left the button is hidden.
class CrossPromotionUIController final : public engine::Component {
public:
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kSlideOffset = 100.0f;

    // Reads content/cross_promotion.json unless the scene set the entries, builds the button on
    // the main screen.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    int CurrentIndex() const { return _currentCrossPromoDataIndex; }
    bool IsShown() const;
    void OpenAppLink();

    // Set in the scene, or read from content.
    std::vector<CrossPromotionData> _crossPromotionDatas;
    engine::ElementRef _openAppLinkButton;
    engine::ElementRef _currentAppIconImage;
    engine::ElementRef _nextAppIconImage;
    float _changeAppIconTime = 4.0f;
    bool _isAllApps = true;
    std::string _contentFile = "cross_promotion.json";
    std::string _layoutFile = "cross_promotion.json";
    std::string _hostPath = "MainScreen";

private:
    bool LoadContent(const std::string& path);
    void KeepReachableApps();
    void BuildLayout();
    void StartSlide();
    void EndSlide();
    void ShowIcon(const engine::ElementRef& image, std::size_t index) const;

    int _currentCrossPromoDataIndex = 0;
    int _nextCrossPromoDataIndex = 0;
    float _currentAppIconTime = 0.0f;
    bool _isSliding = false;
    engine::ElementRef _root;
    engine::UILayoutResult _layout;
    engine::TweenHandle _currentMove;
    engine::TweenHandle _nextMove;
    engine::Subscriptions _subs;
};

}  // namespace vc
