/*
 * Loads the topics content, builds a card from each room block and passes the cards' choices on to
 * the rest of the game. ParseContent hands the blocks to ReadBlock, whose readers log problems
 * through one shared ContentErrors and keep what is sound. Awake loads and builds; PrepareTopics
 * then subscribes to the cards, and from there a choice runs from card to handler to this panel's
 * own action. _topicModels owns the cards in display order, and _topicModelsDict finds the same
 * cards by room.
 */
#include "game/Controllers/TopicsController.h"
#include "engine/assets/TextFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIElement.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/DataManager.h"

namespace vc {
namespace {

using Json = nlohmann::json;

// Reports content problems as "<file>: <entry>: <field>: <what>".
class ContentErrors {
public:
    explicit ContentErrors(std::string_view source) : _source(source) {}

    // Empty parts are left out: entry "cell" with field "openBackSprite" logs "Topics content
    // <source>: cell: openBackSprite: <what>", while a broken document has just the source and the
    // problem. The count decides the result of ParseContent, so a problem that should fail the
    // load has to go through here.
    void Add(const std::string& entry, std::string_view field, std::string_view what) {
        std::string message = "Topics content " + _source + ": ";
        if (!entry.empty()) {
            message += entry + ": ";
        }
        if (!field.empty()) {
            message += std::string(field) + ": ";
        }
        engine::Log::Error(message + std::string(what));
        ++_count;
    }
    int Count() const { return _count; }

private:
    std::string _source;
    int _count = 0;
};

// A missing field, a value of another type and an empty text are all the same error. On failure
// `out` keeps its value, so a caller that ignores the result is left with the default it started
// from.
bool ReadString(const Json& object, std::string_view field, const std::string& entry,
                ContentErrors& errors, std::string& out) {
    auto it = object.find(field);
    if (it == object.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
        errors.Add(entry, field, "expected a non-empty text");
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// Catches misspelt names, which would otherwise pass unnoticed when the field is optional or show
// up just as a missing one. An unknown field counts as an error, but the rest of the object is
// still read.
void CheckFields(const Json& object, std::initializer_list<std::string_view> known,
                 const std::string& entry, ContentErrors& errors) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            errors.Add(entry, key, "unknown field");
        }
    }
}

bool ReadColor(const Json& colors, std::string_view field, const std::string& entry,
               ContentErrors& errors, engine::Color& out) {
    std::string text;
    if (!ReadString(colors, field, entry, errors, text)) {
        return false;
    }
    auto color = engine::Color::TryFromHex(text);
    // front() needs a non-empty text, which ReadString has ensured. The '#' is checked here so
    // that the content keeps to one notation.
    if (!color || text.front() != '#') {
        errors.Add(entry, field,
                   "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", not \"" + text + "\"");
        return false;
    }
    out = *color;
    return true;
}

bool ReadBlockColors(const Json& block, const std::string& entry, ContentErrors& errors,
                     TopicBlockDataSO& out) {
    auto it = block.find("colors");
    if (it == block.end() || !it->is_object()) {
        errors.Add(entry, "colors", "expected an object of four colours");
        return false;
    }
    const std::string where = entry + ": colors";
    CheckFields(*it, {"backOpen", "backClose", "headerBackOpen", "headerBackClose"}, where, errors);
    engine::Color c[4];
    bool ok = ReadColor(*it, "backOpen", where, errors, c[0]);
    // The read stands left of `&& ok` so that it runs even after an earlier failure; the other way
    // round, the first bad colour would hide the errors of those after it.
    ok = ReadColor(*it, "backClose", where, errors, c[1]) && ok;
    ok = ReadColor(*it, "headerBackOpen", where, errors, c[2]) && ok;
    ok = ReadColor(*it, "headerBackClose", where, errors, c[3]) && ok;
    // The four colours are taken together or not at all: one bad colour leaves the block with its
    // default colours.
    if (ok) {
        out = TopicBlockDataSO(c[0], c[1], c[2], c[3]);
    }
    return ok;
}

// Appends the sound topics to `out` in content order and skips the others. `seen` is shared by all
// blocks of the document, so a topic can belong to one room only.
void ReadTopics(const Json& block, const std::string& entry, ContentErrors& errors,
                std::set<TopicEnum>& seen, std::vector<TopicDataSO>& out) {
    auto list = block.find("topics");
    if (list == block.end() || !list->is_array() || list->empty()) {
        errors.Add(entry, "topics", "expected a non-empty list of topics");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& item = (*list)[i];
        const std::string where = entry + ": topics[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            errors.Add(where, "", "expected an object with topic and sprite");
            continue;
        }
        CheckFields(item, {"topic", "sprite"}, where, errors);
        std::string name;
        std::string sprite;
        // Both fields are read before either result is tested, so an item lacking both gets two
        // errors in one run.
        const bool named = ReadString(item, "topic", where, errors, name);
        const bool drawn = ReadString(item, "sprite", where, errors, sprite);
        if (!named) {
            continue;
        }
        auto topic = EnumParse<TopicEnum>(name);
        // The text must equal the enum's own name, whatever other spellings the parse may accept;
        // None is a valid enum value but not a topic to list.
        if (!topic || *topic == TopicEnum::None || name != EnumName(*topic)) {
            errors.Add(where, "topic", "unknown topic \"" + name + "\"");
            continue;
        }
        // The topic is marked as seen before its sprite is considered. If its first entry has no
        // sprite, that entry is dropped, and a later one for the same topic is still reported as a
        // duplicate.
        if (!seen.insert(*topic).second) {
            errors.Add(where, "topic", "topic " + name + " is listed twice");
            continue;
        }
        if (drawn) {
            out.emplace_back(*topic, sprite);
        }
    }
}

