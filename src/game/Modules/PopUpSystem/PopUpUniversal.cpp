/*
 * Builds the scene's pop-ups from a JSON list, looks them up by key and runs the queue that shows
 * some of them one at a time. Awake fills the pop-up list, then the key map, then the hooks
 * through which a pop-up's Open and Close reach the queue. The list owns the pop-ups; the map and
 * the queue hold plain pointers to them. The layout of each pop-up built from content is kept too,
 * so that a language change can be passed on to it.
 */
#include "game/Modules/PopUpSystem/PopUpUniversal.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/GameScene.h"
#include "game/Modules/PopUpSystem/PopUpFactory.h"

namespace vc {

PopUpUniversal* PopUpUniversal::Instance() {
    GameScene* scene = GameScene::Current();
    return scene != nullptr ? scene->Get<PopUpUniversal>() : nullptr;
}

// The fallback pop-up gets a null canvas and keeps its component flags at false, which is what
// makes it inert.
PopUpUniversal::PopUpUniversal()
    : _startAnimationHash(PopUpAnimator::StringToHash(PopUpAnimator::kOpenTrigger)),
      _missing(PopUpEnum::Default, nullptr),
      _loader(std::make_unique<engine::UILayoutLoader>()) {}

PopUpUniversal::~PopUpUniversal() {
    OnDestroy();
}

void PopUpUniversal::Awake() {
    if (_popUps.empty()) {
        BuildFromContent();
    }
    _popUpsDict.clear();
    for (const auto& popUp : _popUps) {
        // emplace keeps the first pop-up of a key. A duplicate stays in the list, but Find does
        // not return it once the map is in use.
        if (!_popUpsDict.emplace(popUp->Key(), popUp.get()).second) {
            engine::Log::Warning("PopUpUniversal: a second " + EnumName(popUp->Key()) +
                                 " pop-up is ignored");
        }
    }
    // From here Find reads only the map, so a pop-up added later would not be found.
    _dictBuilt = true;
    for (const auto& popUp : _popUps) {
        popUp->OpeningQueueAction = [this](PopUpBucket& p) { return OnOpeningQueue(p); };
        _subs.Add(popUp->ClosingQueueAction, [this](PopUpBucket& p) { OnClosingQueue(p); });
    }
    if (HasEngine() && Engine().localization != nullptr) {
        _subs.Add(Engine().localization->LanguageChanged, [this] { Relocalize(); });
    }
}

void PopUpUniversal::OnDestroy() {
    for (const auto& popUp : _popUps) {
        // The hook captures this service, so it must not outlive it.
        popUp->OpeningQueueAction = nullptr;
    }
    _subs.Clear();
}

void PopUpUniversal::BuildFromContent() {
    if (_popUpsFile.empty()) {
        return;
    }
    if (!HasEngine() || Engine().ui == nullptr) {
        engine::Log::Error("PopUpUniversal: no UI to build the pop-ups in");
        return;
    }
    if (!_layoutDirectory.empty()) {
        _loader->SetDirectory(_layoutDirectory);
    }
    _loader->SetTheme(Engine().theme);
    _loader->SetLocalization(Engine().localization);

    std::string text;
    if (!_loader->ReadText(_popUpsFile, text)) {
        return;
    }
    const std::string source = _loader->Resolve(_popUpsFile);
    using Json = nlohmann::json;
    // With exceptions off, broken JSON gives a discarded value, which the check below turns into a
    // logged error.
    Json doc = Json::parse(text, nullptr, false);
    auto list = doc.is_object() ? doc.find("popUps") : doc.end();
    if (doc.is_discarded() || !doc.is_object() || list == doc.end() || !list->is_array()) {
        engine::Log::Error("Pop-ups " + source + ": popUps: expected a list of layout files");
        return;
    }
    // Templates go into the same loader before it builds any pop-up, so the layouts can use them.
    if (auto templates = doc.find("templates"); templates != doc.end()) {
        for (const Json& file : *templates) {
            if (file.is_string()) {
                _loader->LoadTemplates(file.get<std::string>());
            } else {
                engine::Log::Error("Pop-ups " + source + ": templates: expected file names");
            }
        }
    }

    engine::UIElement& root = Engine().ui->Root();
    engine::UIElement* container = root.FindChild("PopUps");
    if (container == nullptr) {
        container = &root.CreateChild("PopUps");
        container->Transform().Stretch();
    }
    PopUpFactory factory(*_loader, Engine().tweens);
    for (const Json& file : *list) {
        if (!file.is_string()) {
            engine::Log::Error("Pop-ups " + source + ": popUps: expected file names");
            continue;
        }
        engine::UILayoutResult layout;
        if (auto popUp = factory.Build(file.get<std::string>(), *container, layout)) {
            _popUps.push_back(std::move(popUp));
            _layouts.push_back(std::move(layout));
        }
    }
}

PopUpBucket& PopUpUniversal::AddPopUp(std::unique_ptr<PopUpBucket> popUp) {
    _popUps.push_back(std::move(popUp));
    return *_popUps.back();
}

PopUpBucket* PopUpUniversal::Find(PopUpEnum type) const {
    if (_dictBuilt) {
        auto it = _popUpsDict.find(type);
        return it != _popUpsDict.end() ? it->second : nullptr;
    }
    // Before Awake the list is searched in order, so the first of two equal keys wins, as it does
    // in the map.
    for (const auto& popUp : _popUps) {
        if (popUp->Key() == type) {
            return popUp.get();
        }
    }
    return nullptr;
}

bool PopUpUniversal::HasPopUp(PopUpEnum type) const {
    return Find(type) != nullptr;
}

PopUpBucket& PopUpUniversal::GetPopUp(PopUpEnum type) {
    if (PopUpBucket* popUp = Find(type)) {
        return *popUp;
    }
    engine::Log::Error("PopUpUniversal: no pop-up " + EnumName(type));
    return _missing;
}

PopUpBucket& PopUpUniversal::OpenPopUp(PopUpEnum type, const ButtonCallback& callback,
                                       const std::vector<PopUpInfoBucket>& info,
                                       float maxSliderProgress, std::string_view sprite) {
    PopUpBucket& popUp = GetPopUp(type);
    // The chain also runs in full for a pop-up held back by the queue: it is filled while hidden,
    // and the later Open renews only the close handlers, so the callback set here survives.
    popUp.Open()
        .SetAnimation(_startAnimationHash)
        .SetImage(sprite)
        .SetCallback(callback)
        .SetMaxSliderProgress(maxSliderProgress);
    for (const PopUpInfoBucket& entry : info) {
        popUp.SetText(entry.Key(), entry.Info());
    }
    return popUp;
}

void PopUpUniversal::ClosePopUp(PopUpEnum type) {
    GetPopUp(type).Close();
}

engine::UIElement* PopUpUniversal::GetButtonTransform(PopUpEnum popupType, ButtonEnum buttonType) {
    // Find is used instead of GetPopUp so that a missing pop-up gives one warning and null, not
    // the inert pop-up.
    PopUpBucket* popUp = Find(popupType);
    PopUpButtonBucket* button = popUp != nullptr ? popUp->FindButton(buttonType) : nullptr;
    if (button == nullptr) {
        engine::Log::Warning("PopUpUniversal: no " + EnumName(buttonType) + " button on " +
                             EnumName(popupType));
        return nullptr;
    }
    return button->ButtonElement();
}

bool PopUpUniversal::OnOpeningQueue(PopUpBucket& popUp) {
    // With A showing, opening B makes the queue A, B and answers false. When A closes, B's second
    // Open finds B already listed and now at the head, so the answer is true.
    if (std::find(_openingQueue.begin(), _openingQueue.end(), &popUp) == _openingQueue.end()) {
        _openingQueue.push_back(&popUp);
    }
    return _openingQueue.front() == &popUp;
}

void PopUpUniversal::OnClosingQueue(PopUpBucket& popUp) {
    auto it = std::find(_openingQueue.begin(), _openingQueue.end(), &popUp);
    if (it == _openingQueue.end()) {
        return;
    }
    // Read before the erase, which invalidates the iterator.
    const bool wasHead = it == _openingQueue.begin();
    _openingQueue.erase(it);
    if (wasHead && !_openingQueue.empty()) {
        // The old head must be out of the queue by now, because Open asks OnOpeningQueue whether
        // this pop-up is at the front.
        _openingQueue.front()->Open().SetAnimation(_startAnimationHash);
    }
}

std::vector<PopUpEnum> PopUpUniversal::OpeningQueue() const {
    std::vector<PopUpEnum> keys;
    for (const PopUpBucket* popUp : _openingQueue) {
        keys.push_back(popUp->Key());
    }
    return keys;
}

std::vector<PopUpEnum> PopUpUniversal::OpenPopUps() const {
    std::vector<PopUpEnum> keys;
    for (const auto& popUp : _popUps) {
        if (popUp->IsOpen()) {
            keys.push_back(popUp->Key());
        }
    }
    return keys;
}

void PopUpUniversal::Relocalize() {
    if (HasEngine() && Engine().localization != nullptr) {
        for (const engine::UILayoutResult& layout : _layouts) {
            layout.Relocalize(*Engine().localization);
        }
    }
}

}  // namespace vc
