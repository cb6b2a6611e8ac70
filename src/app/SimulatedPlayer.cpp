#include "app/SimulatedPlayer.h"

#include <set>

#include "app/HeadlessDriver.h"
#include "app/ScreenControls.h"
#include "engine/scene/EngineContext.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"
#include "game/Controllers/CommentsController.h"
#include "game/Controllers/TopicsController.h"
#include "game/Extensions/EnumExtention.h"
#include "game/GameScene.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/TutorialManager.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"
#include "game/UI/Headers/CompositeRoomTaskHeader.h"
#include "game/UI/Panels/RateUsUIController.h"
#include "game/UI/Panels/VideoEndPanel.h"

namespace vc::app {
namespace {

using C = ScreenControls;

constexpr double kShoppingEvery = 5.0;
constexpr double kGoalLookEvery = 1.0;
// A tutorial step the player cannot do is pressed for it after this long, so a step that waits
// for a feature the scripted player does not use never stalls the whole run.
constexpr double kTutorialPatience = 120.0;

// The soft-currency unlock or upgrade button inside a card the tutorial points at, or null.
const engine::UIElement* CardPurchaseButton(const engine::UIElement& element) {
    if (!element.ActiveSelf()) {
        return nullptr;
    }
    if (element.Name() == "UnlockSoft" || element.Name() == "UpgradeSoft") {
        return &element;
    }
    for (const auto& child : element.Children()) {
        if (const engine::UIElement* found = CardPurchaseButton(*child)) {
            return found;
        }
    }
    return nullptr;
}
constexpr float kScrollStep = 700.0f;
// The locations sheet takes its tiles' presses once it has slid in.
constexpr double kSheetOpening = 1.0;

const char* const kSetUp[] = {
    "tap PrivacyPolicy/Card/Accept",
    "tap AccountSettings/StartPage/Start",
    "type AccountSettings/NamePage/Card/ChannelInput Simulated Channel",
    "tap AccountSettings/Navigation/Next",
    "tap AccountSettings/GenderPage/Cards/Female",
    "tap AccountSettings/Navigation/Next",
    "tap AccountSettings/Navigation/Next",
    "tap AccountSettings/FinishPage/Finish",
};

// The answer to each pop-up: free rewards are taken, adverts and requests are declined.
std::string_view AnswerOf(PopUpEnum popUp) {
    switch (popUp) {
        case PopUpEnum::RateUs:
            return "Later";
        case PopUpEnum::PushNotification:
            return "NotNow";
        case PopUpEnum::Booster:
        case PopUpEnum::NoCurrency:
            return "Decline";
        default:
            return "Accept";
    }
}

}  // namespace

SimulatedPlayer::SimulatedPlayer(HeadlessDriver& driver, const SimulationOptions& options)
    : _driver(&driver), _options(options) {
    Rebind();
}

void SimulatedPlayer::Rebind() {
    GameScene& scene = _driver->Scene();
    _data = scene.Get<DataManager>();
    _popUps = scene.Get<PopUpUniversal>();
    _videoEnd = scene.Get<VideoEndPanel>();
    _video = scene.Get<VideoProgressManager>();
    _rateUs = scene.Get<RateUsUIController>();
    _comments = scene.Get<CommentsController>();
    _tutorial = scene.Get<TutorialManager>();
    _goals = scene.Get<CompositeRoomTaskHeader>();
    _errand.clear();
}

bool SimulatedPlayer::SetUp(std::string& problem) {
    for (const char* line : kSetUp) {
        bool quit = false;
        const std::string out = _driver->Execute(line, quit);
        if (!out.empty()) {
            problem = std::string(line) + ": " + out;
            return false;
        }
    }
    _driver->Advance(1.0);
    return true;
}

bool SimulatedPlayer::Tap(std::string_view path) {
    return _driver->Services().Context().ui->Tap(path).Ok();
}

void SimulatedPlayer::AnswerPopUp(PopUpEnum popUp) {
    const std::string name = EnumName(popUp);
    if (Tap(C::PopUpButton(name, AnswerOf(popUp)))) {
        _awardsTaken += popUp == PopUpEnum::YouTubeButton ? 1 : 0;
        _goalsCollected += popUp == PopUpEnum::RoomTaskPopUp ? 1 : 0;
        // A new room is where the player goes next: whatever was planned is stale.
        if (popUp == PopUpEnum::NewRoomPopUp) {
            _errand.clear();
        }
    }
}

// Whatever stands between the player and the game: pop-ups, the end of a video, comments and
// the rating request. True when this frame went to one of them.
bool SimulatedPlayer::Interrupted() {
    if (const std::vector<PopUpEnum> open = _popUps->OpenPopUps(); !open.empty()) {
        AnswerPopUp(open.back());
        return true;
    }
    // A video that ended under an open sheet is collected once the sheet is put away.
    if (_videoEnd->IsCanvasEnable()) {
        if (!Tap(C::kCollect)) {
            CloseSheets();
        }
        return true;
    }
    // The rating reward would distort the balance being measured: closed, as a hurried player
    // closes it, like the viewers' comments.
    if (_rateUs != nullptr && _rateUs->IsCanvasEnable()) {
        Tap(C::kRateUsClose);
        return true;
    }
    if (_comments != nullptr && _comments->IsCanvasEnable()) {
        Tap(C::kCommentsClose);
        return true;
    }
    return false;
}

bool SimulatedPlayer::CloseSheets() {
    for (std::string_view close : {C::kEquipmentClose, C::kTopicsClose, C::kLocationsClose}) {
        if (Tap(close)) {
            return true;
        }
    }
    return false;
}

bool SimulatedPlayer::ScrollToward(Press& press) {
    if (press.scroll.empty()) {
        return false;
    }
    // Down the list first, then all the way back up.
    const float dy = press.tries > 6 ? kScrollStep : -kScrollStep;
    return _driver->Services().Context().ui->Drag(press.scroll, 0.0f, dy).Ok();
}

bool SimulatedPlayer::RunErrand(double now) {
    if (_errand.empty()) {
        return false;
    }
    Press& press = _errand.front();
    if (press.notBefore < 0.0) {
        press.notBefore = now + press.delay;
    }
    if (now < press.notBefore) {
        return true;
    }
    if (press.purchase) {
        if (BuyNext(press)) {
            return true;
        }
    } else if (Tap(press.path)) {
        _errand.pop_front();
        return true;
    }
    if (--press.tries <= 0) {
        // The errand failed: put away whatever sheet it left open.
        _errand.clear();
        CloseSheets();
        return true;
    }
    ScrollToward(press);
    return true;
}

// The errand's purchase step: while the sheet is open, buys the cheapest useful item of its room
// again and again while the money lasts, then moves on.
bool SimulatedPlayer::BuyNext(Press& press) {
    std::vector<PurchaseOffer> offers = PurchaseChoice::Offers(_driver->Scene());
    std::erase_if(
        offers, [this](const PurchaseOffer& offer) { return offer.room != _data->CurrentRoom(); });
    const double soft = _data->SoftCurrency();
    const PurchaseOffer* best = PurchaseChoice::CheapestUseful(offers, soft);
    if (best == nullptr || best->room != _shoppingRoom) {
        _errand.pop_front();
        return true;
    }
    press.path = C::EquipmentCard(best->item, best->open);
    if (!Tap(press.path)) {
        return false;
    }
    if (_data->SoftCurrency() < soft) {
        _purchases.push_back({_now, EnumName(best->room), EnumName(best->item),
                              best->open ? "upgrade" : "unlock", soft - _data->SoftCurrency()});
    }
    press.tries = 12;
    return true;
}

void SimulatedPlayer::Plan(std::string_view path, std::string_view scroll, int tries, bool purchase,
                           double delay) {
    _errand.push_back({std::string(path), std::string(scroll), tries, purchase, delay});
}

void SimulatedPlayer::PlanPurchase(const PurchaseOffer& offer) {
    _shoppingRoom = offer.room;
    if (offer.room != _data->CurrentRoom()) {
        Plan(C::kLocations);
        Plan(C::LocationTile(offer.room), {}, 6, false, kSheetOpening);
    }
    Plan(C::kEquipment);
    Plan({}, C::kEquipmentScroll, 12, true);
    Plan(C::kEquipmentClose);
}

bool SimulatedPlayer::Shop(bool here) {
    std::vector<PurchaseOffer> offers = PurchaseChoice::Offers(_driver->Scene());
    if (here) {
        std::erase_if(offers, [this](const PurchaseOffer& offer) {
            return offer.room != _data->CurrentRoom();
        });
    }
    const PurchaseOffer* best = PurchaseChoice::CheapestUseful(offers, _data->SoftCurrency());
    if (best == nullptr) {
        return false;
    }
    PlanPurchase(*best);
    return true;
}

// Back to the newest room after an errand or a video elsewhere: that is where the goals are.
void SimulatedPlayer::GoHome() {
    const RoomEnum newest = PurchaseChoice::NewestRoom(_driver->Scene());
    if (newest != _data->CurrentRoom() && _data->RoomDatas().contains(newest)) {
        Plan(C::kLocations);
        Plan(C::LocationTile(newest), {}, 6, false, kSheetOpening);
    }
}

bool SimulatedPlayer::CollectGoal() {
    if (_goals == nullptr) {
        return false;
    }
    for (std::size_t i = 0; i < _goals->Slots().size(); ++i) {
        if (_goals->Slots()[i]->IsReadyToCollect() && Tap(C::GoalSlot(i))) {
            return true;
        }
    }
    return false;
}

// Does what the tutorial's hint asks: presses the pointed control, or the banner's own button.
// Steps that wait for something to happen are left to the ordinary play. True when it pressed.
bool SimulatedPlayer::FollowTutorial(double now) {
    if (_tutorial == nullptr) {
        return false;
    }
    const TutorialPanelInfo* step = _tutorial->CurrentStep();
    if (!_tutorial->IsRunning() || step == nullptr) {
        if (_tutorialDoneAt < 0.0 && _tutorial->IsCompleted()) {
            _tutorialDoneAt = now;
        }
        return false;
    }
    if (step->EventType != _tutorialStep) {
        _tutorialStep = step->EventType;
        _tutorialStepSince = now;
    }
    if (now < _nextTutorialPress) {
        return false;
    }
    _nextTutorialPress = now + 0.5;
    if (step->PressMode == TutorialPanelInfo::Press::Button && Tap(C::kTutorialNext)) {
        return true;
    }
    if (step->PressMode == TutorialPanelInfo::Press::Target) {
        if (const engine::UIElement* target = step->NextButton.Get();
            target && Tap(target->Path())) {
            return true;
        }
    }
    // A step pointing at an item's card waits for the item to be bought from it.
    if (const engine::UIElement* card = _driver->Services().Context().ui->Find(step->Target)) {
        const engine::UIElement* buy = CardPurchaseButton(*card);
        if (buy != nullptr && Tap(buy->Path())) {
            return true;
        }
    }
    if (now - _tutorialStepSince > kTutorialPatience && !_video->IsVideoRecording()) {
        ++_tutorialForced;
        _tutorialStepSince = now;
        _tutorial->MannualInvokeButton();
        return true;
    }
    return false;
}

void SimulatedPlayer::StartVideo() {
    auto* topics = _driver->Scene().Get<TopicsController>();
    if (topics == nullptr) {
        return;
    }
    // A room or topic that glows ready is opened from its card first: its own tap opens it,
    // and a topic just opened is recorded at once.
    for (const auto& model : topics->TopicModels()) {
        const RoomEnum room = model->RoomEnum();
        if (!_data->RoomDatas().contains(room)) {
            if (model->IsReadyToOpen()) {
                Plan(C::kRecord);
                Plan(C::RoomCard(room), C::kTopicsScroll, 12);
                return;
            }
            continue;
        }
        for (const auto& cell : model->TopicUIModels()) {
            if (!cell->IsOpen() && cell->IsReadyGlowing()) {
                Plan(C::kRecord);
                Plan(C::Topic(room, cell->Key()), C::kTopicsScroll, 12);
                Plan(C::Topic(room, cell->Key()), C::kTopicsScroll, 12);
                return;
            }
        }
    }
    // A topic a goal on the strip asks for, else one of the current room.
    std::set<AchievementEventEnum> wanted;
    if (_goals != nullptr) {
        const auto shown = _goals->GetActiveTasks().first;
        wanted.insert(shown.begin(), shown.end());
    }
    RoomEnum room = RoomEnum::Default;
    TopicEnum topic = TopicEnum::None;
    bool forGoal = false;
    for (const auto& model : topics->TopicModels()) {
        const auto roomEvent =
            EnumParse<AchievementEventEnum>("Record" + EnumName(model->RoomEnum()) + "Topic");
        const bool roomGoal = roomEvent && wanted.contains(*roomEvent);
        for (const auto& cell : model->TopicUIModels()) {
            if (!cell->IsOpen() || forGoal) {
                continue;
            }
            const bool goal = roomGoal || wanted.contains(EnumExtention::GetComparison(
                                              cell->Key(), AchievementEventEnum::Default));
            if (goal || (topic == TopicEnum::None && model->RoomEnum() == _data->CurrentRoom())) {
                room = model->RoomEnum();
                topic = cell->Key();
                forGoal = goal;
            }
        }
    }
    if (topic == TopicEnum::None) {
        return;
    }
    Plan(C::kRecord);
    Plan(C::Topic(room, topic), C::kTopicsScroll, 12);
}

void SimulatedPlayer::Act(double now) {
    _now = now;
    if (_options.strategy == SimulationStrategy::Idle || _data == nullptr || _popUps == nullptr ||
        _videoEnd == nullptr || _video == nullptr) {
        return;
    }
    if (Interrupted()) {
        return;
    }
    // A player following the first-run tutorial does what it shows; shopping and goals wait.
    const bool tutorial = _tutorial != nullptr && _tutorial->IsRunning();
    const bool greedy = _options.strategy == SimulationStrategy::Greedy && !tutorial;
    if (_video->IsVideoRecording()) {
        // Between taps a greedy player shops in the room it records in; the other rooms wait,
        // the locations stay shut while recording.
        if (now >= _nextTap && Tap(C::kTapButton)) {
            _nextTap = now + 1.0 / _options.tapsPerSecond;
            return;
        }
        if (!RunErrand(now) && greedy && now >= _nextShopping) {
            _nextShopping = now + kShoppingEvery;
            Shop(true);
        }
        return;
    }
    if (FollowTutorial(now) || RunErrand(now)) {
        return;
    }
    if (greedy && now >= _nextGoalLook) {
        _nextGoalLook = now + kGoalLookEvery;
        if (CollectGoal()) {
            return;
        }
    }
    if (greedy && now >= _nextShopping) {
        _nextShopping = now + kShoppingEvery;
        if (Shop(false)) {
            GoHome();
            return;
        }
    }
    if (greedy) {
        GoHome();
        if (!_errand.empty()) {
            return;
        }
    }
    StartVideo();
}

}  // namespace vc::app
