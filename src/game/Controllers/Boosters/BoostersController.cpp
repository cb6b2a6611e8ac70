/*
 * Takes boosters from configuration to their end. Awake turns the JSON content into a table by
 * type, OnDataLoaded resumes saved boosters and starts the permanent ones, and after the tutorial
 * a timed loop makes offers. Each start goes through SetUp, which registers the booster before it
 * is started; its callbacks then lead through OnActivated or OnComplete to Discard. The
 * multipliers are worked out again from whatever still runs. Bind must come before Awake, since
 * Awake subscribes only to managers it has been given.
 */
#include "game/Controllers/Boosters/BoostersController.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/IdleManager.h"
#include "game/Managers/VideoProgressManager.h"
#include "game/Models/Boosters/CoolIntegrationBooster.h"
#include "game/Models/Boosters/DoubleForceBooster.h"
#include "game/Models/Boosters/DoubleViewBooster.h"
#include "game/Models/Boosters/EnergyShakerBooster.h"
#include "game/Models/Boosters/GetInTrendsBooster.h"
#include "game/Models/Boosters/HireOperatorBooster.h"
#include "game/UI/Panels/MainUIController.h"
#include "game/Utils/ContentReader.h"
#include "game/Utils/RewardCalculator.h"
#include "game/Utils/ShortScale.h"

