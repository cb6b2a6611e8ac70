#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "game/Enums/RoomEnum.h"
#include "game/RemoteConfig/ConfigVideoLenghtsData.h"

namespace vc {

class IdleManager;

// The economy's numbers: video length, video rewards, equipment and image prices and
// equipment income. Keeps the last video length and the last unmultiplied soft reward
// between calls, so the order of calls matters: CalculateViews prices the video whose
// length CalculateVideoLength computed last, CalculateSubscribers the video CalculateViews
// priced last.
class RewardCalculator final : public engine::Component {
public:
    struct Refs {
        IdleManager& idle;
    };
    // Once, before Awake.
    void Bind(const Refs& refs) { _idleManager = &refs.idle; }

    // The current scene's calculator; null when there is no scene or it has none.
    static RewardCalculator* Instance();

    int ViewCountMultiplier() const { return _viewCountMultiplier; }
    // Values below 2 store 1.
    void SetViewCountMultiplier(int value) { _viewCountMultiplier = value < 2 ? 1 : value; }

    // At least 1 s whatever the configuration: a length below that would finish a video on
    // the frame it starts, and a non-number one never.
    int CalculateVideoLength(int videoLevel);
    // The length formula before it becomes whole seconds (also used to vet remote values).
    static double VideoLengthFormula(const ConfigVideoLenghtsData& lengths, int videoLevel);
    // Rewards, incomes and prices below are never negative or non-finite: a broken balance
    // must not take currency away or make the balance text a NaN.
    double CalculateViews();
    double CalculateSubscribers() const;
    // Rooms or items without a balance entry are logged and yield 0.
    double CalculateRoomItemUpgrade(int itemLevel, int itemIndex, RoomEnum room) const;
    double CalculateRoomItemSoftImpact(int itemLevel, int itemIndex, RoomEnum room) const;
    double CalculateUpgrade(int itemLevel, double baseCost) const;

    // Called with Kitchen income. TODO(feature): analytics; the analytics manager logs
    // "Game_Fully_Completed" here.
    std::function<void()> GameFullyCompletedHook;

    // Editor values.
    void SetSubscriberFactor(int factor) { _subscriberFactor = factor; }
    void SetImagePriceFactors(int factorA, float factorB, float factorC) {
        _factorA = factorA;
        _factorB = factorB;
        _factorC = factorC;
    }

private:
    IdleManager* _idleManager = nullptr;
    int _subscriberFactor = 10;
    int _factorA = 1;
    float _factorB = 0.75f;
    float _factorC = 1.15f;
    double _softCurrency = 0.0;
    int _videoLenght = 1;
    int _viewCountMultiplier = 1;
};

}  // namespace vc
