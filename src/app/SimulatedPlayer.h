#pragma once

#include <string>

#include "app/Simulation.h"

namespace vc {
class DataManager;
class PopUpUniversal;
class RateUsUIController;
class VideoEndPanel;
class VideoProgressManager;
}  // namespace vc

namespace vc::app {

class HeadlessDriver;

// The scripted player of a simulation: it looks at the game the way the driver shows it and
// presses what a player would press, one decision per frame.
class SimulatedPlayer {
public:
    SimulatedPlayer(HeadlessDriver& driver, const SimulationOptions& options);

    // Accepts the privacy policy and sets the channel up; false when that did not work.
    bool SetUp(std::string& problem);
    // One frame's decision, at game time `now`.
    void Act(double now);
    // Greedy only: the items the game lists as things to buy showed up at least once.
    bool PurchasesListed() const { return _purchasesListed; }
    // Rebinds to the current scene (after the driver rebuilt it).
    void Rebind();

    // The button of the cheapest item a driver state lists for soft currency at or below
    // `soft`: any object with a string "path" and a number "price" (and "currency" Soft or
    // none). Empty when there is none; `listed` tells whether the state listed any item at all.
    static std::string CheapestAffordable(const std::string& state, double soft, bool& listed);

private:
    bool Tap(const std::string& path);
    void AnswerPopUp();
    void StartVideo();
    // False when the game lists nothing to buy.
    bool BuyCheapest();
    std::string FirstPressable(const std::string& prefix, const std::string& suffix) const;

    HeadlessDriver* _driver;
    SimulationOptions _options;
    DataManager* _data = nullptr;
    PopUpUniversal* _popUps = nullptr;
    VideoEndPanel* _videoEnd = nullptr;
    VideoProgressManager* _video = nullptr;
    RateUsUIController* _rateUs = nullptr;
    std::string _topicPath;
    double _nextTap = 0.0;
    double _nextShopping = 0.0;
    double _nextVideoTry = 0.0;
    bool _purchasesListed = false;
};

}  // namespace vc::app
