/*
 * Turns a room's content and a ready-made UI tree into a room card: the constructor binds the
 * parts, copies one template button per topic and leaves the card closed. Topic presses travel
 * from the cell's action to this card, which adds its room and raises its own action, but only
 * once PrepareTopics has linked the two. The room button is linked from construction. Open and
 * closed looks both go through EnableRoomTopic, which also ends the ready effect.
 */
#include "game/Models/TopicModel.h"

#include "engine/format/Format.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/scene/EngineContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIElement.h"
#include "game/Managers/AudioManager.h"

namespace vc {
namespace {

// A missing element and a missing component are both logged and give null, so the card still works
// without that part and later uses test the pointer.
template <typename T>
T* FindCardPart(engine::UIElement& root, std::string_view path) {
    engine::UIElement* element = root.Find(path);
    T* part = element != nullptr ? element->Get<T>() : nullptr;
    if (part == nullptr) {
        engine::Log::Error("Room card " + root.Path() + ": missing part " + std::string(path));
    }
    return part;
}

}  // namespace

TopicModel::TopicModel(engine::EngineContext& engine, engine::UIElement& root,
                       const TopicBlockContent& content, const CellSprites& sprites)
    : _engine(&engine),
      _targetRoomEnum(content.room),
      _topicDataSOs(content.topics),
      _selfRect(&root),
      _topicBlockDataSO(content.blockData) {
    root.SetName(EnumName(_targetRoomEnum));
    _backImage = FindCardPart<engine::Image>(root, "Back");
    _headerBackImage = FindCardPart<engine::Image>(root, "Header");
    _roomNameText = FindCardPart<engine::Text>(root, "Header/RoomName");
    _roomImage = root.Find("Header/RoomIcon");
    if (engine::Image* icon = _roomImage != nullptr ? _roomImage->Get<engine::Image>() : nullptr) {
        icon->SetSprite(content.roomSprite);
    }
    _lockImage = root.Find("Header/Lock");
    _selectRoomButton = FindCardPart<engine::Button>(root, "RoomButton");
    _readyToOpenGlow.Bind(&engine, root.Find("ReadyGlow"),
                          _backImage != nullptr ? &_backImage->Element() : nullptr, kReadyShake);
    if (_selectRoomButton != nullptr) {
        _roomButtonElement = &_selectRoomButton->Element();
        _subs.Add(_selectRoomButton->onClick, [this] { OnRoomSelected(); });
    }

    engine::UIElement* cells = root.Find("Cells");
    // The first child of Cells serves as the template. It is destroyed only after the loop because
    // every cell is cloned from it, and with no topics the card ends up with no cells.
    engine::UIElement* prototype =
        cells != nullptr && cells->ChildCount() > 0 ? cells->Child(0) : nullptr;
    if (prototype == nullptr) {
        engine::Log::Error("Room card " + root.Path() + ": missing part Cells with a topic button");
    } else {
        for (const TopicDataSO& data : _topicDataSOs) {
            engine::UIElement* cellRoot = prototype->Clone(*cells);
            if (cellRoot == nullptr) {
                continue;
            }
            auto cell = std::make_unique<TopicUIModel>(engine, *cellRoot, sprites.openBack,
                                                       sprites.closeBack);
            // Prepare has to come before Key() is read below: until then the key is
            // TopicEnum::None, and every cell would compete for that one map entry.
            cell->Prepare(data);
            // The first cell of a topic wins.
            _topicUIModelDict.emplace(cell->Key(), cell.get());
            // The map keeps a raw pointer, which stays valid because moving the unique_ptr does
            // not move the cell. A repeated topic still gets its own cell in this list, but
            // lookups by topic reach only the first.
            _topicUIModels.push_back(std::move(cell));
        }
        prototype->Destroy();
    }
    if (engine.localization != nullptr) {
        _subs.Add(engine.localization->LanguageChanged, [this] { UpdateTopicNames(); });
    }
    // Comes last because it sets the colours, lock, icon and button bound above.
    EnableRoomTopic(false);
}

TopicModel::~TopicModel() = default;

void TopicModel::PrepareTopics() {
    // A second round of subscriptions would make one press raise the card's action twice.
    if (_isPrepared) {
        return;
    }
    _isPrepared = true;
    // These subscriptions are not kept in _subs: the actions belong to cells that this card owns,
    // so they end with it.
    for (const auto& cell : _topicUIModels) {
        cell->SelectTopicAction.Subscribe([this](vc::TopicEnum t) { OnTopicSelected(t); });
        cell->SelectCloseTopicAction.Subscribe(
            [this](vc::TopicEnum t) { OnClosedTopicSelected(t); });
    }
    UpdateRoomName();
}

void TopicModel::UpdateTopicNames() {
    for (const auto& cell : _topicUIModels) {
        cell->UpdateName();
    }
}

void TopicModel::UpdateRoomName() {
    if (_roomNameText != nullptr && _engine->localization != nullptr) {
        _roomNameText->SetText(_engine->localization->Localize(
            engine::Format::Composite("Rooms.{0}", EnumName(_targetRoomEnum))));
    }
}

void TopicModel::SetColors(bool open) {
    const vc::TopicBlockDataSO& c = _topicBlockDataSO;
    if (_backImage != nullptr) {
        _backImage->SetColor(open ? c.BackOpenColor() : c.BackCloseColor());
    }
    if (_headerBackImage != nullptr) {
        _headerBackImage->SetColor(open ? c.HeaderBackOpenColor() : c.HeaderBackCloseColor());
    }
}

// Opening also opens the first topic, replaying its flare if it was open already. Closing changes
// only the card's own parts and leaves the cells in their current state.
void TopicModel::EnableRoomTopic(bool enable) {
    _isOpen = enable;
    SetColors(enable);
    if (enable && !_topicUIModels.empty()) {
        _topicUIModels.front()->OpenTopic();
    }
    // The room button is active only while the card is closed, so SelectRoomAction is a request
    // made from a closed card.
    if (engine::UIElement* button = _roomButtonElement.Get()) {
        button->SetActive(!enable);
    }
    if (_lockImage != nullptr) {
        _lockImage->SetActive(!enable);
    }
    if (_roomImage != nullptr) {
        _roomImage->SetActive(enable);
    }
    // Upright again as well: a shake killed half-way would leave the card tilted.
    _readyToOpenGlow.Stop();
}

void TopicModel::SetRoomReadyToOpen() {
    // Any later EnableRoomTopic call ends the effect, even one with false, so set the card's state
    // first and announce readiness afterwards.
    _readyToOpenGlow.Start();
}

void TopicModel::SetTopicReadyToOpen(vc::TopicEnum topic) {
    if (TopicUIModel* cell = GetTopicUIModel(topic)) {
        cell->SetReadyToOpen();
    }
}

void TopicModel::UnlockTopic(vc::TopicEnum topic) {
    // Works whether the card is open or closed; a topic without a cell is ignored.
    if (TopicUIModel* cell = GetTopicUIModel(topic)) {
        cell->OpenTopic();
    }
}

TopicUIModel* TopicModel::GetTopicUIModel(vc::TopicEnum topic) const {
    auto it = _topicUIModelDict.find(topic);
    return it != _topicUIModelDict.end() ? it->second : nullptr;
}

engine::RectTransform* TopicModel::SelfRect() const {
    engine::UIElement* root = _selfRect.Get();
    return root != nullptr ? &root->Transform() : nullptr;
}

void TopicModel::OnTopicSelected(vc::TopicEnum topic) {
    SelectTopicAction.Invoke(_targetRoomEnum, topic);
}

void TopicModel::OnClosedTopicSelected(vc::TopicEnum topic) {
    SelectClosedTopicAction.Invoke(_targetRoomEnum, topic);
}

void TopicModel::OnRoomSelected() {
    // Stopping before the action is raised means that a listener which starts the effect again is
    // not undone here.
    _readyToOpenGlow.Stop();
    SelectRoomAction.Invoke(_targetRoomEnum);
}

}  // namespace vc
