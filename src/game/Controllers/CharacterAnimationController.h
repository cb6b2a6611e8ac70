#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/events/Subscriptions.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "game/Controllers/SpotWalker.h"
#include "game/Enums/CollabEnum.h"
#include "game/Enums/TopicEnum.h"
#include "game/Models/AnimationPops/AnimationPropModel.h"
#include "game/Models/CharacterAnimationModel.h"
#include "game/Models/CollabAnimationModel.h"
#include "game/Models/TopicAnimationSpeedData.h"

namespace vc::engine {
class Animator;
class ParticleEmitter;
}  // namespace vc::engine

namespace vc {

class CharactersController;
class RoomsManager;
class SnapshotService;
class VideoProgressManager;
struct RoomAnimationData;

// Moves and animates the host: idles at the room's idle places cycling clips, walks to the
// recorded topic's place and acts it out, speeds the clip up with the taps, poses in the
// wardrobe. Walking and turning advance once per physics step.
class CharacterAnimationController final : public engine::Component {
public:
    struct Refs {
        RoomsManager& rooms;
        VideoProgressManager& video;
        CharactersController& characters;
        SnapshotService* snapshots = nullptr;  // optional: the video's picture
    };

    void Bind(const Refs& refs);
    void Awake() override;
    void OnDestroy() override;

    void SetDefaultPosition();
    void TapDone(int taps);
    void MoveToWardrobePos();
    void MoveFromWardrobePos();
    void EnableGreetAnimation();
    void PlayCollabAnimation(CollabEnum collab);

    // Reads content/character.json (clips per topic, timings, the wardrobe place).
    bool LoadContent(const std::string& path);

    float CurrentTopicAnimationSpeed() const { return _currentTopicAnimationSpeed; }
    const CharacterAnimationData* CurrentEntry() const { return _currentCharacterAnimationModel; }
    // The clip name in slot "TopicAction" ("" before the first).
    const std::string& TopicClip() const { return _topicClip; }
    bool IsMoving() const { return _isMove; }
    int IdleIndex() const { return _idleIntIndex; }

private:
    void OnRecordStarted();
    void OnRecordFinished();
    void OnCharacterReady();
    CharacterAnimationModel* FindModel(TopicEnum topic);
    CharacterAnimationData* Choose(TopicEnum topic, const RoomAnimationData* spot, int index);
    CharacterAnimationData* ChooseIdle();
    void StopProps();
    engine::Routine MoveRoutine(CharacterAnimationData* entry);
    engine::Routine IdleRoutine(CharacterAnimationData* entry);
    engine::Routine SpeedUpRoutine();
    // One physics step towards the entry's place; `phase` 0 walking, 1 turning. True on arrival.
    bool WalkStep(CharacterAnimationData& entry, int& phase, int& steps);
    void StartIdle(CharacterAnimationData* entry);
    void PlayTopicClip(const CharacterAnimationData& entry);
    void SetIdleIndex(int value);
    void SetMove(bool moving);
    void WriteSpeed();
    void TakeSnapshot();
    void BuildSpeedSparkles();

    RoomsManager* _roomsManager = nullptr;
    VideoProgressManager* _videoProgressManager = nullptr;
    CharactersController* _charactersController = nullptr;
    SnapshotService* _snapshotService = nullptr;
    std::vector<CharacterAnimationModel> _characterAnimationModels;
    TopicAnimationSpeedData _topicAnimationSpeedData;
    SpotWalker _walker;
    std::vector<CollabAnimationModel> _collabAnimationModels;
    float _topicAnimationDelay = 1.2f;
    float _idleAnimationActiveTime = 15.0f;
    CharacterAnimationData* _currentCharacterAnimationModel = nullptr;
    glm::vec3 _basePosition{0.0f};
    glm::quat _baseRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _currentTopicAnimationSpeed = 1.0f;
    int _idleAnimationIndex = 0;
    engine::RoutineHandle _moveRoutine;
    engine::RoutineHandle _idleRoutine;
    engine::RoutineHandle _speedUpRoutine;
    // What the animator was last told, written again when the model is rebuilt.
    int _idleIntIndex = 0;
    bool _isMove = false;
    std::string _topicClip;
    std::string _collabClip;
    engine::ParticleEmitter* _speedSparkles = nullptr;
    AnimationPropModel _sparklesProp{nullptr, nullptr};
    engine::Subscriptions _subs;
};

}  // namespace vc
