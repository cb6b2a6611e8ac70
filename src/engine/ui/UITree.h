#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/events/Action.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ElementRef.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIElement.h"

namespace vc::engine {

class DrawList;
class TextMeasurer;
class ScrollRect;
class InputField;
class LayoutGroup;
class Selectable;

// Why a programmatic tap, drag or typing did or did not happen.
enum class InputResult : std::uint8_t {
    Ok,
    NotFound,         // no element at that path
    Inactive,         // the element or one above it is inactive
    Hidden,           // under a disabled canvas or a group that lets raycasts through
    Missed,           // nothing hittable at its centre (zero size, clipped away, no target)
    Covered,          // another element is on top at its centre
    NoReceiver,       // nothing there reacts to presses (or drags)
    NotInteractable,  // the control (or a canvas group above it) is not interactable
    NotAnInputField,
};

struct InputOutcome {
    InputResult result = InputResult::Ok;
    std::string detail;  // the covering element's path, or what was missing

    bool Ok() const { return result == InputResult::Ok; }
    explicit operator bool() const { return Ok(); }
};

const char* ToString(InputResult result);

// The retained UI: the element tree, pointer and keyboard input, layout and the draw list.
// Coordinates are reference units (1080 x 1920, y up); the root fills the canvas.
// The tree holds no GL state; the renderer reads the DrawList it builds.
class UITree {
public:
    // A pressed button's click sound, raised just before its click.
    Action<const std::string&> ClickSoundAction;

    UITree();
    ~UITree();
    UITree(const UITree&) = delete;
    UITree& operator=(const UITree&) = delete;

    UIElement& Root() { return *_root; }
    const UIElement& Root() const { return *_root; }
    // Names from the root, '/'-separated: "Main/CurrencyPanel/SoftButton".
    UIElement* Find(std::string_view path) const;
    UIElement* ElementById(std::uint64_t id) const;

    const TextMeasurer& Measurer() const { return *_measurer; }
    // Null restores the approximate measurer. The measurer must outlive the tree.
    void SetTextMeasurer(const TextMeasurer* measurer);
    // Names for <sprite=N>, by index (content's icon set).
    void SetSpriteIndexNames(std::vector<std::string> names) { _spriteNames = std::move(names); }
    const std::vector<std::string>& SpriteIndexNames() const { return _spriteNames; }

    // Pointer (mouse and touch alike), in reference units.
    void PointerDown(Vector2 position);
    void PointerMove(Vector2 position);
    void PointerUp(Vector2 position);
    // Drops the press without a click (window lost focus, touch cancelled).
    void PointerCancel();
    // Mouse wheel over a scroll view; delta in reference units.
    void PointerScroll(Vector2 position, Vector2 delta);
    bool IsPointerDown() const { return _pressed; }
    Vector2 PointerPosition() const { return _pointer; }
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float units) { _dragThreshold = units; }

    // Keyboard, for the focused input field.
    void TextInput(std::string_view utf8);
    void KeyBackspace();
    void KeyEnter();
    InputField* FocusedInputField() const;
    void SetFocus(InputField* field);

    // The topmost hittable element at a point, or null.
    UIElement* HitTest(Vector2 position);

    // Headless driving through the same input path. Tap presses and releases at the element's
    // centre; Drag presses there, moves by (dx, dy) in steps and releases; TypeText focuses an
    // input field with a tap, replaces its text and ends the edit.
    InputOutcome Tap(std::string_view path);
    InputOutcome Drag(std::string_view path, float dx, float dy, int steps = 8);
    InputOutcome TypeText(std::string_view path, std::string_view text);

