#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "game/Enums/SnapshotEnum.h"
#include "game/Utils/SnapshotUtils/ScreenshotSaver.h"
#include "game/Utils/SnapshotUtils/SnapshotData.h"

namespace vc {

class CharactersController;

// The two pictures the game keeps of its own scene: the square profile picture and the
// rectangular picture of the video being recorded, each taken by its own camera riding with the
// host, written to the data folder and read back when shown. Without a renderer (headless) the
// files already there are kept.
class SnapshotService final : public engine::Component {
public:
    struct Refs {
        CharactersController& characters;
    };

    void Bind(const Refs& refs) { _characters = &refs.characters; }
    void Awake() override;

    // True when a new picture was written.
    bool TakeSnapshot(SnapshotEnum snapshot);
    bool IsShapshotFileExist(SnapshotEnum snapshot) const;
    // The picture read back from its file; none when there is no file.
    const engine::RgbImage* GetSnapshotSprite(SnapshotEnum snapshot);
    std::string FilePath(SnapshotEnum snapshot) const;
    // The sprite name that draws the picture's file ("file:<path>#<written>"), "" without one.
    std::string PictureSprite(SnapshotEnum snapshot) const;
    // Grows with every picture written, so a shown picture knows when to reload.
    std::uint64_t Version() const { return _version; }

private:
    SnapshotData* Find(SnapshotEnum snapshot);
    const SnapshotData* Find(SnapshotEnum snapshot) const;
    void AddCamera(SnapshotData& data, const glm::vec3& position, const glm::vec3& target,
                   float fieldOfView);

    CharactersController* _characters = nullptr;
    ScreenshotSaver _screenshotSaver;
    std::vector<SnapshotData> _datas;
    bool _reportedNoRenderer = false;
    std::uint64_t _version = 0;
};

}  // namespace vc
