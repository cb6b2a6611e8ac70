#pragma once

#include <string>
#include <vector>

#include "engine/events/Subscriptions.h"
#include "engine/ui/ElementRef.h"
#include "game/UI/Panels/BaseUIPanel.h"

namespace vc {

class TopicBlockDataSO;

// What one line of the task list shows: whether the task is met and its text.
struct TopicTaskInfo {
    bool isCompleted = false;
    std::string message;
};

// Lists what is still missing to open a room or a topic: a title and one line per task, with
// the colours of the room's card.
class TopicInfoPanel final : public BaseUIPanel {
public:
    // Builds the layout when the scene set no lines, binds the close button, hides the lines.
    void Awake() override;
    void OnDestroy() override;

    // Shows up to as many tasks as there are lines, then opens. `data` may be null (no
    // colours).
    void ShowInfo(const std::string& label, const std::vector<TopicTaskInfo>& tasks,
                  const TopicBlockDataSO* data);

    // One task line: its element, its tick and its text.
    struct TaskView {
        engine::ElementRef _view;
        engine::ElementRef _taskCheckmark;
        engine::ElementRef _taskText;

        void SetView(bool isCompleted, const std::string& message) const;
        void SetActive(bool active) const;
    };

    // Set in the scene, or taken from the layout by name.
    std::vector<TaskView> _views;
    engine::ElementRef _backImage;
    engine::ElementRef _headerBackImage;
    engine::ElementRef _closeInfoPanelButton;
    engine::ElementRef _labelText;
    std::string _layoutFile = "topics_info.json";

private:
    void OnCloseClick();
    void HideViews();
    void FitCard(std::size_t shown) const;

    engine::Subscriptions _subs;
    engine::ElementRef _tasksList;
    float _fullCardHeight = 0.0f;
};

}  // namespace vc
