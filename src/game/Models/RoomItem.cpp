/*
 * Builds a room item under its anchor and moves it from closed box to stage models. PrepareItem
 * sets the state at once, while UnlockItem and SetItemLevel are routines that wait for the opening
 * delay first. A current index of -1 means no stage has been shown yet, and the box then stands in
 * for outlines and collider fitting. Stage changes pass through Show, and taps reach the item
 * through its ItemModel once LinkItem has been called.
 */
#include "game/Models/RoomItem.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/scene/BoxCollider.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/Models/ItemModel.h"

namespace vc {
namespace {

std::string StageAddress(const RoomItemSettings& settings, EquipmentEnum item, int stage) {
    std::string address = settings.stagePattern;
    auto replace = [&address](const std::string& key, const std::string& value) {
        // Replaces the first occurrence only; a pattern without the key stays as it is. For stage
        // 2, "{item}_{stage}.glb" ends in "_2.glb".
        if (auto at = address.find(key); at != std::string::npos) {
            address.replace(at, key.size(), value);
        }
    };
    replace("{item}", EnumName(item));
    replace("{stage}", std::to_string(stage));
    return address;
}

// Bounds of every mesh under `object`, in `space`'s local coordinates.
bool LocalBounds(const engine::SceneObject& object, const glm::mat4& toLocal, glm::vec3& lo,
                 glm::vec3& hi) {
    bool any = false;
    std::vector<engine::MeshRenderer*> renderers;
    object.GetComponentsInChildren(renderers, true);
    for (auto* r : renderers) {
        if (!r->GetMesh()) {
            continue;
        }
        const auto& mesh = *r->GetMesh();
        // Takes mesh corners to world space and from there into the space of `toLocal`, so meshes
        // at different depths share one frame.
        glm::mat4 m = toLocal * r->Object().WorldMatrix();
        // The bits of i pick min or max per axis: i = 5 (binary 101) gives max x, min y, max z.
        // All eight corners are needed because a rotation can make any of them the outermost.
        for (int i = 0; i < 8; ++i) {
            glm::vec3 c((i & 1) ? mesh.boundsMax.x : mesh.boundsMin.x,
                        (i & 2) ? mesh.boundsMax.y : mesh.boundsMin.y,
                        (i & 4) ? mesh.boundsMax.z : mesh.boundsMin.z);
            glm::vec3 p = glm::vec3(m * glm::vec4(c, 1.0f));
            // The first corner replaces lo and hi outright, since the caller passes them in unset.
            lo = any ? glm::min(lo, p) : p;
            hi = any ? glm::max(hi, p) : p;
            any = true;
        }
    }
    return any;
}

}  // namespace

RoomItem::RoomItem(EquipmentEnum item, engine::SceneObject& anchor,
                   const RoomItemSettings& settings, engine::ModelLibrary* library)
    : _openingDelayTime(settings.openingDelayTime), _equipmentEnum(item), _anchor(&anchor) {
    anchor.SetLayer(kLayer);
    _itemTrigger = &anchor.AddComponent<ItemModel>();
    // Until a model arrives, a box the size of a small piece of furniture takes the taps.
    _collider = &anchor.AddComponent<engine::BoxCollider>(glm::vec3(0.0f, 0.5f, 0.0f),
                                                          glm::vec3(0.9f, 1.0f, 0.9f));
    // At least one stage is made even if the settings say 0, so index 0 exists and the clamp in
    // PrepareItem has a valid range.
    for (int stage = 0; stage < std::max(1, settings.stages); ++stage) {
        auto& object = anchor.CreateChild("Stage" + std::to_string(stage));
        _propModels.push_back(
            std::make_unique<PropModel>(object, StageAddress(settings, item, stage), library));
        // Models load asynchronously, so the collider is fitted again when each one arrives.
        _loads.Add(_propModels.back()->LoadedAction, [this] { FitCollider(); });
    }
    if (!settings.boxAddress.empty()) {
        _boxPropItem =
            std::make_unique<PropModel>(anchor.CreateChild("Box"), settings.boxAddress, library);
        _loads.Add(_boxPropItem->LoadedAction, [this] { FitCollider(); });
        _boxPropItem->Show(true);
    }
    auto& particle = anchor.CreateChild("OpeningParticle");
    particle.SetLocalPosition({0.0f, 0.4f, 0.0f});
    _openingParticle = &particle.AddComponent<engine::ParticleEmitter>(settings.openingParticle);
}

RoomItem::~RoomItem() = default;

engine::SceneObject* RoomItem::BoxItem() const {
    return _boxPropItem ? &_boxPropItem->Object() : nullptr;
}

PropModel* RoomItem::ShownModel() const {
    return _currentIndex >= 0 ? _propModels[static_cast<std::size_t>(_currentIndex)].get()
                              : nullptr;
}

PropModel* RoomItem::OutlineTarget() const {
    return _currentIndex >= 0 ? ShownModel() : _boxPropItem.get();
}

void RoomItem::Show(int index, bool outline) {
    // The old stage is hidden before the index moves, because ShownModel looks it up through
    // _currentIndex.
    if (PropModel* shown = ShownModel()) {
        shown->EnableOutline(false);
        shown->Show(false);
    }
    _currentIndex = index;
    PropModel& next = *_propModels[static_cast<std::size_t>(index)];
    next.Show(true);
    next.EnableOutline(outline);
    FitCollider();
}

void RoomItem::PrepareItem(int upgradeIndex) {
    // With four models, index 6 shows stage 3 and index -1 shows stage 0.
    Show(std::clamp(upgradeIndex, 0, ModelCount() - 1), false);
    if (_boxPropItem && _boxPropItem->IsShown()) {
        _boxPropItem->Show(false);
    }
    FitCollider();
}

engine::Routine RoomItem::UnlockItem() {
    co_await engine::WaitForSeconds(_openingDelayTime);
    _openingParticle->Play();
    if (_boxPropItem) {
        _boxPropItem->EnableOutline(false);
        _boxPropItem->Show(false);
    }
    Show(0, true);
}

engine::Routine RoomItem::SetItemLevel(int upgradeIndex) {
    co_await engine::WaitForSeconds(_openingDelayTime);
    // Past the last model the last one shows, as PrepareItem shows it after a reload.
    int index = std::min(upgradeIndex, ModelCount() - 1);
    // Compared after the wait, so it sees the stage shown by then. With four models and stage 3
    // showing, a request for 5 becomes 3 and ends here without particles; a negative index ends
    // here too.
    if (index < 0 || index == _currentIndex) {
        co_return;
    }
    _openingParticle->Play();
    Show(index, true);
}

void RoomItem::LinkItem() {
    // Linking again replaces the earlier links, so a tap is not handled twice.
    _links.Clear();
    _links.Add(_itemTrigger->InputAction, [this] { OnInput(); });
    _links.Add(_itemTrigger->DeselectAction, [this] { OnDeselect(); });
}

void RoomItem::UnlinkItem() {
    _links.Clear();
}

void RoomItem::OnInput() {
    _selected = true;
    // The target is chosen at the time of the tap: the shown stage, or the box while no stage has
    // been shown.
    if (PropModel* target = OutlineTarget()) {
        target->EnableOutline(true);
    }
    EquipmentSelectAction.Invoke(_equipmentEnum);
}

void RoomItem::OnDeselect() {
    _selected = false;
    DisableOutlines();
}

void RoomItem::DisableOutlines() {
    if (PropModel* target = OutlineTarget()) {
        target->EnableOutline(false);
    }
}

glm::vec3 RoomItem::TapPoint() const {
    return glm::vec3(_anchor->WorldMatrix() * glm::vec4(_collider->Center(), 1.0f));
}

void RoomItem::FitCollider() {
    PropModel* shown = _currentIndex >= 0 ? ShownModel() : _boxPropItem.get();
    // Until the shown model has loaded, the collider keeps its previous box, so the item can still
    // be tapped. A stage that loads while hidden does not change the fit either, as only the shown
    // one is measured.
    if (shown == nullptr || !shown->IsLoaded()) {
        return;
    }
    glm::vec3 lo;
    glm::vec3 hi;
    if (LocalBounds(shown->Object(), glm::inverse(_anchor->WorldMatrix()), lo, hi)) {
        // Each side is at least 0.2 in the anchor's units, so a flat model 0.02 thick still gives
        // taps something to hit.
        _collider->SetBox((lo + hi) * 0.5f, glm::max(hi - lo, glm::vec3(0.2f)));
    }
}

}  // namespace vc
