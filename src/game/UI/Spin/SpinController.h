/*
 * Declares a panel that deals a strip of cells, spins it and hands over the one it stops on. Bind
 * and Awake come first, then SpinReady for each spin; the two actions mark the start and end of a
 * roll. The panel owns the cell models, so pointers taken from RolledItem or Items last only until
 * the strip is next cleared.
 */
#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/ElementRef.h"
#include "engine/ui/layout/UILayoutLoader.h"
#include "game/Enums/ImageEnum.h"
#include "game/UI/Panels/BaseUIPanel.h"
#include "game/UI/Spin/SpinItemModel.h"

namespace vc {

class AudioManager;
class WardrobeManager;
class WardrobeItemDataSO;

// The free spin earned by image levels: a strip of the part's clothes runs past the pointer,
// slows, bounces back, settles on one, and the player collects it into the wardrobe. The lamps
// around the window blink while it rolls.
class SpinController final : public BaseUIPanel {
public:
    struct Refs {
        WardrobeManager& wardrobe;
        AudioManager* audio = nullptr;  // optional
    };

    engine::Action<> SpinEndAction;
    engine::Action<> SpinStartAction;

    SpinController();
    void Bind(const Refs& refs);
    void Awake() override;
    void OnDestroy() override;

    void SpinReady(ImageEnum part);
    bool LoadContent(const std::string& path);
    // Null until the roll has settled on a cell, and null again after a collect or a new
    // SpinReady.
    const SpinItemModel* RolledItem() const { return _rolledSpinItemModel; }
    const std::vector<std::unique_ptr<SpinItemModel>>& Items() const { return _items; }
    bool IsRolling() const { return _rolling.IsRunning(); }

    float _forwardDurationTime = 1.5f;
    float _backDurationTime = 1.5f;
    // Taken off the speed once per frame, not per second, in both directions of the roll.
    float _dampingSpeed = 0.2f;
    float _moveSpeed = 20.0f;
    // Seconds that the closing slide onto the winner takes, not a speed; zero or less makes it
    // instant.
    float _correctionSpeed = 1.0f;
    float _changeDirectionTime = 0.2f;
    float _lampBlinkSeconds = 0.15f;
    std::string _layoutFile = "spin.json";

private:
    void OnStartClicked();
    void OnCollectClicked();
    engine::Routine Roll();
    engine::Routine BlinkLamps();
    SpinItemModel* ChooseWinner();
    void ClearStrip();
    float StripX() const;
    void SetStripX(float x);
    float ExpectedTravel() const;
    static void Show(const engine::ElementRef& ref, bool shown);

    WardrobeManager* _wardrobeManager = nullptr;
    AudioManager* _audioManager = nullptr;
    engine::ElementRef _startSpinButton;
    engine::ElementRef _collectRewardButton;
    engine::ElementRef _content;
    engine::ElementRef _checkerTransform;
    engine::ElementRef _lamps;
    std::vector<std::unique_ptr<SpinItemModel>> _items;
    // Points into _items and owns nothing, so it is reset before they are cleared.
    SpinItemModel* _rolledSpinItemModel = nullptr;
    std::mt19937 _systemRandom{std::random_device{}()};
    engine::UILayoutLoader _loader;
    engine::RoutineHandle _rolling;
    engine::RoutineHandle _blinking;
    float _cellWidth = 240.0f;
    engine::Subscriptions _subs;
};

}  // namespace vc
