/*
 * Reads blocks of offers from JSON, checks them, and builds a block panel with cards by cloning
 * the prototypes in the layout. Awake loads the content if none was set and then builds; Prepare
 * and RefreshRunning work on the cards made there. A tap travels from the card to its block panel
 * and on to this panel's ClickOfferAction. The block panels point at offers owned by _content, so
 * _content must stay unchanged while they exist.
 */
#include "game/UI/Panels/StorePanel.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "game/Controllers/Boosters/BoostersController.h"
#include "game/Managers/AudioManager.h"
#include "game/SO/AdsStoreUIDataSO.h"
#include "game/SO/ConvertationStoreUIDataSO.h"
#include "game/SO/PurchaseBoostStoreUIDataSO.h"
#include "game/UI/StoreItemsUI/StoreAdsItemUI.h"
#include "game/UI/StoreItemsUI/StoreBoostItemUI.h"
#include "game/UI/StoreItemsUI/StoreSwapItemUI.h"
#include "game/Utils/ContentReader.h"

namespace vc {
namespace {

using Json = nlohmann::json;
constexpr std::string_view kWhat = "Store content";

// Turns one JSON offer into the data object of its kind. Null means a required value was missing
// or out of range, and the caller skips that offer.
std::unique_ptr<BaseStoreUIDataSO> ReadOffer(ContentReader& reader, const Json& offer,
                                             const std::string& where) {
    // The common fields are all read before any is tested, so one bad field does not keep the
    // reader from looking at the others.
    auto kind = reader.Enum<StoreBlockEnum>(offer, "kind", where);
    auto name = reader.Text(offer, "name", where);
    auto sprite = reader.Text(offer, "sprite", where);
    auto label = reader.Text(offer, "label", where);
    // The only common field that may be absent: it is left out of the test below and falls back to
    // an empty string.
    auto text = reader.Text(offer, "text", where, false);
    if (!kind || !name || !sprite || !label) {
        return nullptr;
    }
    std::unique_ptr<BaseStoreUIDataSO> data;
    switch (*kind) {
        case StoreBlockEnum::Ads: {
            // Each kind passes its own list, the five common names plus those read in its case.
            // Keep the list and the reads in step when adding a field.
            reader.CheckFields(
                offer, {"kind", "name", "sprite", "label", "text", "offer", "offerType"}, where);
            auto amount = reader.Int(offer, "offer", where);
            auto currency = reader.Enum<CurrencyEnum>(offer, "offerType", where);
            if (!amount || !currency)
                return nullptr;
            if (*amount <= 0) {
                reader.Error(where, "offer", "expected an amount above 0");
                return nullptr;
            }
            data = std::make_unique<AdsStoreUIDataSO>(*amount, *currency);
            break;
        }
        case StoreBlockEnum::Convertation: {
            reader.CheckFields(offer,
                               {"kind", "name", "sprite", "label", "text", "hours", "price",
                                "priceType", "offerType"},
                               where);
            auto hours = reader.Int(offer, "hours", where);
            auto price = reader.Int(offer, "price", where);
            auto priceType = reader.Enum<CurrencyEnum>(offer, "priceType", where);
            auto currency = reader.Enum<CurrencyEnum>(offer, "offerType", where);
            if (!hours || !price || !priceType || !currency)
                return nullptr;
            // One message covers two fields, so the error names neither: 2 hours for a price of 0
            // is rejected just like 0 hours for a price of 5.
            if (*hours <= 0 || *price <= 0) {
                reader.Error(where, "", "expected hours and a price above 0");
                return nullptr;
            }
            data =
                std::make_unique<ConvertationStoreUIDataSO>(*currency, *hours, *price, *priceType);
            break;
        }
        case StoreBlockEnum::TemporaryBoosts: {
            reader.CheckFields(
                offer, {"kind", "name", "sprite", "label", "text", "price", "booster", "back"},
                where);
            // Read as a number that may have a fraction, unlike the whole price of a conversion
            // offer, and stored as a float.
            auto price = reader.Number(offer, "price", where);
            auto booster = reader.Enum<BoostersEnum>(offer, "booster", where);
            auto back = reader.Text(offer, "back", where);
            if (!price || !booster || !back)
                return nullptr;
            if (*price <= 0.0) {
                reader.Error(where, "price", "expected a price above 0");
                return nullptr;
            }
            data = std::make_unique<PurchaseBoostStoreUIDataSO>(static_cast<float>(*price),
                                                                *booster, *back);
            break;
        }
    }
    // The cases above pass only what is special to their kind; the shared fields are filled in
    // once here.
    data->_name = *name;
    data->_sprite = *sprite;
    data->_label = *label;
    data->_text = text.value_or("");
    return data;
}

}  // namespace

std::string StorePanel::DefaultContentPath() {
    return std::string(VC_CONTENT_DIR) + "/store.json";
}

bool StorePanel::LoadContent(const std::string& path, Content& out) {
    return ContentReader::Load(path, kWhat, out, &StorePanel::ParseContent);
}

// Returns true only if no error was counted, yet `out` can hold usable blocks after false, because
// a bad block or offer is skipped and reading goes on. A document that does not open, or has no
// list of blocks, leaves `out` empty.
bool StorePanel::ParseContent(std::string_view json, std::string_view source, Content& out) {
    out = {};
    ContentReader reader(kWhat, source);
    Json doc;
    if (!reader.Open(json, doc, {"blocks"})) {
        return false;
    }
    const Json* blocks = reader.List(doc, "blocks", "expected a non-empty list of blocks");
    if (blocks == nullptr) {
        return false;
    }
    // Shared by all blocks, since FindOffer searches the whole store by name and could not tell
    // two equal names apart.
    std::set<std::string> names;
    for (std::size_t b = 0; b < blocks->size(); ++b) {
        const Json& block = (*blocks)[b];
        const std::string entry = "blocks[" + std::to_string(b) + "]";
        if (!block.is_object()) {
            reader.Error(entry, "", "expected an object");
            continue;
        }
        reader.CheckFields(block, {"title", "offers"}, entry);
        Block parsed;
        parsed.title = reader.Text(block, "title", entry).value_or("");
        auto offers = block.find("offers");
        if (offers == block.end() || !offers->is_array() || offers->empty()) {
            reader.Error(entry, "offers", "expected a non-empty list of offers");
            continue;
        }
        for (std::size_t i = 0; i < offers->size(); ++i) {
            const std::string where = entry + ": offers[" + std::to_string(i) + "]";
            if (!(*offers)[i].is_object()) {
                reader.Error(where, "", "expected an object");
                continue;
            }
            auto offer = ReadOffer(reader, (*offers)[i], where);
            if (offer == nullptr) {
                continue;
            }
            // The first offer with a name stays and a later one is reported and dropped. The name
            // is taken only after ReadOffer succeeded, so a rejected offer does not reserve it.
            if (!names.insert(offer->_name).second) {
                reader.Error(where, "name", "\"" + offer->_name + "\" is used twice");
                continue;
            }
            parsed.offers.push_back(std::move(offer));
        }
        // A block whose offers were all rejected is left out, so parsed content gives no title
        // without cards.
        if (!parsed.offers.empty()) {
            out.blocks.push_back(std::move(parsed));
        }
    }
    return reader.Errors() == 0;
}

// Only addresses are kept, so both objects must outlive their use here. Call it before Awake,
// because BuildBlocks hands the idle manager to the conversion cards as it creates them.
void StorePanel::Bind(const Refs& refs) {
    _idleManager = &refs.idle;
    _boostersController = refs.boosters;
}

void StorePanel::Awake() {
    // Content set beforehand is kept and no file is read. An empty _contentFile means the default
    // path.
    if (_content.blocks.empty()) {
        LoadContent(_contentFile.empty() ? DefaultContentPath() : _contentFile, _content);
    }
    if (engine::UIElement* root = BuildLayout(_layoutFile)) {
        BindPart(*root, _contentRect, "Sheet/Scroll/Content");
        BindPart(*root, _blockPrototype, "Sheet/Scroll/Content/Block");
        BindPart(*root, _closeStoreButton, "Sheet/Close");
    }
    if (auto* close = _closeStoreButton.Get<engine::Button>()) {
        _subs.Add(close->onClick, [this] {
            if (AudioManager* audio = AudioManager::Instance()) {
                audio->PlaySound(SoundEnum::ButtonClick);
            }
            ClosePanel();
        });
    }
    // Needs the references bound above: without the content element or the block prototype it
    // builds nothing.
    BuildBlocks();
    if (engine::UIElement* content = _contentRect.Get()) {
        content->Transform().SetAnchoredPosition({0.0f, 0.0f});
    }
}

void StorePanel::OnDestroy() {
    // These subscriptions are attached to actions inside the block panels, so they go before the
    // panels do.
    _subs.Clear();
    _storeBlockPanels.clear();
    BaseUIPanel::OnDestroy();
}

void StorePanel::BuildBlocks() {
    engine::UIElement* prototype = _blockPrototype.Get();
    engine::UIElement* content = _contentRect.Get();
    if (prototype == nullptr || content == nullptr) {
        return;
    }
    // Taken from the original prototype, not from a clone, so it survives the removal of the
    // sample card in each cloned block.
    engine::UIElement* cardPrototype = prototype->Find("Offers/Offer");
    const engine::Localization* localization = Engine().localization;
    for (const Block& block : _content.blocks) {
        engine::UIElement* element = prototype->Clone(*content);
        engine::UIElement* offers = element != nullptr ? element->Find("Offers") : nullptr;
        if (offers == nullptr || cardPrototype == nullptr) {
            continue;
        }
        // The element is named after the last part of the title key: "Store.Boosts" gives
        // "Boosts". Without a dot rfind returns npos, npos + 1 wraps to 0, and the whole title is
        // used.
        element->SetName(block.title.empty() ? "Block"
                                             : block.title.substr(block.title.rfind('.') + 1));
        if (engine::UIElement* title = element->Find("Title")) {
            if (auto* text = title->Get<engine::Text>()) {
                text->SetText(localization != nullptr ? localization->Localize(block.title)
                                                      : block.title);
            }
        }
        // The cloned block brings a copy of the sample card along; it goes before the real cards
        // are added.
        offers->Find("Offer")->Destroy();
        auto panel = std::make_unique<StoreBlockPanel>();
        for (const auto& offer : block.offers) {
            engine::UIElement* card = cardPrototype->Clone(*offers);
            card->SetName(offer->_name);
            std::unique_ptr<BaseStoreItemUI> view;
            // The card class follows the offer's type. RefreshRunning depends on this pairing for
            // its cast.
            switch (offer->StoreType()) {
                case StoreBlockEnum::Ads:
                    view = std::make_unique<StoreAdsItemUI>(*card, localization);
                    break;
                case StoreBlockEnum::Convertation:
                    view = std::make_unique<StoreSwapItemUI>(*card, localization, _idleManager);
                    break;
                case StoreBlockEnum::TemporaryBoosts:
                    view = std::make_unique<StoreBoostItemUI>(*card, localization);
                    break;
            }
            panel->Add(*offer, std::move(view));
        }
        _subs.Add(panel->ClickOfferAction,
                  [this](const BaseStoreUIDataSO& data) { ClickOfferAction.Invoke(data); });
        _storeBlockPanels.push_back(std::move(panel));
    }
    // Must come last: the card prototype is a child of this element and is cloned until the loop
    // ends.
    prototype->Destroy();
}

// Works once, as the flag is not reset. Call it after Awake: an earlier call would set the flag
// while there are no cards, and later calls would then do nothing.
void StorePanel::Prepare() {
    if (_isPrepared) {
        return;
    }
    _isPrepared = true;
    for (auto& block : _storeBlockPanels) {
        block->Prepare();
    }
}

void StorePanel::OpenPanel() {
    // Runs before the panel is shown, so the marks are up to date when it appears.
    RefreshRunning();
    BaseUIPanel::OpenPanel();
}

// Passes on false as well as true, so a card also learns that its booster has ended. Without a
// boosters controller the cards are left as they are.
void StorePanel::RefreshRunning() {
    if (_boostersController == nullptr) {
        return;
    }
    for (auto& block : _storeBlockPanels) {
        for (const auto& pair : block->StoreDatas()) {
            const auto* boost = dynamic_cast<const PurchaseBoostStoreUIDataSO*>(pair.StoreDataSo);
            if (boost != nullptr) {
                // The cast is unchecked and relies on BuildBlocks giving booster offers a
                // StoreBoostItemUI.
                static_cast<StoreBoostItemUI&>(*pair.StoreItemUI)
                    .ShowRunning(_boostersController->IsRunning(boost->BoosterType()));
            }
        }
    }
}

// The returned offer still belongs to _content and is valid only as long as it stays there.
const BaseStoreUIDataSO* StorePanel::FindOffer(std::string_view name) const {
    for (const Block& block : _content.blocks) {
        for (const auto& offer : block.offers) {
            if (offer->_name == name) {
                return offer.get();
            }
        }
    }
    return nullptr;
}

}  // namespace vc
