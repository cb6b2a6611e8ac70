#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/ElementRef.h"

namespace vc::engine {
struct PointerEventData;
class UIElement;
}  // namespace vc::engine

namespace vc {

// The skin colour wheel: the player turns the wheel picture by dragging around its centre, a
// flick keeps it turning and slowing down, and the segment under the marker is the chosen colour.
// The hue is the fraction of a turn the wheel has made; segment i of n covers hues [i/n, (i+1)/n)
// counter-clockwise from the wheel's right-hand axis.
class ColorPaletteController final : public engine::Component {
public:
    static constexpr float kDefaultDecelerationRate = 0.135f;
    // Below this speed (degrees per second) a coasting wheel stops.
    static constexpr float kStopSpeed = 1.0f;

    engine::Action<engine::Color> OnColorChangedAction;

    // While true the wheel does not coast (the setup page is not shown yet).
    bool IsAccountSetup = true;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Finds the wheel, marker and preview in the skin page of the setup layout (unless the scene
    // set them), paints the segments and starts listening to the pointer. Safe to call again.
    void Bind(engine::UIElement* page);

    // Turns the picture to the current hue and picks the colour under the marker.
    void UpdateHue();

    // Reads the wheel's colours (`skinTones`); entries with errors are logged with the file,
    // entry and field and left out. False when the file gives no colour at all.
    bool LoadColors(const std::string& path);
    bool LoadColorsFromString(std::string_view json, std::string_view source);
    static std::string DefaultColorsPath();

    float CurrentHue() const { return _currentHue; }
    void SetCurrentHue(float hue) { _currentHue = hue; }
    const engine::Color& SelectedColor() const { return _selectedColor; }
    const std::vector<engine::Color>& Colors() const { return _colors; }
    // The name of each colour, parallel to Colors() (empty when not given).
    const std::vector<std::string>& ColorNames() const { return _colorNames; }

    // Set in the scene, or found by Bind.
    engine::ElementRef _picker;            // the marker pointing at the chosen segment
    engine::ElementRef _pickedColorImage;  // shows the chosen colour
    engine::ElementRef _paletteImage;      // the wheel picture, which turns
    std::vector<engine::Color> _colors;    // the segments, in order of increasing hue
    bool _inertia = true;
    float _decelerationRate = kDefaultDecelerationRate;
    // Empty: nothing is loaded (the scene or a test sets the colours).
    std::string _colorsFile = "account_skin_tones.json";

    // Drag state.
    bool dragging = false;
    float omega = 0.0f;  // degrees per second
    float previousTheta = 0.0f;
    float theta = 0.0f;
    engine::Vector2 centerPoint;
    float pickerHueOffset = 0.0f;  // the marker's angle as a fraction of a turn

private:
    void Unbind();
    void MeasureGeometry();
    void PaintSegments();
    void OnPotentialDrag();
    void OnBeginDrag();
    void OnDrag(const engine::PointerEventData& data);
    void OnEndDrag();
    void Turn();
    void PickColor();

    float _currentHue = 0.0f;
    engine::Color _selectedColor;
    std::vector<std::string> _colorNames;
    bool _bound = false;
    engine::Subscriptions _pointerSubs;
};

}  // namespace vc
