#pragma once

#include <optional>
#include <vector>

#include "engine/events/MainThreadQueue.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/ui/UITree.h"
#include "game/Managers/AdsManager.h"
#include "support/TestEngine.h"

namespace vc::test {

// An AdsManager on the test engine, with the frame loop reduced to what adverts need: the
// main-thread queue and the routines.
class AdsFixture {
public:
    AdsFixture() {
        t.Engine().ui = &ui;
        ads.SetEngine(&t.Engine());
    }
    // Whoever owns the service ends the manager before the service goes (a second Destroy is
    // harmless).
    ~AdsFixture() { ads.Destroy(); }

    void Use(engine::AdsService& service) { t.Engine().ads = &service; }

    void StartManager() {
        ads.Awake();
        ads.Start();
    }

    void Step(float seconds = 1.0f / 60.0f) {
        t.Clock().BeginFrame(seconds);
        t.MainThread().Drain();
        t.Routines().Tick(engine::RoutineRunner::Phase::Update);
    }
    void Advance(float seconds, float frame = 0.1f) {
        for (float done = 0.0f; done + 1e-4f < seconds; done += frame) {
            Step(frame);
        }
    }

    // Requests a rewarded advert and records every answer it gets.
    void Request(bool withLoading = false) {
        ads.ShowRewardVideo([this](bool ok) { answers.push_back(ok); }, "Click_Booster",
                            withLoading, false);
    }
    std::optional<bool> OnlyAnswer() const {
        if (answers.size() != 1) {
            return std::nullopt;
        }
        return answers.front();
    }

    TestEngine t;
    engine::UITree ui;
    AdsManager ads;
    std::vector<bool> answers;
};

}  // namespace vc::test
