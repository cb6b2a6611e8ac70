/*
 * Runs a prize strip from shuffle to payout. SpinReady fills the strip with shuffled cells and
 * places it so that a steady spin ends near the middle one. The start button launches Roll, which
 * moves the strip, picks the nearest cell and slides it under the pointer; collecting opens that
 * item in the wardrobe and clears the strip. Bind and Awake must both come before SpinReady. Roll
 * spans frames and holds on to a cell, so ClearStrip stops it before freeing the cells.
 */
#include "game/UI/Spin/SpinController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/TextFile.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIElement.h"
#include "game/Managers/AudioManager.h"
#include "game/SO/WardrobeItemDataSO.h"
#include "game/Wardrobe/WardrobeManager.h"

namespace vc {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

}  // namespace

SpinController::SpinController() {
    _panelType = UIPanelEnum::Spin;
}

void SpinController::Bind(const Refs& refs) {
    _wardrobeManager = &refs.wardrobe;
    _audioManager = refs.audio;
}

void SpinController::Awake() {
    LoadContent(std::string(VC_CONTENT_DIR) + "/spin.json");
    engine::UIElement* root = BuildLayout(_layoutFile);
    if (root == nullptr) {
        return;
    }
    // The cells SpinReady makes name the SpinCell template, so the loader takes in the layout's
    // templates here.
    _loader.LoadTemplates(_layoutFile);
    BindPart(*root, _startSpinButton, "Card/StartSpin");
    BindPart(*root, _collectRewardButton, "Card/Collect");
    BindPart(*root, _content, "Card/Frame/Window/Strip");
    BindPart(*root, _checkerTransform, "Card/Frame/Pointer");
    BindPart(*root, _lamps, "Card/Frame/Lamps");
    for (auto [ref, handler] : {std::pair{&_startSpinButton, &SpinController::OnStartClicked},
                                {&_collectRewardButton, &SpinController::OnCollectClicked}}) {
        engine::UIElement* e = ref->Get();
        if (auto* button = e != nullptr ? e->Get<engine::Button>() : nullptr) {
            _subs.Add(button->onClick, [this, handler = handler] { (this->*handler)(); });
        }
    }
}

void SpinController::OnDestroy() {
    _subs.Clear();
    BaseUIPanel::OnDestroy();
}

// Parsing with exceptions off turns bad JSON into a discarded value, so a broken file returns
// false before a field changes. In a good file an absent key keeps the field's current value, so
// the file may list just what it overrides.
bool SpinController::LoadContent(const std::string& path) {
    auto text = engine::ReadTextFile(path, "Spin content");
    if (!text) {
        return false;
    }
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Warning("Spin content " + path + ": not an object; defaults kept");
        return false;
    }
    _forwardDurationTime = json.value("forwardDurationTime", _forwardDurationTime);
    _backDurationTime = json.value("backDurationTime", _backDurationTime);
    _dampingSpeed = json.value("dampingSpeed", _dampingSpeed);
    _moveSpeed = json.value("moveSpeed", _moveSpeed);
    _correctionSpeed = json.value("correctionSpeed", _correctionSpeed);
    _changeDirectionTime = json.value("changeDirectionTime", _changeDirectionTime);
    _lampBlinkSeconds = json.value("lampBlinkSeconds", _lampBlinkSeconds);
    return true;
}

void SpinController::Show(const engine::ElementRef& ref, bool shown) {
    if (engine::UIElement* e = ref.Get()) {
        e->SetActive(shown);
    }
}

float SpinController::StripX() const {
    engine::UIElement* strip = _content.Get();
    return strip != nullptr ? strip->Transform().AnchoredPosition().x : 0.0f;
}

void SpinController::SetStripX(float x) {
    if (engine::UIElement* strip = _content.Get()) {
        strip->Transform().SetAnchoredPosition({x, strip->Transform().AnchoredPosition().y});
    }
}

// How far a spin at a steady 60 frames per second carries the strip (forward minus back).
float SpinController::ExpectedTravel() const {
    // Repeats Roll's two loops with a fixed step, taking damping off before each move, so a change
    // to the motion there must be made here too. With the default fields, speed falls from 20 to
    // about 2 over 90 frames, some 16.35 units forward, then from 10 to 0 in about 50 frames, some
    // 4.1 back: about 12.3 in all.
    float travel = 0.0f;
    float speed = _moveSpeed;
    for (float left = _forwardDurationTime; left > 0.0f; left -= kFrame) {
        speed -= _dampingSpeed;
        travel += speed * kFrame;
        if (speed <= 0.0f) {
            break;
        }
    }
    speed = _moveSpeed * 0.5f;
    for (float left = _backDurationTime; left > 0.0f; left -= kFrame) {
        speed -= _dampingSpeed;
        travel -= speed * kFrame;
        if (speed <= 0.0f) {
            break;
        }
    }
    return travel;
}

