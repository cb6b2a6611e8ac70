/*
 * Turns a list of parts read from JSON into cards that the player unlocks and levels up for
 * currency. Awake fills the list if it is empty, builds the layout and wires each card's actions;
 * PrepareImageData then lays the saved levels over the list and draws the cards. A click comes
 * back with its part and a currency, is checked against the balance, booked in the data manager
 * and mirrored in the local item before the card is redrawn. Bind has to come before
 * PrepareImageData and before the first click, since both go through the data manager.
 */
#include "game/Controllers/ImageController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/TextFile.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIElement.h"
#include "game/Enums/EnumInfo.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/DataManager.h"
#include "game/Utils/RewardCalculator.h"

namespace vc {

ImageController::ImageController() {
    _panelType = UIPanelEnum::Image;
}

void ImageController::Bind(const Refs& refs) {
    _dataManager = &refs.data;
    _audioManager = refs.audio;
}

void ImageController::Awake() {
    // A list that already holds parts is kept, so content loaded beforehand wins over the default
    // path.
    if (_imagesDataSO._imageDatas.empty()) {
        LoadContent(std::string(VC_CONTENT_DIR) + "/images.json");
    }
    engine::UIElement* root = BuildLayout(_layoutFile);
    if (root == nullptr) {
        // No card models exist after this return, so Show finds its index out of range and does
        // nothing.
        return;
    }
    BindPart(*root, _closePanelButton, "Card/Close");
    if (auto* close =
            _closePanelButton.Get() ? _closePanelButton.Get()->Get<engine::Button>() : nullptr) {
        // The audio pointer is read at click time, not when the handler is added.
        _subs.Add(close->onClick, [this] {
            if (_audioManager != nullptr) {
                _audioManager->PlaySound(SoundEnum::ButtonClick);
            }
            ClosePanel();
        });
    }
    for (const ImageItemData& item : _imagesDataSO._imageDatas) {
        // The card is looked up by the enum's name, so the layout has to use the same spelling.
        engine::UIElement* card = root->Find("Card/Cards/" + EnumName(item.UpgradeItemEnum()));
        if (card == nullptr) {
            engine::Log::Warning("Image panel: no card for " + EnumName(item.UpgradeItemEnum()));
            continue;
        }
        auto model = std::make_unique<ImageUIModel>(*card);
        _subs.Add(model->UnlockItemAction, [this](ImageEnum i, CurrencyEnum c) { OnUnlock(i, c); });
        _subs.Add(model->UpgradeItemAction,
                  [this](ImageEnum i, CurrencyEnum c) { OnUpgrade(i, c); });
        // Held by pointer, a model keeps its address when the vector grows, so the subscriptions
        // above stay on the same action objects.
        _imageUIModels.push_back(std::move(model));
    }
}

void ImageController::OnDestroy() {
    // The handlers capture `this`, so they go before the base class takes the panel down.
    _subs.Clear();
    BaseUIPanel::OnDestroy();
}

bool ImageController::LoadContent(const std::string& path) {
    auto text = engine::ReadTextFile(path, "Image content");
    if (!text) {
        return false;
    }
    // With exceptions off, malformed JSON gives a discarded value, which the next check turns
    // away.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.contains("parts") || !json["parts"].is_array()) {
        engine::Log::Warning("Image content " + path + ": no part list");
        return false;
    }
    // Kept at 1 or more because OnUpgrade takes a remainder by it: a `spinLevel` of 0 becomes 1,
    // and then every upgrade earns a spin.
    _spinLevel = std::max(1, json.value("spinLevel", 5));
    for (const auto& part : json["parts"]) {
        auto image = EnumParse<ImageEnum>(part.value("image", ""));
        // Find sees the items added so far, so the first entry for a part wins and a repeat is
        // skipped.
        if (!image || *image == ImageEnum::None || Find(*image) != nullptr) {
            engine::Log::Warning("Image content " + path + ": part " + part.dump() + " skipped");
            continue;
        }
        ImageItemData item(*image, "Image_" + EnumName(*image));
        // The type of each default decides the type that is read: a `baseCost` of 150.9 comes in
        // as the whole number 150, while `income` keeps its fraction.
        item.SetContentPrices(part.value("baseCost", std::int64_t{100}),
                              part.value("unlockSoft", 0.0),
                              part.value("unlockHard", std::int64_t{0}), part.value("income", 0.0));
        _imagesDataSO._imageDatas.push_back(std::move(item));
    }
    return true;
}

