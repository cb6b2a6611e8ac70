#pragma once

#include <memory>

#include "engine/events/Action.h"
#include "game/Models/Boosters/BoosterContext.h"
#include "game/SO/BoosterDataSO.h"

namespace vc {

// One running booster: started with a rewarded advert or at once, ticked every frame, ended by
// its time, by the end of a recording or right after it acted.
class BaseBooster {
public:
    enum class ActivationStatusType { Succes = 0, Failed = 1, ForceSucces = 2 };

    engine::Action<BoostersEnum> onComplete;
    engine::Action<BoostersEnum, ActivationStatusType> onActivated;

    BaseBooster(const BoosterDataSO& data, const BoosterContext& context);
    virtual ~BaseBooster() = default;
    BaseBooster(const BaseBooster&) = delete;
    BaseBooster& operator=(const BaseBooster&) = delete;

    BoostersEnum CurrentType() const { return _currentData.BoosterType(); }
    BoosterClassEnum CurrentClass() const { return _currentData.BoosterClassType(); }
    int TimeLeft() const {
        return static_cast<int>(static_cast<float>(_currentData.ActiveTime()) - _currentTime);
    }
    float CurrentTime() const { return _currentTime; }

    virtual void DeactivateBooster();
    virtual void Tick(float seconds);
    // Offers the booster for a rewarded advert in the booster pop-up.
    void StartBoosterWithAds();
    // Starts it now, without an advert, with that many seconds left.
    void StartBooster(int timeLeft);
    // Stops answering the pop-up and the advert: the controller has let go of it.
    void Discard();

protected:
    virtual void ActivateBooster();
    virtual void EndEffect() {}
    // A moment booster acts once and ends within its activation.
    void EndNow();

    float _currentTime = 0.0f;
    BoosterDataSO _currentData;
    BoosterContext _context;

private:
    void OnAdvertWatched(bool success);
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _ended = false;
};

}  // namespace vc
