/*
 * Runs a button that advertises a list of apps, showing one icon at a time inside a mask and
 * opening the link of the app currently shown. Awake fills the list, drops entries without a
 * usable link, builds or adopts the button, and only then sets the indices and icons, since those
 * depend on the filtered list. From there Update counts time until StartSlide moves two images by
 * tween, and EndSlide swaps their roles and restarts the count. The two image references, the two
 * indices and the sliding flag are shared by these steps and have to change together.
 */
#include "game/Controllers/CrossPromotionUIController.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TextFile.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/services/ApplicationService.h"
#include "engine/services/LinkSettings.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"
#include "game/Managers/AudioManager.h"

namespace vc {
namespace {

void SetX(const engine::ElementRef& ref, float x) {
    if (engine::UIElement* e = ref.Get()) {
        e->Transform().SetAnchoredPosition({x, e->Transform().AnchoredPosition().y});
    }
}

float GetX(const engine::ElementRef& ref) {
    engine::UIElement* e = ref.Get();
    return e != nullptr ? e->Transform().AnchoredPosition().x : 0.0f;
}

}  // namespace

// Appends to the list and does not clear it first. Returns false only when the file can't be read
// or has no "apps" array; an unusable entry is logged and skipped, so true can still leave the
// list empty.
bool CrossPromotionUIController::LoadContent(const std::string& path) {
    auto text = engine::ReadTextFile(path, "Cross-promotion");
    if (!text) {
        return false;
    }
    // With exceptions turned off, malformed JSON gives a discarded value, which is not an object
    // and so ends in the same error branch as a missing list.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains("apps") || !json["apps"].is_array()) {
        engine::Log::Error("Cross-promotion " + path + ": no \"apps\" list");
        return false;
    }
    // The present member value is the default, so a key absent from the file keeps what the scene
    // or the header set.
    _changeAppIconTime = json.value("changeAppIconTime", _changeAppIconTime);
    _isAllApps = json.value("isAllApps", _isAllApps);
    for (const auto& app : json["apps"]) {
        CrossPromotionData data;
        // is_object has to be tested first, because value() throws when called on anything but an
        // object.
        const auto type =
            app.is_object() ? EnumParse<CrossPromoEnum>(app.value("appType", "")) : std::nullopt;
        if (!type || !app.contains("icon") || !app.contains("link")) {
            engine::Log::Error("Cross-promotion " + path + ": entry " + app.dump() +
                               " needs appType, icon and link");
            continue;
        }
        data._appType = *type;
        data._appIconSprite = app.value("icon", "");
        data._appURL = app.value("link", "");
        _crossPromotionDatas.push_back(std::move(data));
    }
    return true;
}

void CrossPromotionUIController::KeepReachableApps() {
    const engine::LinkSettings* links = Engine().links;
    // _appURL is the key looked up in LinkSettings, both here and in OpenAppLink. Without link
    // settings no key can be resolved, so the whole list is emptied and Awake hides the button.
    std::erase_if(_crossPromotionDatas, [links](const CrossPromotionData& data) {
        return links == nullptr || !links->Has(data._appURL);
    });
}

void CrossPromotionUIController::BuildLayout() {
    engine::UITree* ui = Engine().ui;
    // A button already assigned by the scene wins over the layout file; _root then stays unset,
    // and Awake and IsShown fall back to the button itself.
    if (_openAppLinkButton || _layoutFile.empty() || ui == nullptr) {
        return;
    }
    engine::UIElement* host = ui->Root().Find(_hostPath);
    engine::Localization* localization = Engine().localization;
    engine::UILayoutLoader loader;
    loader.SetLocalization(localization);
    // The layout goes under the host element when it is found, otherwise directly under the UI
    // root. The result is kept in _layout because the language handler needs it to relocalize the
    // texts.
    _layout = loader.LoadFile(_layoutFile, host != nullptr ? *host : ui->Root());
    engine::UIElement* root = _layout.Root();
    if (root == nullptr) {
        return;
    }
    _root = root;
    _openAppLinkButton = root->Find("Button");
    _currentAppIconImage = root->Find("Button/Mask/Current");
    _nextAppIconImage = root->Find("Button/Mask/Next");
    if (localization != nullptr) {
        _subs.Add(localization->LanguageChanged,
                  [this, localization] { _layout.Relocalize(*localization); });
    }
}