namespace vc {
namespace {

using Json = nlohmann::json;
using Status = BaseBooster::ActivationStatusType;

// Groups the types by the class that runs them. Create and RestoreMultipliers both depend on this
// grouping.
enum class Kind { None, Views, Force, Operator, Integration, Trends, Shaker };

// There is no default label, so compilers that check enum switches can point out a type that was
// not added here. At run time such a type gives None, and Create then returns null.
Kind KindOf(BoostersEnum type) {
    switch (type) {
        case BoostersEnum::DoubleViews_Main:
        case BoostersEnum::TripleViews_Main:
        case BoostersEnum::HireCoolManager_Inf:
            return Kind::Views;
        case BoostersEnum::DoubleForce_Main:
        case BoostersEnum::TripleForce_Inf:
        case BoostersEnum::DoubleForce_Video:
            return Kind::Force;
        case BoostersEnum::HireOperator_Main:
        case BoostersEnum::HireCoolOperator_Inf:
            return Kind::Operator;
        case BoostersEnum::CoolIntegration_Moment:
            return Kind::Integration;
        case BoostersEnum::GetInTrends_Moment:
            return Kind::Trends;
        case BoostersEnum::EnergyShaker_Video:
            return Kind::Shaker;
    }
    return Kind::None;
}

// The identifiers carry their class in their suffix.
BoosterClassEnum ClassOf(BoostersEnum type) {
    // HireCoolManager_Inf gives InfinityBooster, while DoubleViews_Main matches none of the three
    // suffixes and falls through to MainBooster. Renaming an enumerator can therefore change its
    // class, and with it whether it is saved or offered.
    const std::string name = EnumName(type);
    if (name.ends_with("_Video"))
        return BoosterClassEnum::VideoBooster;
    if (name.ends_with("_Inf"))
        return BoosterClassEnum::InfinityBooster;
    if (name.ends_with("_Moment"))
        return BoosterClassEnum::MomentBooster;
    return BoosterClassEnum::MainBooster;
}

// Names this kind of content for ContentReader, both when loading a file and when parsing text.
constexpr std::string_view kWhat = "Booster content";

}  // namespace

// ---- Content -------------------------------------------------------------------------------

std::string BoostersController::DefaultContentPath() {
    return std::string(VC_CONTENT_DIR) + "/boosters.json";
}

bool BoostersController::LoadContent(const std::string& path, Content& out) {
    return ContentReader::Load(path, kWhat, out, &BoostersController::ParseContent);
}

// Starts from the defaults and reads on past a bad range or a bad entry, so that one pass can find
// several errors. A false result means at least one error, yet out may still hold the boosters
// that passed.
bool BoostersController::ParseContent(std::string_view json, std::string_view source,
                                      Content& out) {
    out = {};
    ContentReader reader(kWhat, source);
    Json doc;
    if (!reader.Open(json, doc,
                     {"minDelayTime", "maxDelayTime", "minVideoDelayTime", "maxVideoDelayTime",
                      "maxBoostersCount", "boosters"})) {
        return false;
    }
    // Checks the two limits as a pair and stores both or neither. A missing field takes its
    // default: a minDelayTime of 300 without a maxDelayTime is compared with the default 240, is
    // reported as an error, and leaves 60 and 240 in place.
    const auto range = [&](const char* minField, const char* maxField, float& lo, float& hi) {
        auto a = reader.Number(doc, minField, "", false);
        auto b = reader.Number(doc, maxField, "", false);
        const float newLo = static_cast<float>(a.value_or(lo));
        const float newHi = static_cast<float>(b.value_or(hi));
        if (newLo < 0.0f || newHi < newLo) {
            reader.Error("", minField,
                         std::string("expected 0 <= ") + minField + " <= " + maxField);
            return;
        }
        lo = newLo;
        hi = newHi;
    };
    range("minDelayTime", "maxDelayTime", out.minDelayTime, out.maxDelayTime);
    range("minVideoDelayTime", "maxVideoDelayTime", out.minVideoDelayTime, out.maxVideoDelayTime);
    // A count of 0 is accepted and turns offers off, because ShowRandomBooster compares the
    // running boosters with it using >=.
    if (auto count = reader.Int(doc, "maxBoostersCount", "", false)) {
        out.maxBoostersCount = *count;
    }
    auto list = doc.find("boosters");
    if (list == doc.end() || !list->is_array()) {
        reader.Error("boosters", "", "expected a list of boosters");
        return false;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& item = (*list)[i];
        const std::string where = "boosters[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            reader.Error(where, "", "expected an object");
            continue;
        }
        reader.CheckFields(item,
                           {"booster", "activeTime", "showTime", "mainValue", "conflicts",
                            "engSprite", "rusSprite"},
                           where);
        // All fields are read before any is tested, so an entry with several bad fields has each
        // of them looked at.
        auto type = reader.Enum<BoostersEnum>(item, "booster", where);
        auto active = reader.Int(item, "activeTime", where);
        auto show = reader.Int(item, "showTime", where);
        auto value = reader.Int(item, "mainValue", where);
        auto eng = reader.Text(item, "engSprite", where);
        auto rus = reader.Text(item, "rusSprite", where);
        if (!type || !active || !show || !value || !eng || !rus) {
            continue;
        }
        if (*active < 0 || *show < 0 || *value < 0) {
            reader.Error(where, "", "times and the value must be at least 0");
            continue;
        }
        BoosterDataSO data;
        data._boosterType = *type;
        data._boosterClassType = ClassOf(*type);
        data._activeTime = *active;
        data._showTime = *show;
        data._mainValue = *value;
        data._boosterEngSprite = *eng;
        data._boosterRusSprite = *rus;
        // The list is optional. A bad name counts as an error for the whole file, but the booster
        // and its other conflicts are kept. Conflicts work one way, since only the list of the
        // booster about to be offered is consulted; a mutual conflict has to be written in both
        // entries.
        if (auto conflicts = item.find("conflicts"); conflicts != item.end()) {
            if (!conflicts->is_array()) {
                reader.Error(where, "conflicts", "expected a list of boosters");
            } else {
                for (const Json& c : *conflicts) {
                    auto other = c.is_string() ? EnumParse<BoostersEnum>(c.get<std::string>())
                                               : std::nullopt;
                    if (!other) {
                        reader.Error(where, "conflicts", "expected booster names");
                        continue;
                    }
                    data._conflictedBoosters.push_back(*other);
                }
            }
        }
        out.boosters.push_back(std::move(data));
    }
    return reader.Errors() == 0;
}

