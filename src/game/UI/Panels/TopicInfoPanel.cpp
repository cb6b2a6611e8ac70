/*
 * Shows a title and a list of task lines on a card whose height follows the number of lines in
 * use. Awake takes the lines from the layout, unless the scene has set them, and remembers the
 * card's full height. ShowInfo then fills the lines it needs, hides the others, fits the card,
 * opens the panel and colours it.
 */
#include "game/UI/Panels/TopicInfoPanel.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/Managers/AudioManager.h"
#include "game/SO/TopicBlockDataSO.h"

namespace vc {
namespace {

void Paint(const engine::ElementRef& image, const engine::Color& color) {
    if (auto* i = image.Get<engine::Image>()) {
        i->SetColor(color);
    }
}

}  // namespace

void TopicInfoPanel::TaskView::SetView(bool isCompleted, const std::string& message) const {
    if (auto* toggle = _taskCheckmark.Get<engine::Toggle>()) {
        // Set without notifying, so filling in a line does not run the toggle's listeners as a
        // press would.
        toggle->SetIsOnWithoutNotify(isCompleted);
    }
    if (auto* text = _taskText.Get<engine::Text>()) {
        text->SetText(message);
    }
}

void TopicInfoPanel::TaskView::SetActive(bool active) const {
    if (engine::UIElement* view = _view.Get()) {
        view->SetActive(active);
    }
}

void TopicInfoPanel::Awake() {
    if (_views.empty() && !_layoutFile.empty()) {
        if (engine::UIElement* root = BuildLayout(_layoutFile)) {
            _backImage = root->Find("Card");
            _headerBackImage = root->Find("Card/Header");
            _labelText = root->Find("Card/Header/Label");
            _closeInfoPanelButton = root->Find("Card/Close");
            engine::UIElement* lines = root->Find("Card/Tasks");
            _tasksList = lines;
            if (engine::UIElement* card = _backImage.Get()) {
                // Measured before FitCard first changes it; later fits start from this height, not
                // from the last one, so they do not add up.
                _fullCardHeight = card->Transform().Size().y;
            }
            for (std::size_t i = 0; lines != nullptr && i < lines->ChildCount(); ++i) {
                engine::UIElement* line = lines->Child(i);
                _views.push_back({line, line->Find("Check"), line->Find("Text")});
            }
        }
    }
    if (auto* button = _closeInfoPanelButton.Get<engine::Button>()) {
        _subs.Add(button->onClick, [this] { OnCloseClick(); });
    } else {
        engine::Log::Error("TopicInfoPanel: no close button");
    }
    HideViews();
}

void TopicInfoPanel::OnDestroy() {
    _subs.Clear();
    BaseUIPanel::OnDestroy();
}

void TopicInfoPanel::ShowInfo(const std::string& label, const std::vector<TopicTaskInfo>& tasks,
                              const TopicBlockDataSO* data) {
    if (auto* text = _labelText.Get<engine::Text>()) {
        text->SetText(label);
    }
    for (std::size_t i = 0; i < _views.size(); ++i) {
        // Lines left over from a longer list shown before must not linger.
        const bool used = i < tasks.size();
        if (used) {
            _views[i].SetView(tasks[i].isCompleted, tasks[i].message);
        }
        _views[i].SetActive(used);
    }
    // Counts visible lines, not tasks: 9 tasks on 6 lines give 6.
    FitCard(std::min(tasks.size(), _views.size()));
    OpenPanel();
    if (data != nullptr) {
        Paint(_headerBackImage, data->HeaderBackOpenColor());
        Paint(_backImage, data->BackOpenColor());
    }
}

// Leaves the card alone when nothing is shown or the full height is unknown. The latter is the
// case when the scene supplied the lines, as the layout is not read then.
void TopicInfoPanel::FitCard(std::size_t shown) const {
    // A short list would leave a tall empty card; the lines' own height decides.
    engine::UIElement* card = _backImage.Get();
    engine::UIElement* list = _tasksList.Get();
    if (card == nullptr || list == nullptr || shown == 0 || _fullCardHeight <= 0.0f ||
        list->ChildCount() == 0) {
        return;
    }
    const auto* group = list->Get<engine::VerticalLayoutGroup>();
    const float spacing = group != nullptr ? group->Spacing() : 0.0f;
    const float line = list->Child(0)->Transform().Size().y;
    // The part of the card outside the list, which stays the same however many lines are shown.
    const float chrome = _fullCardHeight - list->Transform().Size().y;
    // The last line has no gap after it, so one spacing is taken off. With a card of 500, a list
    // of 300, lines of 40 and spacing 10, three lines give 200 + 3 * 50 - 10 = 340.
    card->Transform().SetHeight(chrome + static_cast<float>(shown) * (line + spacing) - spacing);
}

void TopicInfoPanel::OnCloseClick() {
    HideViews();
    ClosePanel();
}

void TopicInfoPanel::HideViews() {
    for (const TaskView& view : _views) {
        view.SetActive(false);
    }
}

}  // namespace vc
