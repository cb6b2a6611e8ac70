#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/PurchaseChoice.h"
#include "app/Simulation.h"
#include "game/Enums/AnalyticsEnum.h"
#include "game/Modules/PopUpSystem/PopUpEnum.h"

namespace vc {
class CommentsController;
class CompositeRoomTaskHeader;
class DataManager;
class PopUpUniversal;
class RateUsUIController;
class TutorialManager;
class VideoEndPanel;
class VideoProgressManager;
}  // namespace vc

namespace vc::app {

class HeadlessDriver;

// The scripted player of a simulation. It looks at the game's components the way a player looks
// at the screen and presses what a player would press, through the same hit test as the
// driver's `tap`, one press per frame so panels have a frame to open in between.
class SimulatedPlayer {
public:
    SimulatedPlayer(HeadlessDriver& driver, const SimulationOptions& options);

    // Accepts the privacy policy and sets the channel up; false when that did not work.
    bool SetUp(std::string& problem);
    // One frame's decision, at game time `now`.
    void Act(double now);
    // Rebinds to the current scene (after the driver rebuilt it).
    void Rebind();

    const std::vector<SimulatedPurchase>& Purchases() const { return _purchases; }
    int GoalsCollected() const { return _goalsCollected; }
    int AwardsTaken() const { return _awardsTaken; }
    // Game seconds when the first-run tutorial ended; negative while it has not.
    double TutorialDoneAt() const { return _tutorialDoneAt; }
    // Tutorial steps the player could not do and that were pressed for it after a long wait.
    int TutorialStepsForced() const { return _tutorialForced; }

private:
    // One press of an errand. A press that misses is tried again next frame; a control inside
    // a scroll view scrolls it between tries.
    struct Press {
        std::string path;
        std::string scroll;  // the scroll view to drag when the control is out of sight
        int tries = 6;
        bool purchase = false;
        double delay = 0.0;  // game seconds to wait before the first try
        double notBefore = -1.0;
    };

    bool Tap(std::string_view path);
    bool Interrupted();
    void AnswerPopUp(PopUpEnum popUp);
    bool RunErrand(double now);
    bool FollowTutorial(double now);
    bool CollectGoal();
    // Plans the purchase of the cheapest useful item; `here`: only in the current room.
    bool Shop(bool here);
    void Plan(std::string_view path, std::string_view scroll = {}, int tries = 6,
              bool purchase = false, double delay = 0.0);
    void PlanPurchase(const PurchaseOffer& offer);
    bool BuyNext(Press& press);
    void StartVideo();
    void GoHome();
    bool ScrollToward(Press& press);
    // Puts away an open equipment, topics or locations sheet; false when none was open.
    bool CloseSheets();

    HeadlessDriver* _driver;
    SimulationOptions _options;
    DataManager* _data = nullptr;
    PopUpUniversal* _popUps = nullptr;
    VideoEndPanel* _videoEnd = nullptr;
    VideoProgressManager* _video = nullptr;
    RateUsUIController* _rateUs = nullptr;
    CommentsController* _comments = nullptr;
    TutorialManager* _tutorial = nullptr;
    CompositeRoomTaskHeader* _goals = nullptr;

    std::deque<Press> _errand;
    std::vector<SimulatedPurchase> _purchases;
    double _now = 0.0;
    double _nextTap = 0.0;
    double _nextShopping = 0.0;
    double _nextGoalLook = 0.0;
    double _nextTutorialPress = 0.0;
    double _tutorialStepSince = 0.0;
    AnalyticsEnum _tutorialStep = AnalyticsEnum::Tutorial_Show_Subscribe_Description;
    double _tutorialDoneAt = -1.0;
    int _tutorialForced = 0;
    int _goalsCollected = 0;
    int _awardsTaken = 0;
    RoomEnum _shoppingRoom = RoomEnum::Default;
};

}  // namespace vc::app