// ---- Lifecycle -----------------------------------------------------------------------------

void BoostersController::Bind(const Refs& refs) {
    _context.ads = &refs.ads;
    _context.data = &refs.data;
    _context.idle = &refs.idle;
    _context.mainScreen = &refs.mainScreen;
    _context.rewards = &refs.rewards;
    _context.recording = &refs.recording;
}

void BoostersController::Awake() {
    _context.engine = &Engine();
    // Content filled in before Awake is used as it is; the file is read only when the booster list
    // is empty.
    if (_content.boosters.empty()) {
        LoadContent(_contentFile.empty() ? DefaultContentPath() : _contentFile, _content);
    }
    for (const BoosterDataSO& data : _content.boosters) {
        // A second entry for the same type is reported and dropped, so the first one in the file
        // wins.
        if (!_boostsDict.emplace(data.BoosterType(), BoostInfo{data, false}).second) {
            engine::Log::Error("Check boosters SO-files");
        }
    }
    if (_context.recording != nullptr) {
        _subs.Add(_context.recording->StartRecordAction, [this] { OnRecordStarted(); });
        _subs.Add(_context.recording->FinishRecordAction, [this] { OnRecordFinished(); });
    }
    if (_context.data != nullptr) {
        _subs.Add(_context.data->DataLoadAction, [this] { OnDataLoaded(); });
    }
}

void BoostersController::OnApplicationPause(bool paused) {
    // A phone may kill a paused game without closing it: keep the timed boosters' time.
    if (paused) {
        StoreRunning();
    }
}

void BoostersController::OnDestroy() {
    // The remaining times have to be saved while the boosters still exist, so this comes before
    // anything is discarded.
    StoreRunning();
    StopRoutines();
    _subs.Clear();
    // Calls the boosters' own Discard and clears the map afterwards. The controller's Discard
    // would erase from the map during this loop and write the multipliers each time.
    for (auto& [type, booster] : _activatedBoosters) {
        booster->Discard();
    }
    _activatedBoosters.clear();
    _discarded.clear();
}

// Saves only boosters of the main class, the one class that OnDataLoaded resumes. The entries stay
// in the store until OnComplete removes them.
void BoostersController::StoreRunning() {
    if (_context.data == nullptr) {
        return;
    }
    for (const auto& [type, booster] : _activatedBoosters) {
        if (booster->CurrentClass() == BoosterClassEnum::MainBooster) {
            _context.data->AddBoosterData(type, booster->TimeLeft());
        }
    }
}

void BoostersController::Update() {
    // Frees the boosters that ended since the last Update, before any Tick of this frame is on the
    // call stack.
    _discarded.clear();
    const float dt = HasEngine() && Engine().clock != nullptr ? Engine().clock->DeltaTime() : 0.0f;
    // Works on a copy of the pointers because a Tick may complete its booster, which erases it
    // from the map and would break a loop over the map. The pointers stay valid even then, as
    // Discard moves the object to _discarded and does not destroy it.
    std::vector<BaseBooster*> running;
    for (auto& [type, booster] : _activatedBoosters) {
        running.push_back(booster.get());
    }
    for (BaseBooster* booster : running) {
        booster->Tick(dt);
    }
}

// ---- Running boosters ----------------------------------------------------------------------

const BoosterDataSO* BoostersController::Config(BoostersEnum type) const {
    auto it = _boostsDict.find(type);
    return it != _boostsDict.end() ? &it->second.DataSo : nullptr;
}

const BaseBooster* BoostersController::Running(BoostersEnum type) const {
    auto it = _activatedBoosters.find(type);
    return it != _activatedBoosters.end() ? it->second.get() : nullptr;
}

std::vector<BoostersEnum> BoostersController::RunningTypes() const {
    std::vector<BoostersEnum> types;
    for (const auto& [type, booster] : _activatedBoosters) {
        types.push_back(type);
    }
    return types;
}

