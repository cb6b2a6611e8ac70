#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/Enums/AttentionPlaceEnum.h"

namespace vc {

class AttentionUIItem;

// The pulsing badges on the buttons that have news: one per place, put on its button when the
// scene is created (content/ui/attention.json names the buttons).
class AttentionItemsController final : public engine::Component {
public:
    AttentionItemsController();
    ~AttentionItemsController() override;

    struct Refs {};
    void Bind(const Refs&) {}
    // The buttons must exist by now: the scene creates this after the screens.
    void Awake() override;

    void EnableAttentionItem(AttentionPlaceEnum place, bool isEnable);
    bool IsAttentionItemEnabled(AttentionPlaceEnum place) const;

    std::string _layoutFile = "attention.json";

private:
    void BuildItems();
    void AddItem(std::unique_ptr<AttentionUIItem> item);

    std::vector<std::unique_ptr<AttentionUIItem>> _attentionUIItems;
    std::map<AttentionPlaceEnum, AttentionUIItem*> _attentionItemsDict;
};

}  // namespace vc
