/*
 * Reads a list of markers that pairs places with host buttons, gives each host a hidden badge and
 * then switches badges by place. The vector owns the items, while the map holds plain pointers
 * into them for lookup, so the two must change together. BuildItems fills both through AddItem
 * during Awake; before that, the enable and query calls find nothing.
 */
#include "game/Controllers/AttentionItemsController.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/Enums/EnumInfo.h"
#include "game/UI/Custom/AttentionUIItem.h"

namespace vc {
namespace {
// A host that already carries its own badge keeps it.
constexpr std::string_view kOwnBadge = "Attention";
}  // namespace

// Both are defaulted here because the header only forward-declares AttentionUIItem, and deleting
// the owned items needs the complete type.
AttentionItemsController::AttentionItemsController() = default;
AttentionItemsController::~AttentionItemsController() = default;

void AttentionItemsController::Awake() {
    BuildItems();
}

void AttentionItemsController::BuildItems() {
    if (!HasEngine() || Engine().ui == nullptr) {
        return;
    }
    engine::UILayoutLoader loader;
    std::string text;
    if (!loader.ReadText(_layoutFile, text)) {
        return;
    }
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    const std::string file = loader.Resolve(_layoutFile);
    if (!doc.is_object() || !doc.contains("markers") || !doc["markers"].is_array()) {
        engine::Log::Error("Attention markers " + file + ": markers: expected a list");
        return;
    }
    engine::UIElement& root = Engine().ui->Root();
    for (const auto& entry : doc["markers"]) {
        // An entry that is not an object yields empty names, so that it can be reported below
        // instead of throwing.
        const std::string placeName = entry.is_object() ? entry.value("place", "") : "";
        const std::string hostPath = entry.is_object() ? entry.value("host", "") : "";
        auto place = EnumParse<AttentionPlaceEnum>(placeName);
        engine::UIElement* host = root.Find(hostPath);
        if (!place || host == nullptr) {
            engine::Log::Error("Attention markers " + file + ": no place \"" + placeName +
                               "\" or no button \"" + hostPath + "\"");
            continue;
        }
        engine::UIElement* badge = host->FindChild(kOwnBadge);
        if (badge == nullptr) {
            // The marker file is also a layout: the same text is built again under each host
            // without a badge, and its first root becomes that badge.
            badge = loader.LoadString(text, *host, file).Root();
        }
        if (badge == nullptr) {
            continue;
        }
        // The fixed name lets FindChild recognise the badge if this host comes up again.
        badge->SetName(std::string(kOwnBadge));
        badge->SetActive(false);
        AddItem(std::make_unique<AttentionUIItem>(*place, badge, Engine().tweens));
    }
}

void AttentionItemsController::AddItem(std::unique_ptr<AttentionUIItem> item) {
    const AttentionPlaceEnum place = item->AttentionPlaceEnum();
    // The first item for a place stays; the later one is destroyed on return.
    if (_attentionItemsDict.contains(place)) {
        engine::Log::Error("Attention markers: Duplicate Item " + EnumName(place));
        return;
    }
    // The pointer is taken before the move empties item. The object itself stays where it is on
    // the heap, so the pointer also survives growth of the vector.
    _attentionItemsDict[place] = item.get();
    _attentionUIItems.push_back(std::move(item));
}

// A place without a marker is ignored, so callers need not know which places the file lists.
void AttentionItemsController::EnableAttentionItem(AttentionPlaceEnum place, bool isEnable) {
    auto it = _attentionItemsDict.find(place);
    if (it != _attentionItemsDict.end()) {
        it->second->EnableAttentionMark(isEnable);
    }
}

bool AttentionItemsController::IsAttentionItemEnabled(AttentionPlaceEnum place) const {
    auto it = _attentionItemsDict.find(place);
    return it != _attentionItemsDict.end() && it->second->IsShown();
}

}  // namespace vc