std::unique_ptr<BaseBooster> BoostersController::Create(const BoosterDataSO& data) const {
    switch (KindOf(data.BoosterType())) {
        case Kind::Views:
            return std::make_unique<DoubleViewBooster>(data, _context);
        case Kind::Force:
            return std::make_unique<DoubleForceBooster>(data, _context);
        case Kind::Operator:
            return std::make_unique<HireOperatorBooster>(data, _context);
        case Kind::Integration:
            return std::make_unique<CoolIntegrationBooster>(data, _context);
        case Kind::Trends:
            return std::make_unique<GetInTrendsBooster>(data, _context);
        case Kind::Shaker:
            return std::make_unique<EnergyShakerBooster>(data, _context);
        case Kind::None:
            break;
    }
    return nullptr;
}

// Creates and registers a booster but does not start it; the caller must do that. Returns null if
// the type has no configuration, already runs or has no class to run it.
BaseBooster* BoostersController::SetUp(BoostersEnum type) {
    auto info = _boostsDict.find(type);
    if (info == _boostsDict.end() || _activatedBoosters.contains(type)) {
        return nullptr;
    }
    std::unique_ptr<BaseBooster> booster = Create(info->second.DataSo);
    if (booster == nullptr) {
        return nullptr;
    }
    // Subscribed and put in the map before the start, because a callback during the start makes
    // OnActivated look the booster up there.
    booster->onActivated.Subscribe([this](BoostersEnum t, Status s) { OnActivated(t, s); });
    booster->onComplete.Subscribe([this](BoostersEnum t) { OnComplete(t); });
    info->second.IsActivated = true;
    BaseBooster* raw = booster.get();
    _activatedBoosters.emplace(type, std::move(booster));
    return raw;
}

void BoostersController::ActivateBooster(BoostersEnum type, bool withoutAds) {
    if (Config(type) == nullptr || IsRunning(type)) {
        return;
    }
    // Taking an offer ends its countdown, so that it cannot expire while the pop-up or the advert
    // is open. A start without adverts leaves a shown offer alone.
    if (!withoutAds) {
        StopRoutine(_offerExpiry);
    }
    BaseBooster* booster = SetUp(type);
    if (booster == nullptr) {
        return;
    }
    if (withoutAds) {
        booster->StartBooster(Config(type)->ActiveTime());
        // A permanent booster started later must not weaken a stronger one that runs.
        RestoreMultipliers();
    } else {
        // The booster is already registered at this point, so it counts as running, and a second
        // request for its type is refused, until OnActivated reports Failed or the booster
        // completes.
        booster->StartBoosterWithAds();
    }
}

void BoostersController::OnActivated(BoostersEnum type, Status status) {
    auto it = _activatedBoosters.find(type);
    if (it == _activatedBoosters.end()) {
        return;
    }
    // On failure the listeners are told first and the booster is dropped afterwards. The lookup in
    // _boostsDict cannot insert an empty entry, since SetUp accepts only types found there.
    switch (status) {
        case Status::ForceSucces:
            BoosterForceActivatedAction.Invoke(_boostsDict[type].DataSo, it->second->TimeLeft());
            break;
        case Status::Succes:
            BoosterActivatedAction.Invoke(type, true);
            break;
        case Status::Failed:
            BoosterActivatedAction.Invoke(type, false);
            Discard(type);
            break;
    }
}

void BoostersController::OnComplete(BoostersEnum type) {
    if (!IsRunning(type)) {
        return;
    }
    // The saved time goes as well, or the next data load would resume a booster that has already
    // ended.
    if (_context.data != nullptr) {
        _context.data->RemoveBoosterData(type);
    }
    DeactivateBoosterAction.Invoke(type);
    Discard(type);
}

