#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Subscriptions.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "game/Controllers/SpotWalker.h"
#include "game/Models/CharacterAnimationModel.h"
#include "game/Models/TopicAnimationSpeedData.h"

namespace vc::engine {
class Animator;
class SceneObject;
struct Model;
}  // namespace vc::engine

namespace vc {

class RoomsManager;
class VideoProgressManager;

// The guest blogger of a collaboration: one of the guests' models is shown at a time; it walks
// to its place and acts while a collaboration is recorded, and back to its idle place after.
// Other topics leave it where it is.
class BlogerAnimationController final : public engine::Component {
public:
    struct Refs {
        RoomsManager& rooms;
        VideoProgressManager& video;
    };

    void Bind(const Refs& refs);
    void Awake() override;
    void OnDestroy() override;

    void SelectNewBlogger(int index);
    // No guest shows (the one shown is kept loaded for next time).
    void HideBloggers();
    void TapDone(int taps);
    engine::SceneObject* CurrentBlogger() const;
    // The shown guest's animator; null until its model is in.
    engine::Animator* Animator() const;
    int CurrentIndex() const { return _current; }
    float CurrentTopicAnimationSpeed() const { return _currentTopicAnimationSpeed; }
    bool IsMoving() const { return _moveRoutine.IsRunning(); }

private:
    struct Guest {
        std::string address;
        engine::SceneObject* object = nullptr;
        engine::Animator* animator = nullptr;
        std::shared_ptr<const engine::Model> model;
    };
    void Load(Guest& guest);
    void OnRecord(TopicEnum topic);
    CharacterAnimationModel* FindModel(TopicEnum topic);
    engine::Routine MoveRoutine(CharacterAnimationData* entry);
    engine::Routine SpeedUpRoutine();

    RoomsManager* _roomsManager = nullptr;
    VideoProgressManager* _videoProgressManager = nullptr;
    std::vector<Guest> _bloggers;
    int _current = -1;
    std::vector<CharacterAnimationModel> _characterAnimationModels;
    TopicAnimationSpeedData _topicAnimationSpeedData;
    SpotWalker _walker{2.0f, 10.0f, 0.05f, 0.05f, false};
    float _topicAnimationDelay = 1.0f;
    CharacterAnimationData* _currentCharacterAnimationModel = nullptr;
    float _currentTopicAnimationSpeed = 1.0f;
    engine::RoutineHandle _moveRoutine;
    engine::RoutineHandle _speedUpRoutine;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    engine::Subscriptions _subs;
};

}  // namespace vc