void CrossPromotionUIController::Awake() {
    if (_crossPromotionDatas.empty() && !_contentFile.empty()) {
        LoadContent(std::string(VC_CONTENT_DIR) + "/" + _contentFile);
    }
    KeepReachableApps();
    BuildLayout();
    if (auto* button = _openAppLinkButton.Get<engine::Button>()) {
        _subs.Add(button->onClick, [this] { OpenAppLink(); });
    }
    const bool any = !_crossPromotionDatas.empty();
    if (engine::UIElement* shown = _root ? _root.Get() : _openAppLinkButton.Get()) {
        shown->SetActive(any);
    }
    if (!any) {
        return;
    }
    _currentCrossPromoDataIndex = 0;
    // With a single app both indices are 0, and Update never starts a slide for fewer than two
    // entries.
    _nextCrossPromoDataIndex = _crossPromotionDatas.size() > 1 ? 1 : 0;
    ShowIcon(_currentAppIconImage, 0);
    ShowIcon(_nextAppIconImage, static_cast<std::size_t>(_nextCrossPromoDataIndex));
    SetX(_currentAppIconImage, 0.0f);
    // The next icon waits one slide offset to the right, where StartSlide expects it: with an
    // offset of 100 the current icon goes from 0 to -100 while the next goes from 100 to 0.
    SetX(_nextAppIconImage, kSlideOffset);
}

void CrossPromotionUIController::OnDestroy() {
    // The completion callback of _nextMove captures this, so the tweens must be stopped before the
    // controller goes away.
    _currentMove.Kill();
    _nextMove.Kill();
    _subs.Clear();
}

bool CrossPromotionUIController::IsShown() const {
    const engine::UIElement* e = _root ? _root.Get() : _openAppLinkButton.Get();
    return e != nullptr && e->ActiveSelf() && !_crossPromotionDatas.empty();
}

void CrossPromotionUIController::Update() {
    if (!_isAllApps || _crossPromotionDatas.size() < 2 || Engine().clock == nullptr) {
        return;
    }
    _currentAppIconTime += Engine().clock->DeltaTime();
    // The timer keeps growing during a slide and is reset only in EndSlide, so the sliding flag is
    // what stops a second slide from starting each frame. With the default 4 s interval and 1 s
    // slide, an icon change comes about every 5 s.
    if (_currentAppIconTime >= _changeAppIconTime && !_isSliding) {
        StartSlide();
    }
}

void CrossPromotionUIController::StartSlide() {
    _isSliding = true;
    engine::TweenManager* tweens = Engine().tweens;
    // Without a tween manager the icons change at once, and EndSlide still clears the flag so that
    // the rotation goes on.
    if (tweens == nullptr) {
        EndSlide();
        return;
    }
    // The setters hold copies of the references, because EndSlide swaps the members and a tween
    // must keep moving the element it began with.
    const engine::ElementRef current = _currentAppIconImage;
    const engine::ElementRef next = _nextAppIconImage;
    _currentMove =
        tweens->To([current] { return GetX(current); }, [current](float x) { SetX(current, x); },
                   -kSlideOffset, kSlideSeconds);
    _nextMove = tweens
                    ->To([next] { return GetX(next); }, [next](float x) { SetX(next, x); }, 0.0f,
                         kSlideSeconds)
                    .OnComplete([this] { EndSlide(); });
}

void CrossPromotionUIController::EndSlide() {
    std::swap(_currentAppIconImage, _nextAppIconImage);
    SetX(_nextAppIconImage, kSlideOffset);
    _currentCrossPromoDataIndex = _nextCrossPromoDataIndex;
    _currentAppIconTime = 0.0f;
    // The new next index wraps around: with three apps, a slide from 0 to 1 leaves current 1 and
    // next 2, and the following one leaves current 2 and next 0. The size can't be zero here, as
    // Update requires at least two entries.
    _nextCrossPromoDataIndex =
        (_nextCrossPromoDataIndex + 1) % static_cast<int>(_crossPromotionDatas.size());
    ShowIcon(_nextAppIconImage, static_cast<std::size_t>(_nextCrossPromoDataIndex));
    _isSliding = false;
}

void CrossPromotionUIController::ShowIcon(const engine::ElementRef& image,
                                          std::size_t index) const {
    if (auto* picture = image.Get<engine::Image>();
        picture != nullptr && index < _crossPromotionDatas.size()) {
        picture->SetSprite(_crossPromotionDatas[index]._appIconSprite);
    }
}

void CrossPromotionUIController::OpenAppLink() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(SoundEnum::ButtonClick);
    }
    const engine::LinkSettings* links = Engine().links;
    // The index changes only in EndSlide, so a press during a slide opens the app that is sliding
    // out.
    const auto index = static_cast<std::size_t>(_currentCrossPromoDataIndex);
    if (links == nullptr || Engine().application == nullptr ||
        index >= _crossPromotionDatas.size()) {
        return;
    }
    Engine().application->OpenURL(links->Get(_crossPromotionDatas[index]._appURL));
}

}  // namespace vc
