#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Subscriptions.h"
#include "engine/ui/ElementRef.h"
#include "game/UI/Panels/BaseUIPanel.h"

namespace vc {

class DataManager;
class FlyingCurrencyController;

// Asks for a store rating after every fifth video and pays a one-time reward on acceptance.
class RateUsUIController final : public BaseUIPanel {
public:
    static constexpr std::string_view kRateUsKey = "rateUsAccept";
    // The name of the store page's address in the link settings.
    static constexpr std::string_view kStoreLink = "RateUs";

    struct Refs {
        DataManager& data;
        FlyingCurrencyController& flyingCurrency;
    };
    void Bind(const Refs& refs);

    void Awake() override;
    void OnDestroy() override;

    // Until accepted once; and only while the store page has an address to open.
    bool IsRateUsReadyToOpen() const;
    // Every star empty, then the first one filled; the reward text.
    void OpenPanel() override;
    // Stars 0 to `index` filled.
    void SetStars(int index);
    int FilledStars() const { return _filledStars; }

    // Set in the scene, or found in the layout.
    engine::ElementRef _rewardText;
    std::vector<engine::ElementRef> _starsImages;
    std::string _fillStarSprite = "star";
    std::string _emptyStarSprite = "star_empty";
    engine::ElementRef _acceptButton;
    engine::ElementRef _declineButton;
    engine::ElementRef _closeButton;
    double _rewardAmount = 5000.0;
    int _starsCount = 5;
    std::string _layoutFile = "rate_us.json";

private:
    void OnAccept();
    void OnDecline();
    // Analytics hooks; nothing is sent.
    void LogRateUsShow() const;
    void LogRateUsClick() const;

    DataManager* _dataManager = nullptr;
    FlyingCurrencyController* _flyingCurrencyController = nullptr;
    // Accepted in this run: never shown again.
    bool _removed = false;
    int _filledStars = 0;
    engine::Subscriptions _subs;
};

}  // namespace vc
