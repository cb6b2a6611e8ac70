/*
 * Launches pooled currency icons one after another from a start point towards a counter, which
 * gives a small punch of its scale as each icon lands. AddCurrency picks the pool and target, ends
 * the previous flight and starts the Fly coroutine; Fly calls Launch for each icon, and the end of
 * an icon's tween calls Arrive. The ready callback is held in a member and fires after the last
 * launch, not after the last landing. Icon tweens are grouped under the icon element and punch
 * tweens under the target's transform, so each group can be stopped or completed on its own.
 */
#include "game/Controllers/FlyingCurrencyController.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UITree.h"
#include "engine/ui/layout/UILayoutLoader.h"

namespace vc {
namespace {

// Tweens of a point's scale are grouped under its transform, so that they can be completed
// without touching other tweens of the element.
const void* ScaleKey(const engine::UIElement& point) {
    return &point.Transform();
}

// The getter holds a reference and looks the element up on every call, so a tween that outlives
// its element reads a zero position instead of a dead pointer. MoveTo does nothing in that case.
auto PositionOf(const engine::ElementRef& ref) {
    return [ref] {
        engine::UIElement* e = ref.Get();
        return e != nullptr ? e->Transform().WorldPosition() : engine::Vector2{};
    };
}

auto MoveTo(const engine::ElementRef& ref) {
    return [ref](const engine::Vector2& position) {
        if (engine::UIElement* e = ref.Get()) {
            e->Transform().SetWorldPosition(position);
        }
    };
}

}  // namespace

void FlyingCurrencyController::Awake() {
    // If either pool was filled beforehand, the layout file is not loaded at all.
    if (!_softCurrencyObjects.empty() || !_hardCurrencyObjects.empty() || _layoutFile.empty() ||
        !HasEngine() || Engine().ui == nullptr) {
        return;
    }
    engine::UILayoutLoader loader;
    loader.SetTheme(Engine().theme);
    engine::UIElement* root = loader.LoadFile(_layoutFile, Engine().ui->Root()).Root();
    if (root == nullptr) {
        return;
    }
    const std::pair<const char*, std::vector<engine::ElementRef>*> pools[] = {
        {"Soft", &_softCurrencyObjects}, {"Hard", &_hardCurrencyObjects}};
    for (const auto& [name, pool] : pools) {
        engine::UIElement* group = root->FindChild(name);
        if (group == nullptr) {
            engine::Log::Error("Flying currency " + _layoutFile + ": no element " + name);
            continue;
        }
        for (const auto& icon : group->Children()) {
            // Icons stay hidden while idle; Launch shows them and Arrive hides them again.
            icon->SetActive(false);
            pool->emplace_back(icon.get());
        }
    }
}

void FlyingCurrencyController::OnDestroy() {
    // Arrival callbacks point back here.
    if (!HasEngine() || Engine().tweens == nullptr) {
        return;
    }
    // Only tweens grouped under the icons are killed. The punch on the target captures just an
    // element reference, so it can run on without this controller.
    for (const auto* pool : {&_softCurrencyObjects, &_hardCurrencyObjects}) {
        for (const engine::ElementRef& icon : *pool) {
            if (engine::UIElement* e = icon.Get()) {
                Engine().tweens->KillTarget(e);
            }
        }
    }
}

void FlyingCurrencyController::AddCurrency(const engine::UIElement* start, CurrencyEnum currency,
                                           int amount, ReadyCallback ready) {
    engine::Vector2 position;
    // Without a start element the icons begin at their own target; if that is missing too, the
    // default position is used.
    if (start != nullptr) {
        position = start->Transform().WorldPosition();
    } else if (engine::UIElement* target =
                   (currency == CurrencyEnum::Hard ? _hardCurrencyPoint : _softCurrencyPoint)
                       .Get()) {
        position = target->Transform().WorldPosition();
    }
    AddCurrency(position, currency, amount, std::move(ready));
}

void FlyingCurrencyController::AddCurrency(engine::Vector2 start, CurrencyEnum currency, int amount,
                                           ReadyCallback ready) {
    const std::vector<engine::ElementRef>* pool = nullptr;
    engine::ElementRef target;
    if (currency == CurrencyEnum::Hard) {
        pool = &_hardCurrencyObjects;
        target = _hardCurrencyPoint;
    } else if (currency == CurrencyEnum::Soft) {
        pool = &_softCurrencyObjects;
        target = _softCurrencyPoint;
    } else {
        // Any other currency returns before the running flight is touched, so that flight carries
        // on.
        return;
    }
    // One flight at a time; the flight it cuts short still reports to its caller, who may be
    // waiting for it to close a panel.
    StopRoutine(_flight);
    FirePendingReady();

    _readyCallback = std::move(ready);
    _startPosition = start;
    _currentTarget = target;
    _punchScale = engine::Vector3{_targetScaleFactor, _targetScaleFactor, 1.0f};

    const std::size_t available = pool->size();
    // One icon flies per unit as long as the pool suffices; otherwise the whole pool does. With 10
    // icons, an amount of 3 launches 3, while 50, 0 or a negative amount launches all 10.
    const std::size_t count = amount >= 1 && static_cast<std::size_t>(amount) <= available
                                  ? static_cast<std::size_t>(amount)
                                  : available;
    std::vector<engine::ElementRef> icons(pool->begin(),
                                          pool->begin() + static_cast<std::ptrdiff_t>(count));
    // With nothing to launch the flight reports at once, and its caller may start the next
    // one from there: only the newest flight is kept.
    const std::uint64_t flight = ++_flightCount;
    engine::RoutineHandle handle = StartRoutine(Fly(std::move(icons)));
    // A changed counter means that the ready callback, run inside StartRoutine, began a newer
    // flight whose handle is already in _flight. Storing the older handle would lose it.
    if (flight != _flightCount) {
        StopRoutine(handle);
        return;
    }
    _flight = handle;
    if (!_flight) {
        // No routine runner: nothing can fly, but the caller must still hear back.
        FirePendingReady();
    }
}

// The icon list is taken by value, so it lives in the coroutine's frame after AddCurrency has
// returned.
engine::Routine FlyingCurrencyController::Fly(std::vector<engine::ElementRef> icons) {
    const engine::ElementRef target = _currentTarget;
    if (engine::UIElement* point = target.Get(); point != nullptr && Engine().tweens != nullptr) {
        // Killing a punch leaves the scale wherever it had got to, so the reset that follows is
        // needed to begin from normal size.
        Engine().tweens->KillTarget(ScaleKey(*point));
    }
    ResetScale(target);
    for (const engine::ElementRef& icon : icons) {
        // The delay comes before each launch, the first one included: with a delay of 0.1 s, three
        // icons leave at 0.1, 0.2 and 0.3 s, and the ready callback fires right after the third.
        co_await engine::WaitForSeconds(_delayBetweenLaunchObjects);
        if (engine::UIElement* e = icon.Get()) {
            Launch(*e, target);
        }
    }
    FirePendingReady();
    co_await engine::WaitForSeconds((_objectMoveDuration + _delayBetweenLaunchObjects) *
                                    static_cast<float>(_softCurrencyObjects.size()));
    ResetScale(target);
}

void FlyingCurrencyController::Launch(engine::UIElement& icon, const engine::ElementRef& target) {
    engine::TweenManager* tweens = Engine().tweens;
    engine::UIElement* point = target.Get();
    if (tweens == nullptr || point == nullptr) {
        return;
    }
    const float shift =
        Engine().random != nullptr ? Engine().random->Range(-_objectShiftX, _objectShiftX) : 0.0f;
    // The icon may still be flying from an earlier call. Its old tweens would add to the new
    // moves, and its old completion would hide it halfway.
    tweens->KillTarget(&icon);
    icon.Transform().SetWorldPosition(_startPosition);
    icon.SetActive(true);

    const engine::Vector2 end = point->Transform().WorldPosition();
    const engine::ElementRef ref(&icon);
    // Two moves that add up to the target: the long one aims beside it, the short sideways one
    // brings the icon back over, which bends the path.
    tweens
        ->BlendBy(PositionOf(ref), MoveTo(ref),
                  engine::Vector2{end.x - shift - _startPosition.x, end.y - _startPosition.y},
                  _objectMoveDuration)
        .SetTarget(&icon)
        .OnComplete([this, ref, target] {
            if (engine::UIElement* e = ref.Get()) {
                Arrive(*e, target);
            }
        });
    tweens
        ->BlendBy(PositionOf(ref), MoveTo(ref), engine::Vector2{shift, 0.0f},
                  _objectShiftMoveDuration)
        .SetTarget(&icon);
}

void FlyingCurrencyController::Arrive(engine::UIElement& icon, const engine::ElementRef& target) {
    icon.SetActive(false);
    engine::UIElement* point = target.Get();
    if (point == nullptr) {
        return;
    }
    engine::TweenManager& tweens = *Engine().tweens;
    // The previous punch is brought to its end before the next one reads the scale. Otherwise
    // icons landing in quick succession would start from an already changed scale, and the counter
    // could drift away from its normal size.
    tweens.CompleteTarget(ScaleKey(*point));
    tweens
        .Punch(
            [target] {
                engine::UIElement* e = target.Get();
                return e != nullptr ? e->Transform().LocalScale() : engine::Vector3::One();
            },
            [target](const engine::Vector3& scale) {
                if (engine::UIElement* e = target.Get()) {
                    e->Transform().SetLocalScale(scale);
                }
            },
            _punchScale, _targetScaleDuration, 0, 1.0f)
        .SetTarget(ScaleKey(*point));
}

void FlyingCurrencyController::ResetScale(const engine::ElementRef& target) {
    if (engine::UIElement* point = target.Get()) {
        point->Transform().SetLocalScale(1.0f);
    }
}

void FlyingCurrencyController::FirePendingReady() {
    // The callback is moved out and the member cleared before the call, so each callback runs at
    // most once, and one that starts a new flight can store its own without having it wiped
    // afterwards.
    ReadyCallback ready = std::move(_readyCallback);
    _readyCallback = nullptr;
    if (ready) {
        ready();
    }
}

}  // namespace vc
