#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/ui/ElementRef.h"
#include "game/Enums/RoomEnum.h"
#include "game/Enums/TopicEnum.h"
#include "game/Models/TopicModel.h"
#include "game/UI/Panels/BaseUIPanel.h"

namespace vc::engine {
class Button;
class ScrollRect;
class UIElement;
}  // namespace vc::engine

namespace vc {

class DataManager;
class TopicBlockDataSO;

// The topics panel: one card per room, top to bottom in content order. Choosing an open topic
// stores it as the video topic and asks for a recording; a closed topic or a locked room asks
// the room tasks what is missing.
class TopicsController final : public BaseUIPanel {
public:
    // What content/topics.json gives: the cards in display order and the topic buttons' look.
    struct Content {
        std::vector<TopicBlockContent> blocks;
        TopicModel::CellSprites cellSprites;
    };

    engine::Action<RoomEnum, TopicEnum> SelectTopicAction;
    engine::Action<RoomEnum, TopicEnum> SelectClosedTopicAction;
    engine::Action<RoomEnum, TopicEnum> CheckTopicAction;
    engine::Action<RoomEnum> SelectRoomAction;

    struct Refs {
        DataManager& data;
    };
    // Once, before Awake.
    void Bind(const Refs& refs) { _dataManager = &refs.data; }

    // Builds the layout and the content when the scene set none, creates the room cards, binds
    // the close button and follows language changes.
    void Awake() override;
    void OnDestroy() override;

    // Once, when the balance configuration is ready: wires the cards and opens those of the
    // unlocked rooms (asking the room tasks about each of their topics first).
    void PrepareTopics();
    // Scrolls the current room's card to the top, then opens.
    void OpenPanel() override;
    // The same as the player choosing that open topic.
    void SelectTopic(RoomEnum room, TopicEnum topic);
    void SetRoomReadyToOpen(RoomEnum room);
    void SetTopicReadyToOpen(RoomEnum room, TopicEnum topic);
    void UnlockRoomTopic(RoomEnum room);
    void UnlockTopic(RoomEnum room, TopicEnum topic);
    // The card's colours; null for a room without a card.
    const TopicBlockDataSO* GetTopicData(RoomEnum room) const;
    void EnableScrollRect(bool enable);

    const std::vector<std::unique_ptr<TopicModel>>& TopicModels() const { return _topicModels; }
    TopicModel* GetTopicModel(RoomEnum room) const;
    engine::UIElement* ContentRect() const { return _contentRect.Get(); }
    bool IsPrepared() const { return _isPrepared; }

    // Reads content/topics.json (or `path`). Every problem is logged with the file, the entry
    // and the field; false when there was any (the entries that were sound are kept).
    static std::string DefaultContentPath();
    static bool LoadContent(const std::string& path, Content& content);
    static bool ParseContent(std::string_view json, std::string_view source, Content& content);

    // Set in the scene, or taken from the layout and content files by name.
    engine::ElementRef _contentRect;
    engine::ElementRef _closeTopicsPanel;
    engine::ElementRef _scrollRect;
    // A room card to copy for every block; removed once the cards are built.
    engine::ElementRef _roomCardPrototype;
    std::string _layoutFile = "topics.json";
    std::string _contentFile;
    Content _content;

private:
    void BuildCards();
    void OnTopicSelected(RoomEnum room, TopicEnum topic);
    void OnClosedTopicSelected(RoomEnum room, TopicEnum topic);
    void OnRoomSelected(RoomEnum room);
    void OnCloseClick();
    void OnLanguageChanged();
    engine::ScrollRect* Scroll() const;

    std::vector<std::unique_ptr<TopicModel>> _topicModels;
    std::map<RoomEnum, TopicModel*> _topicModelsDict;
    DataManager* _dataManager = nullptr;
    engine::Subscriptions _subs;
    bool _isPrepared = false;
};

}  // namespace vc
