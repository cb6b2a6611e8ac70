/*
 * Drives an image part's card whose two price buttons serve both unlocking and upgrading.
 * PrepareOpen and PrepareClosed set the mode and choose the matching costs, then share Fill for
 * the writing. A click reads the mode and the stored part at that moment and raises the matching
 * action.
 */
#include "game/UI/Models/ImageUIModel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "game/Data/ImageItemData.h"
#include "game/Utils/ShortScale.h"

namespace vc {
namespace {

void SetText(engine::UIElement* card, const char* path, const std::string& text) {
    engine::UIElement* e = card != nullptr ? card->Find(path) : nullptr;
    if (auto* t = e != nullptr ? e->Get<engine::Text>() : nullptr) {
        t->SetText(text);
    }
}

// The currency icon follows the shortened amount, as in " <sprite name=Soft>" after the number.
std::string Price(double amount, const char* sprite) {
    return ShortScale::ParseDouble(amount, ShortScale::DefaultPrecision,
                                   ShortScale::DefaultStartShortScale) +
           " <sprite name=" + sprite + ">";
}

}  // namespace

ImageUIModel::ImageUIModel(engine::UIElement& card) : _card(&card) {
    // The first entry spells out std::pair because the element type is deduced from it; the second
    // is plain braces.
    for (const auto& price :
         {std::pair{"Soft", CurrencyEnum::Soft}, {"Hard", CurrencyEnum::Hard}}) {
        // Copied into a local so the handler owns its value; the list is gone after the loop.
        const CurrencyEnum currency = price.second;
        engine::UIElement* e = card.Find(price.first);
        if (auto* button = e != nullptr ? e->Get<engine::Button>() : nullptr) {
            _subs.Add(button->onClick, [this, currency] { OnPrice(currency); });
        }
    }
}

// Until a prepare call runs, a click counts as an unlock of ImageEnum::None.
void ImageUIModel::OnPrice(CurrencyEnum currency) {
    if (_isOpen) {
        UpgradeItemAction.Invoke(_image, currency);
    } else {
        UnlockItemAction.Invoke(_image, currency);
    }
}

void ImageUIModel::Fill(const ImageItemData& item, const std::string& name,
                        const std::string& level, double soft, double hard) {
    // Stored even if the card is gone, since OnPrice sends it.
    _image = item.UpgradeItemEnum();
    engine::UIElement* card = _card.Get();
    SetText(card, "Name", name);
    SetText(card, "Level", level);
    SetText(card, "Soft/Label", Price(soft, "Soft"));
    SetText(card, "Hard/Label", Price(hard, "Hard"));
}

void ImageUIModel::PrepareOpen(const ImageItemData& item, const std::string& name,
                               const std::string& level) {
    _isOpen = true;
    Fill(item, name, level, item.UpgradeSoftCost(), item.UpgradeHardCost());
}

void ImageUIModel::PrepareClosed(const ImageItemData& item, const std::string& name,
                                 const std::string& locked) {
    _isOpen = false;
    Fill(item, name, locked, item.UnlockSoftCost(), item.UnlockHardCost());
}

}  // namespace vc