// Reads one room block. Without a valid room that is new to the document it stops at once; past
// that point it goes on through errors, so that one run reports as many as possible.
void ReadBlock(const Json& block, std::size_t index, ContentErrors& errors,
               std::set<RoomEnum>& rooms, std::set<TopicEnum>& topics,
               std::vector<TopicBlockContent>& out) {
    std::string entry = "blocks[" + std::to_string(index) + "]";
    if (!block.is_object()) {
        errors.Add(entry, "", "expected an object");
        return;
    }
    std::string roomName;
    if (!ReadString(block, "room", entry, errors, roomName)) {
        return;
    }
    auto room = EnumParse<RoomEnum>(roomName);
    if (!room || *room == RoomEnum::Default || roomName != EnumName(*room)) {
        errors.Add(entry, "room", "unknown room \"" + roomName + "\"");
        return;
    }
    // From here on messages name the room as well, as in "blocks[2] (<room>): colors: ...", which
    // is easier to find than the index alone.
    entry += " (" + roomName + ")";
    // The first block of a room claims it, even if that block is later dropped for having no
    // usable topic.
    if (!rooms.insert(*room).second) {
        errors.Add(entry, "room", "the room has a block already");
        return;
    }
    CheckFields(block, {"room", "roomSprite", "colors", "topics"}, entry, errors);
    TopicBlockContent content;
    content.room = *room;
    ReadString(block, "roomSprite", entry, errors, content.roomSprite);
    ReadBlockColors(block, entry, errors, content.blockData);
    ReadTopics(block, entry, errors, topics, content.topics);
    // Only a block without a single sound topic is dropped. One with a bad colour or no room
    // sprite is kept with defaults in those places, though ParseContent still returns false.
    if (!content.topics.empty()) {
        out.push_back(std::move(content));
    }
}

}  // namespace

// ---- Content -------------------------------------------------------------------------------

std::string TopicsController::DefaultContentPath() {
    return std::string(VC_CONTENT_DIR) + "/topics.json";
}

// When the file cannot be read, `content` stays as it was; once there is text, ParseContent
// replaces it. The path doubles as the source name in the messages.
bool TopicsController::LoadContent(const std::string& path, Content& content) {
    auto text = engine::ReadTextFile(path, "Topics content");
    return text && ParseContent(*text, path, content);
}

