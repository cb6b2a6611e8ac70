/*
 * Asks the player to accept the privacy policy and reports consent through OnAccept. Awake builds
 * the overlay and wires its buttons; Start then reads the stored answer and either raises OnAccept
 * or shows the canvas. Under kAcceptKey, 1 means accepted and 0 means not accepted yet. OnAccept
 * can fire during Start, so listeners have to subscribe before it.
 */
#include "game/UI/Panels/PrivacyPolicyPanel.h"

#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/services/ApplicationService.h"
#include "engine/services/LinkSettings.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"
#include "game/Managers/AudioManager.h"

namespace vc {
namespace {
void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySound(SoundEnum::ButtonClick);
    }
}
}  // namespace

void PrivacyPolicyPanel::BuildLayout() {
    // References set in the scene are kept: an existing canvas means there is nothing to load.
    if (_canvas || _layoutFile.empty() || Engine().ui == nullptr) {
        return;
    }
    engine::Localization* localization = Engine().localization;
    engine::UILayoutLoader loader;
    loader.SetLocalization(localization);
    _layout = loader.LoadFile(_layoutFile, Engine().ui->Root());
    engine::UIElement* root = _layout.Root();
    if (root == nullptr) {
        return;
    }
    _canvas = root;
    _acceptPPButton = root->Find("Card/Accept");
    _openPPButton = root->Find("Card/Open");
    _declinePPButton = root->Find("Card/Decline");
    if (localization != nullptr) {
        _subs.Add(localization->LanguageChanged,
                  [this, localization] { _layout.Relocalize(*localization); });
    }
}

void PrivacyPolicyPanel::Awake() {
    BuildLayout();
    const std::pair<const engine::ElementRef*, void (PrivacyPolicyPanel::*)()> buttons[] = {
        {&_acceptPPButton, &PrivacyPolicyPanel::OnAcceptClicked},
        {&_openPPButton, &PrivacyPolicyPanel::OnOpenClicked},
        {&_declinePPButton, &PrivacyPolicyPanel::OnDeclineClicked},
    };
    for (const auto& [ref, handler] : buttons) {
        auto reaction = handler;  // clang 14 cannot capture a structured binding
        if (auto* button = (*ref).Get<engine::Button>()) {
            _subs.Add(button->onClick, [this, reaction] { (this->*reaction)(); });
        }
    }
    // The policy button is hidden when no link is configured, which is why OnOpenClicked does not
    // ask for Has again.
    const engine::LinkSettings* links = Engine().links;
    if (engine::UIElement* open = _openPPButton.Get()) {
        open->SetActive(links != nullptr && links->Has(kPolicyLink));
    }
}

void PrivacyPolicyPanel::Start() {
    engine::PreferenceStore* prefs = Engine().prefs;
    // With no preference store there is no answer to read, so the question is skipped.
    if (prefs == nullptr) {
        OnAccept.Invoke();
        return;
    }
    // The first start writes 0, so afterwards the key exists and 0 covers both unanswered and
    // declined; either way the overlay shows again.
    if (!prefs->HasKey(kAcceptKey)) {
        prefs->SetInt(kAcceptKey, 0);
        SetShown(true);
        return;
    }
    if (prefs->GetInt(kAcceptKey, 0) != 0) {
        OnAccept.Invoke();
        return;
    }
    SetShown(true);
}

void PrivacyPolicyPanel::OnDestroy() {
    _subs.Clear();
}

// The canvas's enabled flag is the only record of visibility; without a canvas the panel counts as
// hidden.
bool PrivacyPolicyPanel::IsShown() const {
    const auto* canvas = _canvas.Get<engine::Canvas>();
    return canvas != nullptr && canvas->Enabled();
}

void PrivacyPolicyPanel::SetShown(bool shown) {
    if (auto* canvas = _canvas.Get<engine::Canvas>()) {
        canvas->SetEnabled(shown);
    }
}

void PrivacyPolicyPanel::OnAcceptClicked() {
    PlayClick();
    // The answer is stored before OnAccept goes out, so a listener that reads the key finds 1. The
    // overlay is hidden only after the listeners have run.
    if (engine::PreferenceStore* prefs = Engine().prefs) {
        prefs->SetInt(kAcceptKey, 1);
    }
    OnAccept.Invoke();
    SetShown(false);
}

void PrivacyPolicyPanel::OnOpenClicked() {
    PlayClick();
    const engine::LinkSettings* links = Engine().links;
    if (links != nullptr && Engine().application != nullptr) {
        Engine().application->OpenURL(links->Get(kPolicyLink));
    }
}

void PrivacyPolicyPanel::OnDeclineClicked() {
    PlayClick();
    // Stored before quitting, so the next start finds 0 and asks again.
    if (engine::PreferenceStore* prefs = Engine().prefs) {
        prefs->SetInt(kAcceptKey, 0);
    }
    engine::Log::Info("Privacy policy declined; quitting");
    if (Engine().application != nullptr) {
        Engine().application->Quit();
    }
}

}  // namespace vc
