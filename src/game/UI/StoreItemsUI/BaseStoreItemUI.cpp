/*
 * Drives the part of a store card that different kinds of offer share: it turns a press on the buy
 * button into ClickOfferAction and writes texts, sprites and visibility into child elements found
 * by path. PrepareStoreItemUI fills the common parts and hides the optional ones, so a derived
 * card calls it first and then shows what it needs. The setters skip an absent element or
 * component, which lets cards with different layouts use them.
 */
#include "game/UI/StoreItemsUI/BaseStoreItemUI.h"

#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "game/Managers/AudioManager.h"
#include "game/Utils/ShortScale.h"

namespace vc {

BaseStoreItemUI::BaseStoreItemUI(engine::UIElement& root, const engine::Localization* localization)
    : _root(&root), _localization(localization) {
    if (engine::UIElement* buy = root.Find("Buy")) {
        if (auto* button = buy->Get<engine::Button>()) {
            // The handler captures this and passes the card on, so listeners can tell which card
            // was pressed. The card must stay at one address while subscribed.
            _subs.Add(button->onClick, [this] {
                if (AudioManager* audio = AudioManager::Instance()) {
                    audio->PlaySound(SoundEnum::ButtonClick);
                }
                ClickOfferAction.Invoke(*this);
            });
        }
    }
}

void BaseStoreItemUI::PrepareStoreItemUI(const BaseStoreUIDataSO& data) {
    SetSprite("Picture", data._sprite);
    SetText("Caption",
            _localization != nullptr ? _localization->Localize(data._label) : data._label);
    // With an empty text the element keeps its content, and a derived card may write a computed
    // amount there.
    if (!data._text.empty()) {
        SetText("Offer",
                _localization != nullptr ? _localization->Localize(data._text) : data._text);
    }
    // Hidden on each preparation, so that a card prepared again does not keep the marks of its
    // last offer.
    SetActive("Claimed", false);
    SetActive("Buy/Free", false);
    SetActive("Buy/Price", false);
    SetActive("Buy/Icon", false);
}

// Reads the label itself, so it returns what is on the card now, or an empty string if there is no
// such text.
std::string BaseStoreItemUI::OfferText() const {
    engine::UIElement* root = _root.Get();
    engine::UIElement* e = root != nullptr ? root->Find("Offer") : nullptr;
    auto* text = e != nullptr ? e->Get<engine::Text>() : nullptr;
    return text != nullptr ? text->GetText() : std::string();
}

void BaseStoreItemUI::SetText(std::string_view path, const std::string& text) const {
    engine::UIElement* root = _root.Get();
    engine::UIElement* e = root != nullptr ? root->Find(path) : nullptr;
    if (auto* t = e != nullptr ? e->Get<engine::Text>() : nullptr) {
        t->SetText(text);
    }
}

void BaseStoreItemUI::SetActive(std::string_view path, bool active) const {
    engine::UIElement* root = _root.Get();
    if (engine::UIElement* e = root != nullptr ? root->Find(path) : nullptr) {
        e->SetActive(active);
    }
}

void BaseStoreItemUI::SetSprite(std::string_view path, const std::string& sprite) const {
    engine::UIElement* root = _root.Get();
    engine::UIElement* e = root != nullptr ? root->Find(path) : nullptr;
    if (auto* image = e != nullptr ? e->Get<engine::Image>() : nullptr) {
        image->SetSprite(sprite);
    }
}

std::string BaseStoreItemUI::Short(double value) {
    return ShortScale::ParseDouble(value, ShortScale::DefaultPrecision,
                                   ShortScale::DefaultStartShortScale);
}

}  // namespace vc
