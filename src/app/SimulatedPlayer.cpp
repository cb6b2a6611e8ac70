#include "app/SimulatedPlayer.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/HeadlessDriver.h"
#include "engine/ui/UITree.h"
#include "game/GameScene.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"
#include "game/UI/Panels/RateUsUIController.h"
#include "game/UI/Panels/VideoEndPanel.h"

namespace vc::app {
namespace {

using nlohmann::json;

constexpr const char* kRecord = "BottomMenu/Bar/Record";
constexpr const char* kTopics = "Topics/Sheet/Scroll/Content/";
constexpr const char* kCollect = "VideoEndPanel/Card/CollectButton";
constexpr const char* kTapButton = "MainScreen/TapArea/TapButton";
constexpr const char* kDeclineRating = "RateUs/Card/Decline";
constexpr double kShoppingEvery = 5.0;
// While the game lists nothing to buy, looking is rarer: reading the state is the costly part.
constexpr double kWindowShoppingEvery = 60.0;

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

struct Offer {
    std::string path;
    double price = 0.0;
};

// Anything the state lists with a button path and a soft-currency price is for sale.
void CollectOffers(const json& node, std::vector<Offer>& out) {
    if (node.is_object()) {
        const auto path = node.find("path");
        const auto price = node.find("price");
        if (path != node.end() && path->is_string() && price != node.end() && price->is_number()) {
            const std::string currency = node.value("currency", std::string("Soft"));
            if (currency == "Soft" || currency == "SoftCurrency") {
                out.push_back({path->get<std::string>(), price->get<double>()});
            }
        }
        for (const auto& [key, value] : node.items()) {
            CollectOffers(value, out);
        }
    } else if (node.is_array()) {
        for (const auto& value : node) {
            CollectOffers(value, out);
        }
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

bool SimulatedPlayer::Tap(const std::string& path) {
    return _driver->Services().Context().ui->Tap(path).Ok();
}

std::string SimulatedPlayer::FirstPressable(const std::string& prefix,
                                            const std::string& suffix) const {
    const json state = json::parse(_driver->State(), nullptr, false);
    for (const auto& button : state.value("Buttons", json::array())) {
        const std::string path = button.get<std::string>();
        if (path.rfind(prefix, 0) == 0 &&
            (suffix.empty() ||
             (path.size() >= suffix.size() &&
              path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0))) {
            return path;
        }
    }
    return {};
}

void SimulatedPlayer::AnswerPopUp() {
    const std::vector<PopUpEnum> open = _popUps->OpenPopUps();
    const std::string prefix = "PopUps/" + EnumName(open.back()) + "/";
    // A scripted player takes what is offered for free and skips adverts.
    std::string press = FirstPressable(prefix, "/Accept");
    if (press.empty()) {
        press = FirstPressable(prefix, "/Decline");
    }
    if (press.empty()) {
        press = FirstPressable(prefix, "");
    }
    if (!press.empty()) {
        Tap(press);
    }
}

void SimulatedPlayer::StartVideo() {
    if (!Tap(kRecord)) {
        return;
    }
    _driver->Scene().Step(HeadlessDriver::kFrameDelta);
    if (_topicPath.empty() || !Tap(_topicPath)) {
        _topicPath = FirstPressable(kTopics, "/Back");
        if (_topicPath.empty() || !Tap(_topicPath)) {
            _topicPath.clear();
        }
    }
}

std::string SimulatedPlayer::CheapestAffordable(const std::string& state, double soft,
                                                bool& listed) {
    std::vector<Offer> offers;
    CollectOffers(json::parse(state, nullptr, false), offers);
    listed = !offers.empty();
    const Offer* cheapest = nullptr;
    for (const Offer& offer : offers) {
        if (offer.price <= soft && (cheapest == nullptr || offer.price < cheapest->price)) {
            cheapest = &offer;
        }
    }
    return cheapest != nullptr ? cheapest->path : std::string();
}

bool SimulatedPlayer::BuyCheapest() {
    bool listed = false;
    const std::string path = CheapestAffordable(_driver->State(), _data->SoftCurrency(), listed);
    _purchasesListed = _purchasesListed || listed;
    if (!path.empty()) {
        Tap(path);
    }
    return listed;
}

void SimulatedPlayer::Act(double now) {
    if (_options.strategy == SimulationStrategy::Idle || _data == nullptr || _popUps == nullptr ||
        _videoEnd == nullptr || _video == nullptr) {
        return;
    }
    if (!_popUps->OpenPopUps().empty()) {
        AnswerPopUp();
        return;
    }
    if (_videoEnd->IsCanvasEnable()) {
        Tap(kCollect);
        return;
    }
    // The rating reward would distort the balance being measured.
    if (_rateUs != nullptr && _rateUs->IsCanvasEnable()) {
        Tap(kDeclineRating);
        return;
    }
    if (_video->IsVideoRecording()) {
        if (now >= _nextTap) {
            Tap(kTapButton);
            _nextTap = now + 1.0 / _options.tapsPerSecond;
        }
        return;
    }
    if (_options.strategy == SimulationStrategy::Greedy && now >= _nextShopping) {
        _nextShopping = now + (BuyCheapest() ? kShoppingEvery : kWindowShoppingEvery);
        return;
    }
    if (now >= _nextVideoTry) {
        _nextVideoTry = now + 0.5;
        StartVideo();
    }
}

}  // namespace vc::app