// The object lives on to the next frame: it may be in the middle of its own call.
void BoostersController::Discard(BoostersEnum type) {
    auto it = _activatedBoosters.find(type);
    if (it == _activatedBoosters.end()) {
        return;
    }
    // The callbacks are cleared so that an ended booster, still alive until the next Update, no
    // longer reaches this controller.
    it->second->Discard();
    it->second->onActivated.Clear();
    it->second->onComplete.Clear();
    _discarded.push_back(std::move(it->second));
    // Erased before the multipliers are restored, so that the ended booster is not counted among
    // those still running.
    _activatedBoosters.erase(it);
    RestoreMultipliers();
}

// An ended multiplier booster writes 1; one still running keeps its strength.
void BoostersController::RestoreMultipliers() {
    // Takes the strongest booster of each kind and does not multiply them: force boosters with
    // main values 2 and 3 give 3, not 6. With none running the result is 1, which means no boost.
    int views = 1;
    int force = 1;
    for (const auto& [type, booster] : _activatedBoosters) {
        const BoosterDataSO* data = Config(type);
        if (data == nullptr) {
            continue;
        }
        if (KindOf(type) == Kind::Views) {
            views = std::max(views, data->MainValue());
        } else if (KindOf(type) == Kind::Force) {
            force = std::max(force, data->MainValue());
        }
    }
    if (_context.rewards != nullptr) {
        _context.rewards->SetViewCountMultiplier(views);
    }
    if (_context.mainScreen != nullptr) {
        _context.mainScreen->SetTapForceMultiplier(force);
    }
}

void BoostersController::OnDataLoaded() {
    if (_context.data != nullptr) {
        // A copy, because RemoveBoosterData changes the store while this loop runs.
        const std::map<BoostersEnum, std::int32_t> stored = _context.data->BoostersData();
        for (const auto& [type, seconds] : stored) {
            const BoosterDataSO* data = Config(type);
            if (data == nullptr) {
                continue;
            }
            // Only main boosters carry time over from a save. An entry of another class is
            // removed, while a type without configuration is skipped and stays in the store.
            if (data->BoosterClassType() != BoosterClassEnum::MainBooster) {
                _context.data->RemoveBoosterData(type);
                continue;
            }
            // SetUp gives null for a type that already runs, so loading data again does not
            // restart it with the saved time.
            if (BaseBooster* booster = SetUp(type)) {
                booster->StartBooster(seconds);
            }
        }
    }
    for (BoostersEnum type : kPermanentBoosters) {
        ActivateBooster(type, true);
    }
    // Resumed boosters are started directly, without the correction that ActivateBooster makes, so
    // the strongest values are set once more at the end.
    RestoreMultipliers();
}

// ---- Offers --------------------------------------------------------------------------------

void BoostersController::OnTutorialCompleted() {
    _isInLaunch = true;
    StartOfferLoop();
}

void BoostersController::StopRoutines() {
    StopRoutine(_offerLoop);
    StopRoutine(_offerExpiry);
}

// Does nothing until the tutorial is over. Stopping the old loop first keeps at most one wait
// pending, however often this is called.
void BoostersController::StartOfferLoop() {
    if (!_isInLaunch) {
        return;
    }
    StopRoutine(_offerLoop);
    _offerLoop = StartRoutine(OfferLoop());
}

engine::Routine BoostersController::OfferLoop() {
    // The range is chosen once, before the wait. By default that is 3 to 5 seconds during a
    // recording and 60 to 240 otherwise, so a change of the recording state must restart the loop
    // to take effect. Without a random source the lower limit is used.
    const float lo = _isVideoRecordInProgress ? _content.minVideoDelayTime : _content.minDelayTime;
    const float hi = _isVideoRecordInProgress ? _content.maxVideoDelayTime : _content.maxDelayTime;
    const float wait = Engine().random != nullptr ? Engine().random->Range(lo, hi) : lo;
    co_await engine::WaitForSeconds(wait);
    _offerLoop.Clear();  // this run is over; the choice may start the next one
    ShowRandomBooster();
}

