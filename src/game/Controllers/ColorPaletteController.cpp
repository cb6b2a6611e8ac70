/*
 * Turns a ring of coloured segments by pointer drags and keeps track of the colour under a marker.
 * The colours are read from JSON into _colors and painted as children of the wheel once Bind has
 * found it. Dragging and coasting both change _currentHue and end in UpdateHue, which rotates the
 * wheel, then picks the colour and tells listeners about a change. The drag handlers and Update
 * share theta and omega: the speed measured during a drag is what the wheel coasts with after
 * release.
 */
#include "game/Controllers/ColorPaletteController.h"
#include "engine/assets/TextFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/ui/GraphicTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIElement.h"
#include "game/Managers/VibrationManager.h"

namespace vc {
namespace {

constexpr float kRadToDeg = 57.29577951308232f;
// PaintSegments names its children with this prefix and also destroys by it, so no other child of
// the wheel may have a name that starts this way.
constexpr std::string_view kSegmentPrefix = "Segment";

// The angle between a and b in degrees, positive when b lies counter-clockwise of a (so a drag
// from b to a is positive when the pointer goes clockwise, and the wheel turns with it).
float SignedAngle(engine::Vector2 a, engine::Vector2 b) {
    const float lengths = a.Length() * b.Length();
    if (lengths < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the ratio slightly past 1, where acos would give NaN.
    const float cosine = std::clamp(engine::Vector2::Dot(a, b) / lengths, -1.0f, 1.0f);
    const float angle = std::acos(cosine) * kRadToDeg;
    // acos gives only the size of the angle, and the cross product gives its side: for a = (1, 0)
    // and b = (0, 1) it is 1, so the result is +90; swapped, it is -1 and the result is -90.
    return (a.x * b.y - b.x * a.y) >= 0.0f ? angle : -angle;
}

float SquaredDistance(const engine::Color& x, const engine::Color& y) {
    const float r = x.r - y.r;
    const float g = x.g - y.g;
    const float b = x.b - y.b;
    const float a = x.a - y.a;
    return r * r + g * g + b * b + a * a;
}

engine::Image* ImageOf(const engine::ElementRef& ref) {
    engine::UIElement* e = ref.Get();
    return e != nullptr ? e->Get<engine::Image>() : nullptr;
}

}  // namespace

std::string ColorPaletteController::DefaultColorsPath() {
    return std::string(VC_CONTENT_DIR) + "/account_skin_tones.json";
}

void ColorPaletteController::Awake() {
    if (_colors.empty() && !_colorsFile.empty()) {
        LoadColors(std::string(VC_CONTENT_DIR) + "/" + _colorsFile);
    }
    // The setup panel binds the wheel to its layout; a wheel the scene set up binds here.
    if (_paletteImage) {
        Bind(nullptr);
    }
}

void ColorPaletteController::OnDestroy() {
    Unbind();
}

void ColorPaletteController::Bind(engine::UIElement* page) {
    // Dropping the earlier subscriptions first keeps a second call from handling each drag twice.
    Unbind();
    if (page != nullptr) {
        if (!_paletteImage) {
            _paletteImage = page->Find("WheelArea/Wheel");
        }
        if (!_picker) {
            _picker = page->Find("WheelArea/Marker");
        }
        if (!_pickedColorImage) {
            _pickedColorImage = page->Find("WheelArea/PickedColor");
        }
    }
    engine::UIElement* wheel = _paletteImage.Get();
    if (wheel == nullptr) {
        engine::Log::Error("ColorPaletteController: the skin page has no WheelArea/Wheel");
        return;
    }
    MeasureGeometry();
    PaintSegments();
    auto& pointer = wheel->Add<engine::PointerEvents>();
    _pointerSubs.Add(pointer.onInitializePotentialDrag,
                     [this](const engine::PointerEventData&) { OnPotentialDrag(); });
    _pointerSubs.Add(pointer.onBeginDrag,
                     [this](const engine::PointerEventData&) { OnBeginDrag(); });
    _pointerSubs.Add(pointer.onDrag, [this](const engine::PointerEventData& d) { OnDrag(d); });
    _pointerSubs.Add(pointer.onEndDrag, [this](const engine::PointerEventData&) { OnEndDrag(); });
    _bound = true;
}

void ColorPaletteController::Unbind() {
    if (!_bound) {
        return;
    }
    _pointerSubs.Clear();
    _bound = false;
}

void ColorPaletteController::MeasureGeometry() {
    engine::UIElement* wheel = _paletteImage.Get();
    if (wheel == nullptr) {
        return;
    }
    centerPoint = wheel->Transform().WorldPosition();
    pickerHueOffset = 0.0f;
    if (engine::UIElement* picker = _picker.Get()) {
        // The marker's direction from the wheel's centre, as a fraction of a turn.
        const engine::Vector2 local = picker->Transform().WorldPosition() - centerPoint;
        float angle = SignedAngle({1.0f, 0.0f}, local);
        // SignedAngle gives -180 to 180, while the offset has to be a fraction from 0 up to but
        // not including 1: a marker in direction (0, -1) gives -90, then 270, then 0.75.
        if (angle < 0.0f) {
            angle += 360.0f;
        }
        pickerHueOffset = angle / 360.0f;
        // A tiny negative angle plus 360 can round to exactly 360, which is the same direction as
        // 0.
        if (pickerHueOffset >= 1.0f) {
            pickerHueOffset = 0.0f;
        }
    }
}

void ColorPaletteController::PaintSegments() {
    engine::UIElement* wheel = _paletteImage.Get();
    if (wheel == nullptr) {
        return;
    }
    for (std::size_t i = wheel->ChildCount(); i-- > 0;) {
        engine::UIElement* child = wheel->Child(i);
        if (child->Name().starts_with(kSegmentPrefix)) {
            child->Destroy();
        }
    }
    const std::size_t n = _colors.size();
    for (std::size_t i = 0; i < n; ++i) {
        engine::UIElement& segment =
            wheel->CreateChild(std::string(kSegmentPrefix) + std::to_string(i));
        segment.SetSiblingIndex(i);
        segment.Transform().Stretch();
        // Each segment is a circle filled for 1/n of a turn and rotated to its place: with 4
        // colours, segment 1 starts at 90 degrees and fills a quarter counter-clockwise, so it
        // covers 90 to 180.
        segment.Transform().SetRotation(360.0f * static_cast<float>(i) / static_cast<float>(n));
        auto& image = segment.Add<engine::Image>();
        image.SetSprite("circle");
        image.SetColor(_colors[i]);
        image.SetRaycastTarget(false);
        image.SetFillMethod(engine::ImageFillMethod::Radial360);
        image.SetFillOrigin(static_cast<int>(engine::FillOrigin::Right));
        image.SetFillClockwise(false);
        image.SetFillAmount(1.0f / static_cast<float>(n));
    }
}

void ColorPaletteController::OnPotentialDrag() {
    omega = 0.0f;
}

void ColorPaletteController::OnBeginDrag() {
    // The layout may have moved the wheel since it was bound.
    MeasureGeometry();
    dragging = true;
    omega = 0.0f;
}

void ColorPaletteController::OnEndDrag() {
    dragging = false;
}

void ColorPaletteController::OnDrag(const engine::PointerEventData& data) {
    if (!dragging) {
        return;
    }
    const engine::Vector2 a = data.position - centerPoint;
    const engine::Vector2 b = (data.position - data.delta) - centerPoint;
    const float angle = SignedAngle(a, b);
    // theta adds up without wrapping, so that Update can take plain differences for the speed;
    // _currentHue is wrapped in Turn and would show a false jump there.
    theta += angle;
    _currentHue += angle / 360.0f;
    UpdateHue();
}

void ColorPaletteController::Update() {
    if (IsAccountSetup || !HasEngine() || Engine().clock == nullptr) {
        return;
    }
    const engine::Clock& clock = *Engine().clock;
    const float t = clock.UnscaledDeltaTime();
    if (dragging) {
        if (_inertia) {
            // A frame without game time (paused) tells nothing about the speed.
            const float frame = clock.DeltaTime();
            if (frame > 0.0f) {
                const float speed = (theta - previousTheta) / frame;
                // The speed is smoothed: omega moves towards the measured value by a share of 10 *
                // t, at most all the way. With 6 degrees in a frame of 0.02 s the speed is 300,
                // the share 0.2, and omega goes from 0 to 60.
                omega += std::clamp(10.0f * t, 0.0f, 1.0f) * (speed - omega);
            }
            previousTheta = theta;
        }
        return;
    }
    if (omega == 0.0f) {
        return;
    }
    // The rate is the share of speed left after one second, whatever the frame rate: at 0.135, 300
    // degrees per second fall to 40.5.
    omega *= std::pow(_decelerationRate, t);
    if (std::fabs(omega) < kStopSpeed) {
        omega = 0.0f;
    }
    _currentHue += t * omega / 360.0f;
    UpdateHue();
}

void ColorPaletteController::UpdateHue() {
    Turn();
    PickColor();
}

void ColorPaletteController::Turn() {
    if (engine::UIElement* wheel = _paletteImage.Get()) {
        wheel->Transform().SetRotation(-360.0f * _currentHue);
    }
    // One correction is enough for a drag, which adds at most half a turn per event. The rotation
    // can be set before it because a whole turn makes no visible difference.
    if (_currentHue < 0.0f) {
        _currentHue += 1.0f;
    } else if (_currentHue > 1.0f) {
        _currentHue -= 1.0f;
    }
}

void ColorPaletteController::PickColor() {
    const std::size_t n = _colors.size();
    if (n == 0) {
        return;
    }
    // The marker's own angle is already a fraction of a turn: adding it as such makes the marker
    // pick the segment it points at, wherever it sits around the wheel.
    float h = _currentHue + pickerHueOffset;
    // Keeps the fraction only: hue 0.9 and offset 0.25 give 1.15, then 0.15, and with 8 colours
    // 1.2, which is segment 1.
    h -= std::floor(h);
    const float count = static_cast<float>(n);
    int i = static_cast<int>(h * count);
    // A tiny negative h can become exactly 1.0 in the step above, which would give index n.
    i = std::clamp(i, 0, static_cast<int>(n) - 1);
    // The colour list is addressed by position along the wheel (0..1 of the list); with whole
    // segment indices that is segment i itself, rounded half to even against float error.
    std::size_t index = 0;
    // With one colour, last would be 0 and the division 0 / 0.
    if (n > 1) {
        const float last = count - 1.0f;
        index = static_cast<std::size_t>(std::nearbyint(static_cast<float>(i) / last * last));
        index = std::min(index, n - 1);
    }
    const engine::Color& chosen = _colors[index];
    _selectedColor = chosen;
    engine::Image* preview = ImageOf(_pickedColorImage);
    // Comparing with the colour shown keeps the pulse and the event to real changes, so moving
    // within a segment is silent. The selected colour is already stored by then, even without a
    // preview.
    if (preview == nullptr || SquaredDistance(preview->Color(), chosen) < 1e-10f) {
        return;
    }
    preview->SetColor(chosen);
    if (HasEngine()) {
        VibrationManager::Pulse(Engine(), HapticTypes::LightImpact);
    }
    OnColorChangedAction.Invoke(chosen);
}

bool ColorPaletteController::LoadColors(const std::string& path) {
    auto text = engine::ReadTextFile(path, "Skin tones");
    return text && LoadColorsFromString(*text, path);
}

bool ColorPaletteController::LoadColorsFromString(std::string_view json, std::string_view source) {
    using Json = nlohmann::json;
    const std::string where = "Skin tones " + std::string(source) + ": ";
    const Json doc = Json::parse(json, nullptr, false);
    const auto list = doc.is_object() ? doc.find("skinTones") : doc.end();
    if (doc.is_discarded() || !doc.is_object() || list == doc.end() || !list->is_array()) {
        engine::Log::Error(where + "skinTones: expected a list of colours");
        return false;
    }
    std::vector<engine::Color> colors;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        const std::string at = where + "skinTones[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            engine::Log::Error(at + ": expected an object");
            continue;
        }
        const auto name = entry.find("name");
        if (name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
            engine::Log::Error(at + ": name: expected a non-empty text");
            continue;
        }
        const std::string label = at + " (" + name->get<std::string>() + ")";
        const auto color = entry.find("color");
        if (color == entry.end() || !color->is_string()) {
            engine::Log::Error(label + ": color: expected \"#RRGGBB\"");
            continue;
        }
        const auto parsed = engine::Color::TryFromHex(color->get<std::string>());
        if (!parsed) {
            engine::Log::Error(label + ": color: \"" + color->get<std::string>() +
                               "\" is not a colour");
            continue;
        }
        // Both lists grow only here, after all checks, so a name and its colour share an index
        // even when entries are skipped.
        colors.push_back(*parsed);
        names.push_back(name->get<std::string>());
    }
    if (colors.empty()) {
        engine::Log::Error(where + "skinTones: no usable colour");
        return false;
    }
    // The old palette is replaced only once there is at least one usable colour; a failed load
    // leaves it as it was.
    _colors = std::move(colors);
    _colorNames = std::move(names);
    if (_bound) {
        PaintSegments();
    }
    return true;
}

}  // namespace vc