// Clearing first means that a call during a roll cancels it and drops the previous prize. Without
// a strip element it returns before the panel opens.
void SpinController::SpinReady(ImageEnum part) {
    ClearStrip();
    Show(_startSpinButton, true);
    Show(_collectRewardButton, false);
    std::vector<const WardrobeItemDataSO*> order;
    for (const auto& item : _wardrobeManager->GetWardrobeItemDataSOs(part)) {
        order.push_back(&item);
    }
    // Forward Fisher-Yates: a fresh order every spin.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        std::uniform_int_distribution<std::size_t> pick(i, order.size() - 1);
        std::swap(order[i], order[pick(_systemRandom)]);
    }
    engine::UIElement* strip = _content.Get();
    if (strip == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        const WardrobeItemDataSO& item = *order[i];
        const std::string json = R"({"root": {"name": "Cell_)" + std::to_string(i) +
                                 R"(", "template": "SpinCell", "params": {"icon": ")" +
                                 item.WardrobeItemSprite() + R"(", "color": "#)" +
                                 item.ItemMaterial().ToHexRGB() + R"("}}})";
        engine::UILayoutResult made = _loader.LoadString(json, *strip, "spin cell");
        if (made.Root() == nullptr) {
            continue;
        }
        // Each cell sits at the middle of its slot: with a width of 240 the first three are at
        // 120, 360 and 600.
        made.Root()->Transform().SetAnchoredPosition({_cellWidth * (float(i) + 0.5f), 0.0f});
        auto cell = std::make_unique<SpinItemModel>(*made.Root());
        cell->SetItemData(item);
        _items.push_back(std::move(cell));
    }
    strip->Transform().SetSizeDelta({_cellWidth * float(_items.size()), 260.0f});
    // Start where a steady spin brings the middle cell to rest under the pointer.
    engine::UIElement* window = strip->Parent();
    float pointer = window != nullptr ? window->Transform().SizeDelta().x * 0.5f : 0.0f;
    // The middle cell: the lower one of an even count.
    const float middleIndex = std::floor(static_cast<float>(_items.size()) / 2.0f);
    float middle = _cellWidth * (middleIndex + 0.5f);
    // The roll carries the strip left by the net travel, so it starts that much further right.
    // With five cells of 240 in a window 720 wide, the pointer is at 360 and the middle cell at
    // 600, so the strip starts at -240 plus the travel.
    SetStripX(pointer - middle + ExpectedTravel());
    OpenPanel();
}

void SpinController::OnStartClicked() {
    if (_rolling.IsRunning() || _items.empty()) {
        return;
    }
    if (_audioManager != nullptr) {
        _audioManager->PlaySound(SoundEnum::ButtonClick);
    }
    Show(_startSpinButton, false);
    _rolling = StartRoutine(Roll());
}