// The pointer leads into the item vector, so it holds only until another part is added.
const ImageItemData* ImageController::Find(ImageEnum image) const {
    int index = IndexOf(image);
    return index < 0 ? nullptr : &_imagesDataSO._imageDatas[std::size_t(index)];
}

int ImageController::IndexOf(ImageEnum image) const {
    const auto& items = _imagesDataSO._imageDatas;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].UpgradeItemEnum() == image) {
            return int(i);
        }
    }
    return -1;
}

// Every item first goes back to level 1 and closed, so a second call leaves nothing over from the
// first. A saved entry means the part was unlocked; its upgrade price is worked out from the saved
// level and the base cost.
void ImageController::PrepareImageData() {
    const RewardCalculator* calculator = RewardCalculator::Instance();
    for (std::size_t i = 0; i < _imagesDataSO._imageDatas.size(); ++i) {
        ImageItemData& item = _imagesDataSO._imageDatas[i];
        item.SetItemLevel(1);
        item.SetOpenState(false);
        for (const ImageData& saved : _dataManager->ImageDatas()) {
            if (saved.ImageEnum == item.UpgradeItemEnum()) {
                item.SetItemLevel(saved.Level);
                item.SetOpenState(true);
                if (calculator != nullptr) {
                    item.SetItemPrice(
                        calculator->CalculateUpgrade(saved.Level, double(item.BaseCost())));
                }
            }
        }
        Show(int(i));
    }
}

// Works without a localizer: the enum name, the bare level number and "Locked" then stand in for
// the texts.
void ImageController::Show(int index) {
    if (index < 0 || index >= int(_imageUIModels.size())) {
        return;
    }
    const ImageItemData& item = _imagesDataSO._imageDatas[std::size_t(index)];
    std::string name =
        Engine().localization != nullptr
            ? Engine().localization->Localize("Image." + EnumName(item.UpgradeItemEnum()))
            : EnumName(item.UpgradeItemEnum());
    if (item.IsOpen()) {
        std::string level = Engine().localization != nullptr
                                ? Engine().localization->Localize("Image.Level", item.Level())
                                : std::to_string(item.Level());
        _imageUIModels[std::size_t(index)]->PrepareOpen(item, name, level);
    } else {
        std::string locked = Engine().localization != nullptr
                                 ? Engine().localization->Localize("Image.Locked")
                                 : std::string("Locked");
        _imageUIModels[std::size_t(index)]->PrepareClosed(item, name, locked);
    }
}

void ImageController::OnUnlock(ImageEnum image, CurrencyEnum currency) {
    int index = IndexOf(image);
    if (index < 0) {
        engine::Log::Error("NULL FindImageItem");
        return;
    }
    ImageItemData& item = _imagesDataSO._imageDatas[std::size_t(index)];
    double amount = item.GetUnlockCost(currency);
    // The open check keeps a second click from paying for the same part again.
    if (item.IsOpen() || !_dataManager->CheckCurrencyAvailability(amount, currency)) {
        return;
    }
    _dataManager->UnlockImageItem(amount, currency, image);
    item.SetOpenState(true);
    if (const RewardCalculator* calculator = RewardCalculator::Instance()) {
        // From here on the card offers an upgrade, so its price has to be ready before Show draws
        // it.
        item.SetItemPrice(calculator->CalculateUpgrade(item.Level(), double(item.BaseCost())));
    }
    Show(index);
}

void ImageController::OnUpgrade(ImageEnum image, CurrencyEnum currency) {
    int index = IndexOf(image);
    if (index < 0) {
        engine::Log::Error("NULL FindImageItem");
        return;
    }
    ImageItemData& item = _imagesDataSO._imageDatas[std::size_t(index)];
    // Read before the level goes up, so the player pays the price the card was showing.
    double amount = item.GetUpgradeCost(currency);
    if (!item.IsOpen() || !_dataManager->CheckCurrencyAvailability(amount, currency)) {
        return;
    }
    _dataManager->UpgradeImageItem(amount, currency, image);
    item.IncreaseItemLevel();
    if (const RewardCalculator* calculator = RewardCalculator::Instance()) {
        // Uses the level just reached; without a calculator the old price stays.
        item.SetItemPrice(calculator->CalculateUpgrade(item.Level(), double(item.BaseCost())));
    }
    Show(index);
    // Tested on the new level: with `_spinLevel` 5, going from 4 to 5 gives 5 % 5 = 0 and a spin,
    // and going from 5 to 6 gives none. Listeners are told last, when price and card are already
    // up to date.
    if (item.Level() % _spinLevel == 0) {
        engine::Log::Info("Spin ready!!!");
        SpinReadyAction.Invoke(image);
    }
}

}  // namespace vc
