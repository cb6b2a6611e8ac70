#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/ui/ElementRef.h"
#include "game/Enums/RoomEnum.h"
#include "game/Enums/TopicEnum.h"
#include "game/Models/TopicUIModel.h"
#include "game/SO/TopicBlockDataSO.h"
#include "game/SO/TopicDataSO.h"

namespace vc::engine {
struct EngineContext;
class Button;
class Image;
class RectTransform;
class Text;
class UIElement;
}  // namespace vc::engine

namespace vc {

// A room card as content describes it: the room, its icon, its colours and its topics in
// display order.
struct TopicBlockContent {
    RoomEnum room = RoomEnum::Default;
    std::string roomSprite;
    TopicBlockDataSO blockData;
    std::vector<TopicDataSO> topics;
};

// One room card of the topics panel: a coloured header with the room's name and icon and one
// button per topic. A card of a locked room shows a lock and, when pressed, asks for the room.
class TopicModel {
public:
    // Shake of a room that is ready to open (repeats until it opens or is pressed).
    static constexpr TopicReadyEffect::ShakeStrength kReadyShake{0.05f, 2, 0.5f, 2};

    engine::Action<vc::RoomEnum, vc::TopicEnum> SelectTopicAction;
    engine::Action<vc::RoomEnum, vc::TopicEnum> SelectClosedTopicAction;
    engine::Action<vc::RoomEnum> SelectRoomAction;

    // The card's look as content gives it: the sprites of open and closed topic buttons.
    struct CellSprites {
        std::string openBack;
        std::string closeBack;
    };

    // Binds the card below `root` ("Back", "Header", "Header/RoomName", "Header/RoomIcon",
    // "Header/Lock", "RoomButton", "ReadyGlow", and "Cells" holding one topic button to copy
    // per topic) and builds a topic button for each topic. The card starts closed.
    TopicModel(engine::EngineContext& engine, engine::UIElement& root,
               const TopicBlockContent& content, const CellSprites& sprites);
    ~TopicModel();
    TopicModel(const TopicModel&) = delete;
    TopicModel& operator=(const TopicModel&) = delete;

    // Wires the topic buttons to this card and shows the room's name. Once.
    void PrepareTopics();
    // Opens the card (open colours, first topic open, no lock) or closes it.
    void EnableRoomTopic(bool enable);
    void SetRoomReadyToOpen();
    void SetTopicReadyToOpen(vc::TopicEnum topic);
    void UnlockTopic(vc::TopicEnum topic);
    // Localise the names again (the topics' follow language changes by themselves).
    void UpdateRoomName();
    void UpdateTopicNames();

    vc::RoomEnum RoomEnum() const { return _targetRoomEnum; }
    const vc::TopicBlockDataSO& TopicBlockDataSO() const { return _topicBlockDataSO; }
    const std::vector<TopicDataSO>& TopicDataSOs() const { return _topicDataSOs; }
    const std::vector<std::unique_ptr<TopicUIModel>>& TopicUIModels() const {
        return _topicUIModels;
    }
    // The cell of a topic; null when the card has none.
    TopicUIModel* GetTopicUIModel(vc::TopicEnum topic) const;
    engine::Text* RoomNameText() const { return _roomNameText; }
    engine::RectTransform* SelfRect() const;
    engine::UIElement* Root() const { return _selfRect.Get(); }
    bool IsOpen() const { return _isOpen; }
    bool IsReadyToOpen() const { return _readyToOpenGlow.IsGlowing(); }
    bool IsShaking() const { return _readyToOpenGlow.IsShaking(); }

private:
    void OnTopicSelected(vc::TopicEnum topic);
    void OnClosedTopicSelected(vc::TopicEnum topic);
    void OnRoomSelected();
    void SetColors(bool open);

    engine::EngineContext* _engine;
    vc::RoomEnum _targetRoomEnum;
    std::vector<TopicDataSO> _topicDataSOs;
    std::vector<std::unique_ptr<TopicUIModel>> _topicUIModels;
    engine::ElementRef _selfRect;
    engine::Button* _selectRoomButton = nullptr;
    engine::ElementRef _roomButtonElement;
    engine::Text* _roomNameText = nullptr;
    engine::Image* _backImage = nullptr;
    engine::Image* _headerBackImage = nullptr;
    engine::UIElement* _roomImage = nullptr;
    engine::UIElement* _lockImage = nullptr;
    TopicReadyEffect _readyToOpenGlow;
    vc::TopicBlockDataSO _topicBlockDataSO;
    std::map<vc::TopicEnum, TopicUIModel*> _topicUIModelDict;
    engine::Subscriptions _subs;
    bool _isPrepared = false;
    bool _isOpen = false;
};

}  // namespace vc