bool TopicsController::ParseContent(std::string_view json, std::string_view source,
                                    Content& content) {
    ContentErrors errors(source);
    // Cleared before parsing, so entries of an earlier load cannot mix with the new ones; a failed
    // parse loses them too.
    content = {};
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // tested below.
    const Json doc = Json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        errors.Add("", "", "not a JSON object");
        return false;
    }
    CheckFields(doc, {"cell", "blocks"}, "", errors);
    auto cell = doc.find("cell");
    if (cell == doc.end() || !cell->is_object()) {
        // A missing cell section is logged but does not stop the blocks from being read.
        errors.Add("cell", "", "expected an object with openBackSprite and closeBackSprite");
    } else {
        CheckFields(*cell, {"openBackSprite", "closeBackSprite"}, "cell", errors);
        ReadString(*cell, "openBackSprite", "cell", errors, content.cellSprites.openBack);
        ReadString(*cell, "closeBackSprite", "cell", errors, content.cellSprites.closeBack);
    }
    auto blocks = doc.find("blocks");
    if (blocks == doc.end() || !blocks->is_array() || blocks->empty()) {
        errors.Add("blocks", "", "expected a non-empty list of room blocks");
        return false;
    }
    // These live outside the loop because rooms and topics must be unique across the whole
    // document, not just within a block.
    std::set<RoomEnum> rooms;
    std::set<TopicEnum> topics;
    for (std::size_t i = 0; i < blocks->size(); ++i) {
        ReadBlock((*blocks)[i], i, errors, rooms, topics, content.blocks);
    }
    return errors.Count() == 0;
}

// ---- Lifecycle -----------------------------------------------------------------------------

void TopicsController::Awake() {
    // A content rect set by the scene means that the scene brings its own elements, so no layout
    // is built and none of the four references is replaced.
    if (!_contentRect && !_layoutFile.empty()) {
        if (engine::UIElement* root = BuildLayout(_layoutFile)) {
            _scrollRect = root->Find("Sheet/Scroll");
            _contentRect = root->Find("Sheet/Scroll/Content");
            _closeTopicsPanel = root->Find("Sheet/Close");
            _roomCardPrototype = root->Find("Sheet/Scroll/Content/RoomCard");
        }
    }
    // Blocks set beforehand take precedence over the file. The result of LoadContent is ignored on
    // purpose: its errors are logged already, and the sound blocks still get their cards.
    if (_content.blocks.empty()) {
        LoadContent(_contentFile.empty() ? DefaultContentPath() : _contentFile, _content);
    }
    BuildCards();

    engine::UIElement* close = _closeTopicsPanel.Get();
    if (engine::Button* button = close != nullptr ? close->Get<engine::Button>() : nullptr) {
        _subs.Add(button->onClick, [this] { OnCloseClick(); });
    } else {
        // Without a close button the panel goes on working; choosing an open topic still closes
        // it.
        engine::Log::Error("TopicsController: no close button");
    }
    if (Engine().localization != nullptr) {
        _subs.Add(Engine().localization->LanguageChanged, [this] { OnLanguageChanged(); });
    }
}

// The map holds plain pointers into _topicModels, so it is emptied before the cards are freed.
void TopicsController::OnDestroy() {
    _subs.Clear();
    _topicModelsDict.clear();
    _topicModels.clear();
    BaseUIPanel::OnDestroy();
}

// Copies the prototype once per block, under the content element and in block order. OpenPanel
// relies on that order when it turns a card's index into a scroll offset.
void TopicsController::BuildCards() {
    engine::UIElement* prototype = _roomCardPrototype.Get();
    engine::UIElement* content = _contentRect.Get();
    if (prototype == nullptr || content == nullptr) {
        engine::Log::Error("TopicsController: no room card to build the topics from");
        return;
    }
    for (const TopicBlockContent& block : _content.blocks) {
        engine::UIElement* card = prototype->Clone(*content);
        if (card == nullptr) {
            continue;
        }
        auto model = std::make_unique<TopicModel>(Engine(), *card, block, _content.cellSprites);
        // The plain pointer has to be taken before the move below, which leaves `model` empty.
        _topicModelsDict.emplace(block.room, model.get());
        _topicModels.push_back(std::move(model));
    }
    // In the built layout the prototype sits inside the content element itself, so left there it
    // would show as an extra card without a room.
    prototype->Destroy();
}

// ---- Operations ----------------------------------------------------------------------------

void TopicsController::PrepareTopics() {
    // A second run would subscribe to the cards again, and one tap would then be handled twice.
    if (_isPrepared) {
        return;
    }
    _isPrepared = true;
    for (const auto& model : _topicModels) {
        TopicModel* block = model.get();
        block->PrepareTopics();
        block->SelectTopicAction.Subscribe(
            [this](RoomEnum r, TopicEnum t) { OnTopicSelected(r, t); });
        block->SelectClosedTopicAction.Subscribe(
            [this](RoomEnum r, TopicEnum t) { OnClosedTopicSelected(r, t); });
        block->SelectRoomAction.Subscribe([this](RoomEnum r) { OnRoomSelected(r); });

        // A room counts as unlocked when the DataManager has data for it. Its topics are announced
        // through CheckTopicAction in this one pass, so a listener has to subscribe before
        // PrepareTopics is called.
        const bool unlocked = _dataManager->RoomDatas().contains(block->RoomEnum());
        if (unlocked) {
            for (const TopicDataSO& topic : block->TopicDataSOs()) {
                CheckTopicAction.Invoke(block->RoomEnum(), topic.TopicEnum());
            }
        }
        block->EnableRoomTopic(unlocked);
    }
}

