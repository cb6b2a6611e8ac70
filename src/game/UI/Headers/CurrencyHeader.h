#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/ui/ElementRef.h"
#include "game/Modules/PopUpSystem/ButtonEnum.h"
#include "game/UI/Headers/BaseUIHeader.h"

namespace vc::engine {
class UIElement;
}

namespace vc {

class AdsManager;
class BoostersController;

// The idle-speed strip of the main screen: passive income per second and the channel's trend
// multiplier, with a fire picture that grows with the relevance. Its fire button offers the
// trend booster for a rewarded advert.
class CurrencyHeader final : public BaseUIHeader {
public:
    static constexpr std::string_view kIdleFormat = "{0}/sec";
    static constexpr std::string_view kIdleFormatKey = "Main.IncomePerSecond";
    static constexpr std::string_view kTrendsFormat = "x{0}";
    static constexpr std::string_view kTrendsPlacement = "Get_In_Trends";

    struct Refs {
        AdsManager& ads;
        BoostersController* boosters =
            nullptr;  // optional: without it the trends advert grants nothing
    };
    // Once, before Awake.
    void Bind(const Refs& refs) {
        _adsManager = &refs.ads;
        _boostersController = refs.boosters;
    }

    void Awake() override;
    void OnDestroy() override;

    // Takes its elements from the strip the main screen built ("Fire", "Fire/Icon",
    // "Fire/Trends/Text", "Idle/Text"; the strip carries the canvas group) and the fire
    // pictures from its content (an empty list keeps the current one).
    void BindView(engine::UIElement* strip, std::vector<std::string> fireSprites);

    void UpdateRelevanceView(int relevance);
    void SetIdleInfo(double totalAccrual, double relevanceFactor);

    int SpriteStep() const { return _spriteStep; }

    // Set in the scene, or taken from the strip by BindView.
    engine::ElementRef _idleText;
    engine::ElementRef _trendsText;
    engine::ElementRef _trandFireImage;
    engine::ElementRef _trandFireButton;
    // From weak to strong fire.
    std::vector<std::string> _fireSprites;

private:
    void Prepare();
    void BindFireButton();
    void UnbindFireButton();
    void OnFireClicked();
    void OnTrendsAnswered(ButtonEnum button);
    void OnTrendsAdvertWatched(bool success);
    void StartTrendsBooster();

    double _idleAccrual = 0.0;
    AdsManager* _adsManager = nullptr;
    BoostersController* _boostersController = nullptr;
    int _spriteStep = 0;
    engine::ElementRef _boundFireButton;
    engine::Subscriptions _fireSubs;
};

}  // namespace vc
