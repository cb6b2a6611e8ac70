#pragma once

#include "game/Data/EquipmentItemData.h"
#include "game/Enums/EquipmentEnum.h"
#include "game/UI/Models/BaseUpgradeItemUIModel.h"

namespace vc {

// The card of a room item. An item that opens a topic also shows that topic's icon
// ("TopicTask", "TopicTask/Icon").
class EquipmentUIModel final : public BaseUpgradeItemUIModel<EquipmentEnum, EquipmentItemData> {
public:
    using BaseUpgradeItemUIModel::BaseUpgradeItemUIModel;

    void PrepareItemUIModel(const EquipmentItemData& data, bool isOpen,
                            const std::string& name) override {
        BaseUpgradeItemUIModel::PrepareItemUIModel(data, isOpen, name);
        engine::UIElement* panel = Find("TopicTask");
        if (panel != nullptr) {
            panel->SetActive(data.IsTopicTask());
        }
        if (data.IsTopicTask()) {
            SetSprite("TopicTask/Icon", data.TopicSprite());
        }
    }
};

}  // namespace vc
