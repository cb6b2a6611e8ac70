#pragma once

#include <string>
#include <vector>

#include "engine/ui/ElementRef.h"
#include "game/Enums/AchievementEventEnum.h"
#include "game/Enums/AnalyticsEnum.h"

namespace vc {

// One step of the tutorial (content/tutorial.json). Its overlay never blocks the game: it
// points at the control the player should press, and that control is the step's button.
struct TutorialPanelInfo {
    // How the step's button is pressed.
    enum class Press {
        Target,  // the player presses the pointed control
        Button,  // the overlay's own button
        Auto,    // pressed when what the step before waits for happens
        Now,     // pressed as soon as it is shown
    };

    engine::ElementRef NextButton;
    engine::ElementRef Panel;
    AnalyticsEnum EventType = AnalyticsEnum::Tutorial_Show_Subscribe_Description;

    std::string TextKey;
    std::string ButtonKey;
    // The pointed control's path; "{achievement}" stands for the first ready achievement of
    // `Achievements`. Empty: nothing to point at.
    std::string Target;
    Press PressMode = Press::Target;
    bool Finger = true;
    // After a restart this step starts over from the named one.
    std::string ResumeAt;
    std::vector<AchievementEventEnum> Achievements;
};

}  // namespace vc
