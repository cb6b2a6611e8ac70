/*
 * Runs one video recording at a time as a count of elapsed seconds against a target length. A
 * start or a resume sets the target and launches a timer routine; the timer, taps and a watched
 * skip advert then all end in the same finishing step, which announces achievements, stores the
 * result and resets the state. Despite its name, _leftRecordTime holds the seconds already
 * recorded, and the time left is _recordTime minus it. The panel, data and adverts must be bound
 * before Awake, which subscribes to the panel at once.
 */
#include "game/Managers/VideoProgressManager.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/format/Format.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "game/Enums/BackSoundEnum.h"
#include "game/Extensions/EnumExtention.h"
#include "game/Managers/AdsManager.h"
#include "game/Managers/AudioManager.h"
#include "game/Managers/DataManager.h"
#include "game/Modules/PopUpSystem/PopUpUniversal.h"
#include "game/UI/Panels/VideoProgressPanel.h"
#include "game/Utils/RewardCalculator.h"

namespace vc {
namespace {

struct RoomTopicAchievement {
    TopicEnum topic;
    AchievementEventEnum achievement;
};

// Topics whose room has an achievement for recording in it.
constexpr std::array<RoomTopicAchievement, 12> kRoomTopicAchievements{{
    {TopicEnum::Music, AchievementEventEnum::RecordLivingRoomTopic},
    {TopicEnum::Dance, AchievementEventEnum::RecordLivingRoomTopic},
    {TopicEnum::Sport, AchievementEventEnum::RecordLivingRoomTopic},
    {TopicEnum::Sport_Force, AchievementEventEnum::RecordSportRoomTopic},
    {TopicEnum::Sport_Cardio, AchievementEventEnum::RecordSportRoomTopic},
    {TopicEnum::Sport_Meditation, AchievementEventEnum::RecordSportRoomTopic},
    {TopicEnum::Dance_Disco, AchievementEventEnum::RecordDanceRoomTopic},
    {TopicEnum::Dance_Modern, AchievementEventEnum::RecordDanceRoomTopic},
    {TopicEnum::Dance_Revolution, AchievementEventEnum::RecordDanceRoomTopic},
    {TopicEnum::Music_Guitar, AchievementEventEnum::RecordMusicRoomTopic},
    {TopicEnum::Music_Singing, AchievementEventEnum::RecordMusicRoomTopic},
    {TopicEnum::Music_Playing, AchievementEventEnum::RecordMusicRoomTopic},
}};

// Empty for a topic outside the table, so the caller announces no room achievement for it.
std::optional<AchievementEventEnum> RoomTopicAchievementOf(TopicEnum topic) {
    for (const auto& entry : kRoomTopicAchievements) {
        if (entry.topic == topic) {
            return entry.achievement;
        }
    }
    return std::nullopt;
}

// Whole seconds from the last exit to now. A wall clock set back (or an unreadable exit time)
// counts as no time away, so resuming never takes recorded progress back.
std::int64_t SecondsAway(const DataManager& data, const engine::Clock& clock) {
    std::optional<engine::WallTime> lastExit = data.LastExitTime();
    if (!lastExit) {
        return 0;
    }
    double seconds = std::floor(clock.Now().SecondsSince(*lastExit));
    // Written as a negated test so that a NaN is also taken as no time away.
    if (!(seconds > 0.0)) {
        return 0;
    }
    // The cap is applied while the value is still a double, because converting one that is out of
    // range to an integer is undefined.
    return static_cast<std::int64_t>(std::min(seconds, static_cast<double>(INT_MAX)));
}

}  // namespace

void VideoProgressManager::Bind(const Refs& refs) {
    _dataManager = &refs.data;
    _progressPanel = &refs.progressPanel;
    _adsManager = &refs.ads;
}

void VideoProgressManager::Awake() {
    _subs.Add(_progressPanel->PauseRecordAction, [this] { OnPanelPause(); });
    _subs.Add(_progressPanel->ContinueRecordAction, [this] { OnPanelContinue(); });
}

void VideoProgressManager::OnDestroy() {
    _subs.Clear();
}

BloggersEnum VideoProgressManager::CollabBloggerEnum() const {
    return _dataManager->CollabBlogger();
}

// Whole hours are dropped: 3725 seconds left gives 2 minutes and 5 seconds.
std::string VideoProgressManager::FormatTimeLeft(int secondsLeft) {
    return engine::Format::Composite(kTimeFormat,
                                     (secondsLeft % kSecondsPerHour) / kSecondsPerMinute,
                                     secondsLeft % kSecondsPerMinute);
}

// Does not reset _leftRecordTime: it is 0 after a finished video, or holds the restored time when
// PrepareRecording calls this. Without a calculator nothing changes and no recording starts.
void VideoProgressManager::StartRecording() {
    RewardCalculator* calculator = RewardCalculator::Instance();
    if (calculator == nullptr) {
        engine::Log::Error("StartRecording: no reward calculator");
        return;
    }
    _isVideoRecording = true;
    _currentTopic = _dataManager->VideoTopic();
    _recordTime = calculator->CalculateVideoLength(_dataManager->TotalRecordedVideos());
    // A resumed video may have run its full length while the player was away. It is finished here,
    // with no start event and no timer; the topic is already set because FinishRecord counts it.
    if (_leftRecordTime >= _recordTime) {
        FinishRecord();
        return;
    }
    ShowTimeLeft();
    _progressPanel->UpdateTopicUI();
    StartRecordAction.Invoke();
    PlayBackMusic(
        EnumExtention::GetComparisonOf<BackSoundEnum>(_currentTopic, BackSoundEnum::MainTheme));
    RestartTimer();
    ShowProgress();
}

// Resumes a saved recording, counting the time away as recorded. With 40 seconds saved and 90 away
// it goes on from 130, so a 120-second video finishes at once. Zero progress or no stored exit
// time means there is nothing to resume.
void VideoProgressManager::PrepareRecording() {
    float progress = _dataManager->VideoProgress();
    if (!(progress > 0.0f) || _dataManager->LastExit().empty()) {
        return;
    }
    // Added in 64 bits, since the time away alone can be as large as an int holds; the sum is
    // capped afterwards.
    std::int64_t elapsed =
        static_cast<std::int64_t>(progress) + SecondsAway(*_dataManager, *Engine().clock);
    _leftRecordTime = static_cast<int>(std::min<std::int64_t>(elapsed, INT_MAX));
    StartRecording();
}

void VideoProgressManager::TapDone(int speedUp) {
    // A tap that lands after the video ended (same frame, operator booster) must not start
    // finishing a video that is no longer there.
    if (!_isVideoRecording) {
        return;
    }
    _leftRecordTime += speedUp;
    ShowTimeLeft();
    ShowProgress();
    if (_leftRecordTime >= _recordTime) {
        // The timer must stop before finishing resets the count to 0, or its routine would go on
        // counting from there and finish a second time.
        StopTimer();
        FinishRecord();
    }
}

// Divides the whole length, not the time left: 600 boosted by 2 becomes 300. A running timer
// rereads the length after its next tick, so it ends there if 350 seconds were already recorded. A
// boost of 0 sets the length to 0, which also avoids dividing by zero.
void VideoProgressManager::BoostRecordTime(int boostValue) {
    if (_recordTime <= 0) {
        return;
    }
    _recordTime = boostValue == 0 ? 0 : _recordTime / boostValue;
}

// Only offers the skip; the recording goes on until the advert has been watched. Without a
// localization service the raw keys are shown as text.
void VideoProgressManager::ForceEndRecord() {
    PopUpUniversal* popUps = PopUpUniversal::Instance();
    if (!_isVideoRecording || popUps == nullptr) {
        return;
    }
    const engine::Localization* localization = Engine().localization;
    auto localize = [localization](std::string_view key) {
        return localization != nullptr ? localization->Localize(key) : std::string(key);
    };
    std::vector<PopUpInfoBucket> info{
        PopUpInfoBucket(PopUpTextEnum::Label, localize(kSkipLabelKey)),
        PopUpInfoBucket(PopUpTextEnum::MainInfo, localize(kSkipDescriptionKey)),
    };
    popUps->OpenPopUp(
        PopUpEnum::Booster, [this](ButtonEnum button) { OnSkipAnswered(button); }, info, 1.0f,
        _skipVideoBoosterSprite);
}

void VideoProgressManager::OnSkipAnswered(ButtonEnum button) {
    if (button != ButtonEnum::AcceptWithAdWatch) {
        return;
    }
    _adsManager->ShowRewardVideo([this](bool success) { OnSkipAdvertWatched(success); },
                                 kSkipPlacement, false, false);
}

// A failed advert changes nothing, so the popup is not closed here and the recording continues.
void VideoProgressManager::OnSkipAdvertWatched(bool success) {
    if (!success) {
        return;
    }
    if (PopUpUniversal* popUps = PopUpUniversal::Instance()) {
        popUps->ClosePopUp(PopUpEnum::Booster);
    }
    // The timer kept counting while the advert ran; the video may have finished meanwhile.
    if (!_isVideoRecording) {
        return;
    }
    StopTimer();
    FinishRecord();
}

// Stops the old routine first, as two running together would count each second twice.
void VideoProgressManager::RestartTimer() {
    StopTimer();
    _recordTimer = StartRoutine(RecordingTimer());
}

void VideoProgressManager::StopTimer() {
    if (_recordTimer) {
        StopRoutine(_recordTimer);
    }
}

// Each pass adds one second whatever _timerUpdateDelay is, so the delay sets how fast recording
// time runs. The condition is read again after every wait, which lets taps and boosts shorten the
// loop.
engine::Routine VideoProgressManager::RecordingTimer() {
    while (_leftRecordTime < _recordTime) {
        co_await engine::WaitForSeconds(_timerUpdateDelay);
        ++_leftRecordTime;
        ShowProgress();
        ShowTimeLeft();
    }
    // The handle is dropped before finishing because this routine is about to end by itself,
    // leaving StopTimer nothing to stop.
    _recordTimer.Clear();
    FinishRecord();
}

// The order matters: the stored topic is read first and cleared last, and _currentTopic must still
// be set when its use is counted. Listeners of FinishRecordAction run before the reset, so they
// still see the recording as active.
void VideoProgressManager::FinishRecord() {
    const vc::TopicEnum recordedTopic = _dataManager->VideoTopic();
    AnnounceTopicAchievements(recordedTopic);
    FinishRecordAction.Invoke();
    PlayBackMusic(BackSoundEnum::MainTheme);
    _dataManager->UpdateTopicUsability(_currentTopic, 1);
    _dataManager->CompleteRecordVideo(_videoLifeHoursTime);
    StoreMostViewedTopic();
    _progressPanel->UpdateViewOnFinished();
    _leftRecordTime = 0;
    _currentTopic = vc::TopicEnum::None;
    _isVideoRecording = false;
    // Zero progress makes PrepareRecording return early, so a finished video is not resumed at the
    // next start.
    _dataManager->SaveVideoProgress(0.0f);
    _dataManager->SaveVideoTopic(vc::TopicEnum::None);
}

// Sends up to three notifications in order: the room's, the total, then the topic's own. The total
// is sent for every topic; Default marks a topic with no achievement of its own.
void VideoProgressManager::AnnounceTopicAchievements(vc::TopicEnum topic) {
    if (std::optional<AchievementEventEnum> room = RoomTopicAchievementOf(topic)) {
        AchievementNotificationAction.Invoke(*room);
    }
    AchievementNotificationAction.Invoke(AchievementEventEnum::RecordRoomTopicTotal);
    AchievementEventEnum own =
        EnumExtention::GetComparison<AchievementEventEnum>(topic, AchievementEventEnum::Default);
    if (own != AchievementEventEnum::Default) {
        AchievementNotificationAction.Invoke(own);
    }
}

// With counts 3, 5 and 5 the third topic wins. No entries at all stores None, while entries that
// are all 0 store the last one.
void VideoProgressManager::StoreMostViewedTopic() {
    vc::TopicEnum candidate = vc::TopicEnum::None;
    std::int64_t highest = 0;
    for (const auto& [topic, count] : _dataManager->TopicUsabilityData()) {
        // Ties go to the later topic.
        if (count >= highest) {
            candidate = topic;
        }
        highest = std::max(highest, count);
    }
    _dataManager->SetMostViewedTopic(candidate);
}

void VideoProgressManager::ShowTimeLeft() {
    if (engine::Text* text = _progressPanel->TimeLeftText()) {
        text->SetText(FormatTimeLeft(_recordTime - _leftRecordTime));
    }
}

void VideoProgressManager::ShowProgress() {
    _progressPanel->CalculateSliderValue(static_cast<float>(_leftRecordTime),
                                         static_cast<float>(_recordTime));
}

void VideoProgressManager::PlayBackMusic(BackSoundEnum track) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayBackMusic(track);
    }
}

// Passes the panel's request on to this manager's listeners before the panel updates its view. The
// timer is not stopped here.
void VideoProgressManager::OnPanelPause() {
    PauseRecordAction.Invoke();
    _progressPanel->UpdatePauseState();
}

void VideoProgressManager::OnPanelContinue() {
    ContinueRecordAction.Invoke();
    _progressPanel->UpdateContinueState();
}

// Saves both when the application pauses and when it returns, as the flag is ignored.
// PrepareRecording later adds the time away to this value.
void VideoProgressManager::OnApplicationPause(bool /*paused*/) {
    if (_isVideoRecording) {
        _dataManager->SaveVideoProgress(static_cast<float>(_leftRecordTime));
    }
}

}  // namespace vc
