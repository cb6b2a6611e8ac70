/*
 * Shows and hides one model, asking the library for its file on the first Show. The answer may
 * come later, even after the prop is destroyed, so the callback checks a shared life flag before
 * touching the prop. Each model that arrives is released once: by the destructor if it was used,
 * or by the callback if it came too late.
 */
#include "game/Models/PropModel.h"

#include "engine/assets/ModelLibrary.h"
#include "engine/scene/Outline.h"
#include "engine/scene/SceneObject.h"

namespace vc {

PropModel::PropModel(engine::SceneObject& object, std::string address,
                     engine::ModelLibrary* library)
    : _object(&object),
      _address(std::move(address)),
      _library(library),
      _outline(&object.AddComponent<engine::Outline>()) {
    _object->SetActive(false);
}

PropModel::~PropModel() {
    *_alive = false;
    if (_loaded && _library != nullptr) {
        _library->Release(_address);
    }
}

void PropModel::EnableOutline(bool enabled) {
    _outline->SetEnabled(enabled);
}

bool PropModel::OutlineEnabled() const {
    return _outline->Enabled();
}

void PropModel::Show(bool shown) {
    _object->SetActive(shown);
    if (shown) {
        Load();
    }
}

bool PropModel::IsShown() const {
    return _object->ActiveSelf();
}

void PropModel::Load() {
    if (_requested || _library == nullptr || _address.empty()) {
        return;
    }
    // Set before the request and never reset, so showing the prop again does not load twice, and a
    // failed load is not retried.
    _requested = true;
    // The weak pointer expires with the prop. Library and address are copied because the members
    // are gone by then; the library itself must outlive the request.
    std::weak_ptr<bool> alive = _alive;
    engine::ModelLibrary* library = _library;
    std::string address = _address;
    _library->LoadAsync(_address).Then(
        [this, alive, library, address](const std::shared_ptr<const engine::Model>& model) {
            if (!model) {
                return;  // logged by the library; the prop stays empty
            }
            if (alive.expired()) {
                library->Release(address);  // the room went away meanwhile
                return;
            }
            model->Instantiate(*_object, "Model");
            _loaded = true;
            LoadedAction.Invoke();
        });
}

}  // namespace vc