void BoostersController::ShowRandomBooster() {
    std::vector<BoostersEnum> candidates;
    for (const auto& [type, info] : _boostsDict) {
        const BoosterClassEnum c = info.DataSo.BoosterClassType();
        if (c == BoosterClassEnum::InfinityBooster || info.IsActivated) {
            continue;
        }
        // Moment boosters fit at any time; video boosters need a recording in progress and main
        // boosters need none.
        const bool fits = c == BoosterClassEnum::MomentBooster ||
                          (_isVideoRecordInProgress ? c == BoosterClassEnum::VideoBooster
                                                    : c == BoosterClassEnum::MainBooster);
        if (!fits) {
            continue;
        }
        const auto& conflicts = info.DataSo.ConflictedBoosters();
        const bool conflicted =
            std::any_of(conflicts.begin(), conflicts.end(),
                        [this](BoostersEnum other) { return IsRunning(other); });
        if (!conflicted) {
            candidates.push_back(type);
        }
    }
    // Permanent boosters do not use up places: with a limit of 3, three permanent and two timed
    // boosters still leave room for one offer.
    const auto timed =
        std::count_if(_activatedBoosters.begin(), _activatedBoosters.end(), [](const auto& e) {
            return e.second->CurrentClass() != BoosterClassEnum::InfinityBooster;
        });
    // Nothing can be offered now, so a new wait begins and the choice is made again after it.
    if (candidates.empty() || timed >= _content.maxBoostersCount) {
        StartOfferLoop();
        return;
    }
    const int pick = Engine().random != nullptr
                         ? Engine().random->Range(0, static_cast<int>(candidates.size()))
                         : 0;
    BoosterDataSO& data = _boostsDict[candidates[static_cast<std::size_t>(pick)]].DataSo;
    // The text shows the reward at the current income: a total of 1500 and a main value of 10 give
    // 15000, which is then shortened. It is written into the stored configuration, so it has to be
    // worked out again for each offer.
    if (data.BoosterType() == BoostersEnum::CoolIntegration_Moment && _context.idle != nullptr) {
        data.PriceTranslateString =
            "+" +
            ShortScale::ParseDouble(_context.idle->TotalAccural() * data.MainValue(), 0,
                                    ShortScale::DefaultStartShortScale) +
            "<sprite=1>";
    }
    _offeredType = data.BoosterType();
    ShowBoosterAction.Invoke(data);
    StopRoutine(_offerExpiry);
    _offerExpiry =
        StartRoutine(OfferExpiry(data.BoosterType(), static_cast<float>(data.ShowTime())));
}

engine::Routine BoostersController::OfferExpiry(BoostersEnum type, float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    // Cleared before the listeners are called, so that IsOfferShown is already false for them.
    _offerExpiry.Clear();
    DeactivateBoosterAction.Invoke(type);
    StartOfferLoop();
}

void BoostersController::OnRecordStarted() {
    // The flag has to change before StartOfferLoop, which picks the delay range from it.
    _isVideoRecordInProgress = true;
    ForceDeactivateAction.Invoke();
    // Ends both the wait and the countdown of a shown offer. OfferExpiry then no longer reports
    // that offer as gone, which is why ForceDeactivateAction is sent.
    StopRoutines();
    StartOfferLoop();
}

void BoostersController::OnRecordFinished() {
    _isVideoRecordInProgress = false;
    // The types are collected first because ending a booster may erase it from the map during the
    // loop. Each is looked up again before use, in case ending one has removed another.
    std::vector<BoostersEnum> video;
    for (const auto& [type, booster] : _activatedBoosters) {
        if (booster->CurrentClass() == BoosterClassEnum::VideoBooster) {
            video.push_back(type);
        }
    }
    for (BoostersEnum type : video) {
        if (auto it = _activatedBoosters.find(type); it != _activatedBoosters.end()) {
            it->second->DeactivateBooster();
        }
    }
    ForceDeactivateAction.Invoke();
    StopRoutines();
    StartOfferLoop();
}

}  // namespace vc