// Three stages: forward with damping, a half-speed run back after a pause, then a slide that
// centres the winner. Damping is taken once per frame, while movement and the timers use frame
// time, so the distance depends on the frame rate.
engine::Routine SpinController::Roll() {
    SpinStartAction.Invoke();
    _blinking = StartRoutine(BlinkLamps());
    float speed = _moveSpeed;
    for (float left = _forwardDurationTime; left > 0.0f;) {
        float dt = Engine().clock->DeltaTime();
        speed -= _dampingSpeed;
        SetStripX(StripX() - speed * dt);
        left -= dt;
        if (speed <= 0.0f) {
            break;
        }
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds(_changeDirectionTime);
    speed = _moveSpeed * 0.5f;
    for (float left = _backDurationTime; left > 0.0f;) {
        float dt = Engine().clock->DeltaTime();
        speed -= _dampingSpeed;
        SetStripX(StripX() + speed * dt);
        left -= dt;
        if (speed <= 0.0f) {
            break;
        }
        co_await engine::NextFrame{};
    }
    SpinItemModel* winner = ChooseWinner();
    if (winner != nullptr) {
        float from = StripX();
        // The gap from cell to pointer is measured in world positions and added to the strip's own
        // x: pointer at 500 and cell at 470 moves the strip by 30. ChooseWinner returns a cell
        // only when the pointer element exists, so it is not checked again.
        float to = from + _checkerTransform.Get()->Transform().WorldPosition().x -
                   winner->Rect()->Transform().WorldPosition().x;
        double start = Engine().clock->RealtimeSinceStartup();
        for (;;) {
            double elapsed = Engine().clock->RealtimeSinceStartup() - start;
            // _correctionSpeed is the slide's length in seconds: with 1, a quarter of a second
            // gives t = 0.25. Zero or less goes straight to the end and avoids the division.
            float t = _correctionSpeed > 0.0f
                          ? std::clamp(float(elapsed / _correctionSpeed), 0.0f, 1.0f)
                          : 1.0f;
            SetStripX(from + (to - from) * t);
            if (t >= 1.0f) {
                break;
            }
            co_await engine::NextFrame{};
        }
        _rolledSpinItemModel = winner;
        winner->SetItemWinState();
    }
    // Reached without a winner too; Collect then opens nothing in the wardrobe and only closes the
    // panel.
    Show(_startSpinButton, false);
    Show(_collectRewardButton, true);
    StopRoutine(_blinking);
    SpinEndAction.Invoke();
}

// Loops until its handle is stopped, by Roll at its end or by ClearStrip; without a lamps element
// it finishes at once. Index plus phase picks the colour, so neighbours differ and each lamp
// changes every phase.
engine::Routine SpinController::BlinkLamps() {
    engine::UIElement* lamps = _lamps.Get();
    const engine::Color on = engine::Color::FromHex("#FFE066");
    const engine::Color off = engine::Color::FromHex("#8A6BFF");
    for (int phase = 0; lamps != nullptr; ++phase) {
        for (std::size_t i = 0; i < lamps->ChildCount(); ++i) {
            if (auto* image = lamps->Child(i)->Get<engine::Image>()) {
                image->SetColor((i + std::size_t(phase)) % 2 == 0 ? on : off);
            }
        }
        co_await engine::WaitForSeconds(_lampBlinkSeconds);
    }
}

SpinItemModel* SpinController::ChooseWinner() {
    engine::UIElement* strip = _content.Get();
    if (strip == nullptr || strip->ChildCount() == 0 || _checkerTransform.Get() == nullptr) {
        return nullptr;
    }
    float pointer = _checkerTransform.Get()->Transform().WorldPosition().x;
    std::size_t middle = strip->ChildCount() / 2;
    SpinItemModel* best = nullptr;
    float bestDistance = 0.0f;
    // The middle cell, then the one before and the one after; a later one wins only if closer.
    for (std::size_t index : {middle, middle - 1, middle + 1}) {
        // With a single child, middle is 0 and middle - 1 wraps to a huge unsigned value, which
        // this check skips along with middle + 1.
        if (index >= strip->ChildCount()) {
            continue;
        }
        engine::UIElement* child = strip->Child(index);
        for (const auto& item : _items) {
            if (item->Rect() != child) {
                continue;
            }
            float distance = std::abs(child->Transform().WorldPosition().x - pointer);
            if (best == nullptr || distance < bestDistance) {
                best = item.get();
                bestDistance = distance;
            }
        }
    }
    return best;
}

void SpinController::OnCollectClicked() {
    if (_audioManager != nullptr) {
        _audioManager->PlaySound(SoundEnum::ButtonClick);
    }
    // The prize must be read before ClearStrip, which frees the model it points to.
    if (_rolledSpinItemModel != nullptr) {
        _wardrobeManager->OpenNewWardrobeItem(_rolledSpinItemModel->WardrobeCatergoryEnum(),
                                              _rolledSpinItemModel->WardrobeItemIndex());
    }
    ClosePanel();
    ClearStrip();
}

// The order matters: the routines stop first, as Roll keeps a pointer to the winning model across
// frames. The prize pointer is dropped before the models it points into, and the models before the
// elements they were built on.
void SpinController::ClearStrip() {
    StopRoutine(_rolling);
    StopRoutine(_blinking);
    _rolledSpinItemModel = nullptr;
    _items.clear();
    if (engine::UIElement* strip = _content.Get()) {
        strip->DestroyChildren();
    }
    SetStripX(0.0f);
}

}  // namespace vc
