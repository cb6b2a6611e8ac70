/*
 * Takes pictures of the host with two dedicated cameras and keeps them as PNG files. Awake sets up
 * one record per picture and hangs its camera on the host; TakeSnapshot renders through that
 * camera into the record, saves the file and raises the version. Readers go back to the file,
 * either loading its pixels into the same record or building a sprite name from its path and write
 * time. Bind must come before Awake, which needs the characters controller.
 */
#include "game/Utils/SnapshotUtils/SnapshotService.h"

#include <filesystem>
#include <glm/gtc/quaternion.hpp>

#include "engine/log/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SnapshotRenderer.h"
#include "engine/scene/World.h"
#include "game/Controllers/CharactersController.h"

namespace vc {

void SnapshotService::Awake() {
    _screenshotSaver = ScreenshotSaver(Engine().dataDir);
    // Both records are added before any camera is made, because AddCamera takes a reference into
    // the vector and a later push_back could move the elements.
    _datas.push_back({"VideoSnapshot", SnapshotEnum::Rectangle, nullptr, 480, 270, {}});
    _datas.push_back({"ProfileSnapshot", SnapshotEnum::Square, nullptr, 256, 256, {}});
    // The host faces its +Z: the video camera frames the whole body and the room behind,
    // the profile camera the face.
    AddCamera(_datas[0], {0.9f, 1.35f, 3.1f}, {0.0f, 0.85f, 0.0f}, 42.0f);
    AddCamera(_datas[1], {0.45f, 1.7f, 2.2f}, {0.0f, 1.5f, 0.0f}, 30.0f);
}

void SnapshotService::AddCamera(SnapshotData& data, const glm::vec3& position,
                                const glm::vec3& target, float fieldOfView) {
    engine::SceneObject* host = _characters->Character();
    // Without a host the record keeps its null camera, and TakeSnapshot then returns false for it.
    if (host == nullptr) {
        return;
    }
    // As a child of the host, the camera follows it; position and target are in the host's local
    // space.
    engine::SceneObject& object = host->CreateChild("SnapshotCamera_" + data._name);
    object.SetLocalPosition(position);
    // Position and target must differ, as a zero vector cannot be normalised.
    glm::vec3 forward = glm::normalize(target - position);
    // Cameras look down their -Z.
    object.SetLocalRotation(glm::quatLookAtRH(forward, glm::vec3(0.0f, 1.0f, 0.0f)));
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetFieldOfView(fieldOfView);
    // The viewport equals the picture size, 480 by 270 for the rectangular one.
    camera.SetViewport({0.0f, 0.0f, float(data._resWidth), float(data._resHeight)});
    data._screenCamera = &camera;
}

SnapshotData* SnapshotService::Find(SnapshotEnum snapshot) {
    for (auto& data : _datas) {
        if (data._snapshotEnum == snapshot) {
            return &data;
        }
    }
    return nullptr;
}

const SnapshotData* SnapshotService::Find(SnapshotEnum snapshot) const {
    // The cast only shares the search loop; the non-const overload modifies nothing.
    return const_cast<SnapshotService*>(this)->Find(snapshot);
}

std::string SnapshotService::FilePath(SnapshotEnum snapshot) const {
    const SnapshotData* data = Find(snapshot);
    return data != nullptr ? _screenshotSaver.ScreenShotName(data->_name) : std::string();
}

bool SnapshotService::TakeSnapshot(SnapshotEnum snapshot) {
    SnapshotData* data = Find(snapshot);
    if (data == nullptr || data->_screenCamera == nullptr || Engine().world == nullptr) {
        return false;
    }
    if (Engine().snapshots == nullptr) {
        // Logged once per service, since each further attempt would repeat the same message.
        if (!_reportedNoRenderer) {
            engine::Log::Info("Snapshots: no renderer here; the pictures already kept stay");
            _reportedNoRenderer = true;
        }
        return false;
    }
    engine::RgbImage& picture = data->Screenshot;
    picture.width = data->_resWidth;
    picture.height = data->_resHeight;
    if (!Engine().snapshots->Render(*Engine().world, *data->_screenCamera, picture.width,
                                    picture.height, picture.pixels)) {
        return false;
    }
    if (!_screenshotSaver.SaveToJPG(picture, data->_name)) {
        return false;
    }
    // Raised only after the file is written, so a failed render or save does not tell viewers to
    // reload.
    ++_version;
    return true;
}

std::string SnapshotService::PictureSprite(SnapshotEnum snapshot) const {
    if (!IsShapshotFileExist(snapshot)) {
        return {};
    }
    const std::string file = FilePath(snapshot);
    std::error_code error;
    // A relative picture path would be read under content/: a relative data folder needs it whole.
    std::filesystem::path path = std::filesystem::absolute(file, error);
    // On failure `absolute` returns an empty path, so the name goes back to the path as built.
    if (error) {
        path = file;
    }
    // The write time becomes part of the name, so a rewritten file normally yields a different
    // sprite name though its path is the same. The error_code overload does not throw if the file
    // vanishes after the check above.
    auto written = std::filesystem::last_write_time(path, error);
    return "file:" + path.string() + "#" + std::to_string(written.time_since_epoch().count());
}

bool SnapshotService::IsShapshotFileExist(SnapshotEnum snapshot) const {
    const SnapshotData* data = Find(snapshot);
    return data != nullptr && _screenshotSaver.IsFileExists(data->_name);
}

const engine::RgbImage* SnapshotService::GetSnapshotSprite(SnapshotEnum snapshot) {
    SnapshotData* data = Find(snapshot);
    // Reads the file on every call and overwrites the record's pixels. The returned pointer refers
    // to that record, so a later snapshot or load of the same kind changes what it shows.
    if (data == nullptr || !_screenshotSaver.ApplyLoadedTexture(data->Screenshot, data->_name)) {
        return nullptr;
    }
    return &data->Screenshot;
}

}  // namespace vc