// If the room has no card or the elements are missing, the panel still opens, with the scroll
// position left alone.
void TopicsController::OpenPanel() {
    TopicModel* block = GetTopicModel(_dataManager->CurrentRoom());
    engine::UIElement* content = _contentRect.Get();
    if (block != nullptr && content != nullptr && block->SelfRect() != nullptr) {
        std::size_t index = 0;
        while (index < _topicModels.size() && _topicModels[index].get() != block) {
            ++index;
        }
        const float height = block->SelfRect()->Size().y;
        // A glide left over from the last scroll could carry the content away from the position
        // set next.
        if (engine::ScrollRect* scroll = Scroll()) {
            scroll->StopMovement();
        }
        // The cards above are taken to be as tall as this one, with no gaps: the fourth card,
        // index 3, at a height of 200 gives an offset of 600.
        content->Transform().SetAnchoredPosition({0.0f, height * static_cast<float>(index)});
    }
    BaseUIPanel::OpenPanel();
}

void TopicsController::SelectTopic(RoomEnum room, TopicEnum topic) {
    OnTopicSelected(room, topic);
}

void TopicsController::SetRoomReadyToOpen(RoomEnum room) {
    if (TopicModel* block = GetTopicModel(room)) {
        block->SetRoomReadyToOpen();
    }
}

void TopicsController::SetTopicReadyToOpen(RoomEnum room, TopicEnum topic) {
    if (TopicModel* block = GetTopicModel(room)) {
        block->SetTopicReadyToOpen(topic);
    }
}

void TopicsController::UnlockRoomTopic(RoomEnum room) {
    if (TopicModel* block = GetTopicModel(room)) {
        block->EnableRoomTopic(true);
    }
}

void TopicsController::UnlockTopic(RoomEnum room, TopicEnum topic) {
    if (TopicModel* block = GetTopicModel(room)) {
        block->UnlockTopic(topic);
    }
}

const TopicBlockDataSO* TopicsController::GetTopicData(RoomEnum room) const {
    TopicModel* block = GetTopicModel(room);
    return block != nullptr ? &block->TopicBlockDataSO() : nullptr;
}

void TopicsController::EnableScrollRect(bool enable) {
    if (engine::ScrollRect* scroll = Scroll()) {
        scroll->SetEnabled(enable);
    }
}

// Null for a room without a card; the forwarding methods above then do nothing, so callers need
// not check first.
TopicModel* TopicsController::GetTopicModel(RoomEnum room) const {
    auto it = _topicModelsDict.find(room);
    return it != _topicModelsDict.end() ? it->second : nullptr;
}

// Null when the element or its ScrollRect is missing; both callers then skip the scrolling part.
engine::ScrollRect* TopicsController::Scroll() const {
    engine::UIElement* e = _scrollRect.Get();
    return e != nullptr ? e->Get<engine::ScrollRect>() : nullptr;
}

// ---- Handlers ------------------------------------------------------------------------------

void TopicsController::OnTopicSelected(RoomEnum room, TopicEnum topic) {
    ClosePanel();
    // Saved before the action fires, so its listeners already find the new topic in the
    // DataManager.
    _dataManager->SaveVideoTopic(topic);
    SelectTopicAction.Invoke(room, topic);
}

// Unlike an open topic, a closed one neither closes the panel here nor changes the saved topic.
void TopicsController::OnClosedTopicSelected(RoomEnum room, TopicEnum topic) {
    SelectClosedTopicAction.Invoke(room, topic);
}

void TopicsController::OnRoomSelected(RoomEnum room) {
    SelectRoomAction.Invoke(room);
}

void TopicsController::OnCloseClick() {
    ClosePanel();
}

void TopicsController::OnLanguageChanged() {
    // Language changes are followed from Awake on, but the cards' names are refreshed only once
    // PrepareTopics has run.
    if (!_isPrepared) {
        return;
    }
    for (const auto& model : _topicModels) {
        model->UpdateRoomName();
    }
}

}  // namespace vc
