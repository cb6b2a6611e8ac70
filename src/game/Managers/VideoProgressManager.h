#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "game/Enums/AchievementEventEnum.h"
#include "game/Enums/BackSoundEnum.h"
#include "game/Enums/BloggersEnum.h"
#include "game/Enums/TopicEnum.h"
#include "game/Interfaces/IAchievementNotificationable.h"
#include "game/Modules/PopUpSystem/ButtonEnum.h"

namespace vc {

class DataManager;
class VideoProgressPanel;
class AdsManager;

// Records the current video: counts the elapsed seconds up to the video's length once a
// second, adds the seconds of taps and boosters, and finishes the video when the length is
// reached. A recording survives leaving the game: its progress is stored and the time away is
// added when the room is built again.
class VideoProgressManager final : public engine::Component, public IAchievementNotificationable {
public:
    static constexpr std::string_view kTimeFormat = "{0:D2}:{1:D2}";
    static constexpr int kSecondsPerHour = 3600;
    static constexpr int kSecondsPerMinute = 60;
    static constexpr std::string_view kSkipPlacement = "Click_Booster";
    static constexpr std::string_view kSkipLabelKey = "Booster.SkipVideoRecord";
    static constexpr std::string_view kSkipDescriptionKey = "Booster.SkipVideoRecordDescription";

    engine::Action<> FinishRecordAction;
    engine::Action<> StartRecordAction;
    engine::Action<> PauseRecordAction;
    engine::Action<> ContinueRecordAction;

    struct Refs {
        DataManager& data;
        VideoProgressPanel& progressPanel;
        AdsManager& ads;
    };
    // Once, before Awake.
    void Bind(const Refs& refs);

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    bool IsVideoRecording() const { return _isVideoRecording; }
    vc::TopicEnum TopicEnum() const { return _currentTopic; }
    BloggersEnum CollabBloggerEnum() const;
    // Length of the current video and the seconds recorded so far.
    int RecordTime() const { return _recordTime; }
    int LeftRecordTime() const { return _leftRecordTime; }

    void StartRecording();
    void PrepareRecording();
    void TapDone(int speedUp);
    void BoostRecordTime(int boostValue);
    void ForceEndRecord();

    // "mm:ss" of the seconds left; whole hours are not shown.
    static std::string FormatTimeLeft(int secondsLeft);

    // Editor values.
    int _videoLifeHoursTime = 10;
    std::string _skipVideoBoosterSprite;

private:
    engine::Routine RecordingTimer();
    void RestartTimer();
    void StopTimer();
    void FinishRecord();
    void AnnounceTopicAchievements(vc::TopicEnum topic);
    void StoreMostViewedTopic();
    void ShowTimeLeft();
    void ShowProgress();
    void OnPanelPause();
    void OnPanelContinue();
    void OnSkipAnswered(ButtonEnum button);
    void OnSkipAdvertWatched(bool success);
    void PlayBackMusic(BackSoundEnum track);

    DataManager* _dataManager = nullptr;
    VideoProgressPanel* _progressPanel = nullptr;
    AdsManager* _adsManager = nullptr;
    engine::Subscriptions _subs;
    double _timerUpdateDelay = 1.0;
    int _recordTime = 0;
    int _leftRecordTime = 0;
    vc::TopicEnum _currentTopic = vc::TopicEnum::None;
    bool _isVideoRecording = false;
    engine::RoutineHandle _recordTimer;
};

}  // namespace vc