    // Per frame, on unscaled time: layout, scroll inertia, caret blink.
    void Update(float unscaledDt);
    // Runs the layout groups if anything changed since the last pass.
    void RunLayout();
    // Everything is arranged again on the next pass (structure, measurer).
    void MarkLayoutDirty() {
        _layoutDirty = true;
        _allGroupsDirty = true;
        _layersDirty = true;
        ++_changeVersion;
    }
    // Canvases, their order or what is shown changed: the layers are collected again.
    void MarkLayersDirty() {
        _layersDirty = true;
        ++_changeVersion;
    }
    // Counts changes a hit test can see (transforms, what is shown, raycast settings): a caller
    // may keep a hit test's answer while the count stands and no layout is pending.
    std::uint64_t ChangeVersion() const { return _changeVersion; }
    void NoteChange() { ++_changeVersion; }
    // Only what an element's change can affect: the group arranging it and, when its size may
    // have changed, the groups in its own subtree.
    void MarkLayoutDirty(const UIElement& element, bool sizeChanged);
    bool LayoutDirty() const { return _layoutDirty; }
    // Groups arranged by the last RunLayout, counted for tests and benchmarks.
    std::size_t LastArrangeCount() const { return _lastArrangeCount; }
    void BuildDrawList(DrawList& list);

private:
    friend class UIElement;
    friend class ScrollRect;
    friend class InputField;
    friend class LayoutGroup;
    friend class DrawListBuilder;

    struct Layer {
        UIElement* root;
        int sortOrder;
        std::uint32_t order;
    };

    std::uint64_t Register(UIElement& element);
    void Unregister(UIElement& element);
    void AddScrollRect(ScrollRect* scroll) { _scrollRects.push_back(scroll); }
    void RemoveScrollRect(ScrollRect* scroll);
    void AddLayoutGroup(LayoutGroup* group) { _layoutGroups.push_back(group); }
    void RemoveLayoutGroup(LayoutGroup* group);
    void MarkGroupDirty(LayoutGroup* group);
    void MarkSubtreeGroupsDirty(const UIElement& element);
    void OnFocusedFieldGone(InputField* field);

    void CollectLayers();
    void CollectLayersFrom(UIElement& element, bool underCanvas);
    UIElement* HitInSubtree(UIElement& element, Vector2 position, bool canvasLayer);
    InputOutcome CheckReachable(UIElement* element, std::string_view path);
    // Finds the element, checks it can be reached and hit-tests its centre.
    InputOutcome Aim(std::string_view path, Vector2& centre, UIElement*& hit);

    // Rules shared by hit testing and drawing.
    // Skipped by its parent's layer: drawn as a layer of its own, or hidden by its canvas.
    static bool StartsOwnLayer(const UIElement& child, bool canvasLayer);
    static bool CanvasDisabled(const UIElement& element);
    static bool ClipsChildren(const UIElement& element);
    static bool IsRaycastTarget(const UIElement& element);
    static Selectable* SelectableOf(const UIElement& element);

    // The nearest element at or above `hit` that takes presses / drags.
    UIElement* PressReceiver(UIElement* hit) const;
    UIElement* DragHandler(UIElement* hit) const;
    void SetHover(UIElement* hit);
    void ReleasePressVisual();
    void BeginDrag();
    void DragTo(Vector2 position, Vector2 delta);
    void EndDrag();
    PointerEventData EventData(Vector2 delta) const;

    std::vector<Layer> _layers;
    std::unordered_map<std::uint64_t, UIElement*> _elements;
    std::uint64_t _nextId = 0;
    const TextMeasurer* _measurer;
    std::vector<std::string> _spriteNames;
    std::vector<ScrollRect*> _scrollRects;
    std::vector<LayoutGroup*> _layoutGroups;
    bool _layoutDirty = true;
    bool _allGroupsDirty = true;
    bool _layersDirty = true;
    std::uint64_t _changeVersion = 0;
    std::size_t _lastArrangeCount = 0;

    // Pointer state.
    bool _pressed = false;
    bool _dragging = false;
    bool _clickCancelled = false;
    float _dragThreshold = 20.0f;
    Vector2 _pointer;
    Vector2 _pressPosition;
    ElementRef _pressElement;  // the press receiver's element
    ElementRef _dragElement;
    ElementRef _hoverElement;
    ElementRef _focused;

    std::unique_ptr<UIElement> _root;  // last: destroyed first, while the registries still exist
};

}  // namespace vc::engine
