#pragma once

#include <string>
#include <string_view>

#include "engine/ui/ElementRef.h"
#include "game/Enums/ButtonProgressEnum.h"

namespace vc::engine {
class UIElement;
}

namespace vc {

class ButtonProgressDataSO;

// One award line of the profile: the award's picture, name and threshold, a plaque that opens
// when the award is reached and the progress bar towards the next award.
class ButtonItemUIModel {
public:
    static constexpr std::string_view kSubscribersSprite = "<sprite name=Subcrisbers>";

    ButtonItemUIModel() = default;
    // Takes the parts from an award row by their names.
    explicit ButtonItemUIModel(engine::UIElement& row);

    // Picture, localised name and threshold text.
    void Prepare(const ButtonProgressDataSO& data, const std::string& name);
    // The plaque shows the open picture and the closed state is hidden.
    void SetOpen(const std::string& openStateSprite);
    void SetProgress(float value);

    bool IsOpen() const;
    float Progress() const;
    vc::ButtonProgressEnum ButtonProgressEnum() const { return _buttonProgressEnum; }
    engine::UIElement* Row() const { return _row.Get(); }

    engine::ElementRef _openState;
    engine::ElementRef _closeState;
    engine::ElementRef _buttonNameText;
    engine::ElementRef _subscribersCountText;
    engine::ElementRef _buttonImage;
    engine::ElementRef _stateImage;
    engine::ElementRef _progressSlider;
    vc::ButtonProgressEnum _buttonProgressEnum = vc::ButtonProgressEnum::ProgressButton_1;

private:
    engine::ElementRef _row;
};

}  // namespace vc
