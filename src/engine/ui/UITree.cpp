/*
 * Turns pointer, keyboard and scripted input into calls on UI controls, and keeps layout and
 * sorted layers current for hit tests and drawing. A press goes through layout, layer collection
 * and a hit test, then climbs from the hit element to one that takes presses and one that takes
 * drags; later moves and the release act on those two stored elements. Scripted taps and drags
 * check that the target can be reached and then use the same pointer methods. Changes set dirty
 * marks that RunLayout and CollectLayers consume, so repeated queries between changes cost little.
 */
#include "engine/ui/UITree.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/ui/ApproximateTextMeasurer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace vc::engine {

const char* ToString(InputResult result) {
    switch (result) {
        case InputResult::Ok:
            return "ok";
        case InputResult::NotFound:
            return "not found";
        case InputResult::Inactive:
            return "inactive";
        case InputResult::Hidden:
            return "hidden";
        case InputResult::Missed:
            return "nothing hittable at its centre";
        case InputResult::Covered:
            return "covered";
        case InputResult::NoReceiver:
            return "does not react to input";
        case InputResult::NotInteractable:
            return "not interactable";
        case InputResult::NotAnInputField:
            return "not an input field";
    }
    // Reached for a value outside the enumerators; the switch has no default label, so a compiler
    // can warn when a new enumerator is not handled.
    return "?";
}

// The element constructor is private and open to UITree as a friend, which make_unique is not,
// hence the plain new. The root is the element with a null parent, where the upward walks in this
// class end.
UITree::UITree() : _measurer(&ApproximateTextMeasurer::Instance()) {
    _root = std::unique_ptr<UIElement>(new UIElement(*this, nullptr, std::string()));
}

UITree::~UITree() {
    // Tears the elements down while every other member is still alive, because elements and their
    // components unregister from the maps and lists held here.
    _root.reset();
}

// Ids start at 1 and count up without reuse, so an id kept after its element has gone does not
// come to mean a newer element.
std::uint64_t UITree::Register(UIElement& element) {
    std::uint64_t id = ++_nextId;
    _elements.emplace(id, &element);
    return id;
}

void UITree::Unregister(UIElement& element) {
    _elements.erase(element.Id());
}

UIElement* UITree::ElementById(std::uint64_t id) const {
    auto it = _elements.find(id);
    return it != _elements.end() ? it->second : nullptr;
}

UIElement* UITree::Find(std::string_view path) const {
    // An empty path gives null, not the root.
    if (path.empty()) {
        return nullptr;
    }
    return _root->Find(path);
}

void UITree::SetTextMeasurer(const TextMeasurer* measurer) {
    _measurer = measurer != nullptr ? measurer : &ApproximateTextMeasurer::Instance();
    // Text sizes may differ under the new measurer, so every group is arranged again.
    MarkLayoutDirty();
}

// Update skips the null slots and erases them once its walk is over.
void UITree::RemoveScrollRect(ScrollRect* scroll) {
    // Nulled, not erased: Update may be walking the list.
    std::replace(_scrollRects.begin(), _scrollRects.end(), scroll,
                 static_cast<ScrollRect*>(nullptr));
}

void UITree::RemoveLayoutGroup(LayoutGroup* group) {
    std::erase(_layoutGroups, group);
}

// ---- Rules -----------------------------------------------------------------------------------

bool UITree::CanvasDisabled(const UIElement& element) {
    const Canvas* canvas = element.Get<Canvas>();
    return canvas != nullptr && !canvas->Enabled();
}

// Must agree with the test in CollectLayersFrom, or a canvas would be visited in two layers or in
// none. For example, a plain nested canvas stays in the layer of the canvas above it (canvasLayer
// true), while the same canvas met from the root's layer (canvasLayer false) is skipped there
// because it has its own entry.
bool UITree::StartsOwnLayer(const UIElement& child, bool canvasLayer) {
    const Canvas* canvas = child.Get<Canvas>();
    return canvas != nullptr && (!canvas->Enabled() || !canvasLayer || canvas->OverrideSorting());
}

bool UITree::ClipsChildren(const UIElement& element) {
    if (const RectMask* mask = element.Get<RectMask>(); mask != nullptr && mask->Enabled()) {
        return true;
    }
    // A scroll view clips here when it is its own viewport; if the viewport is another element,
    // this element does not clip on the scroll view's account.
    const ScrollRect* scroll = element.Get<ScrollRect>();
    return scroll != nullptr && scroll->Enabled() && scroll->Viewport() == &element;
}

bool UITree::IsRaycastTarget(const UIElement& element) {
    const Image* image = element.Get<Image>();
    if (image != nullptr && image->Enabled() && image->RaycastTarget()) {
        return true;
    }
    const Text* text = element.Get<Text>();
    return text != nullptr && text->Enabled() && text->RaycastTarget();
}

// Returns the first enabled control in the order of the list. Whether it is interactable is left
// to the caller. The cast relies on all four kinds deriving from Selectable, so a kind added to
// the list must do so too.
Selectable* UITree::SelectableOf(const UIElement& element) {
    static constexpr UIComponentKind kKinds[] = {UIComponentKind::Button, UIComponentKind::Toggle,
                                                 UIComponentKind::Slider,
                                                 UIComponentKind::InputField};
    for (UIComponentKind kind : kKinds) {
        if (UIComponent* c = element.Get(kind); c != nullptr && c->Enabled()) {
            return static_cast<Selectable*>(c);
        }
    }
    return nullptr;
}

// A control that is not interactable still ends the climb, so a press on a greyed-out button is
// not handed to a control behind it.
UIElement* UITree::PressReceiver(UIElement* hit) const {
    for (UIElement* e = hit; e != nullptr; e = e->Parent()) {
        const PointerEvents* events = e->Get<PointerEvents>();
        if (SelectableOf(*e) != nullptr || (events != nullptr && events->Enabled())) {
            return e;
        }
    }
    return nullptr;
}

UIElement* UITree::DragHandler(UIElement* hit) const {
    for (UIElement* e = hit; e != nullptr; e = e->Parent()) {
        if (const ScrollRect* s = e->Get<ScrollRect>(); s != nullptr && s->Enabled()) {
            return e;
        }
        // Unlike in PressReceiver, a slider that is not interactable is passed over, so a drag
        // that starts on it can still move a scroll view above.
        if (const Slider* s = e->Get<Slider>(); s != nullptr && s->IsInteractable()) {
            return e;
        }
        if (const PointerEvents* p = e->Get<PointerEvents>(); p != nullptr && p->Enabled()) {
            return e;
        }
    }
    return nullptr;
}

// ---- Layers and hit testing -----------------------------------------------------------------

void UITree::CollectLayers() {
    // Hit tests run every frame (the tutorial's finger); the layers change far less often.
    if (!_layersDirty) {
        return;
    }
    _layersDirty = false;
    _layers.clear();
    // The root's layer has sort order 0, so a canvas with a negative order ends up beneath it.
    _layers.push_back({_root.get(), 0, 0});
    for (const auto& child : _root->Children()) {
        CollectLayersFrom(*child, false);
    }
    // The sort is stable, so equal orders keep tree order and the later one is on top. Collected
    // as root 0, A 0, B -1, the layers become B, root, A, and a hit test asks A first.
    std::stable_sort(_layers.begin(), _layers.end(),
                     [](const Layer& a, const Layer& b) { return a.sortOrder < b.sortOrder; });
}

void UITree::CollectLayersFrom(UIElement& element, bool underCanvas) {
    if (!element.ActiveSelf()) {
        return;
    }
    if (const Canvas* canvas = element.Get<Canvas>()) {
        if (!canvas->Enabled()) {
            // A disabled canvas hides its whole subtree, including nested canvases that override
            // sorting.
            return;
        }
        if (!underCanvas || canvas->OverrideSorting()) {
            _layers.push_back(
                {&element, canvas->SortOrder(), static_cast<std::uint32_t>(_layers.size())});
        }
        // Set even when this canvas made no layer of its own; canvases below then need
        // OverrideSorting to get one.
        underCanvas = true;
    }
    for (const auto& child : element.Children()) {
        CollectLayersFrom(*child, underCanvas);
    }
}

// Searches in reverse drawing order: later siblings before earlier ones, and children before the
// element itself, since children are drawn over it. A child outside its parent's rectangle can
// still be hit unless the parent clips.
UIElement* UITree::HitInSubtree(UIElement& element, Vector2 position, bool canvasLayer) {
    // A group that does not block raycasts removes the element and its subtree from this layer's
    // search.
    if (const CanvasGroup* group = element.Get<CanvasGroup>();
        group != nullptr && group->Enabled() && !group->BlocksRaycasts()) {
        return nullptr;
    }
    // Clipping cuts off the children only; the element's own test below does not depend on it.
    bool childrenReachable =
        !ClipsChildren(element) || element.Transform().ContainsWorldPoint(position);
    if (childrenReachable) {
        const auto& children = element.Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            UIElement& child = **it;
            if (!child.ActiveSelf() || StartsOwnLayer(child, canvasLayer)) {
                continue;
            }
            if (UIElement* hit = HitInSubtree(child, position, canvasLayer)) {
                return hit;
            }
        }
    }
    if (IsRaycastTarget(element) && element.Transform().ContainsWorldPoint(position)) {
        return &element;
    }
    return nullptr;
}

UIElement* UITree::HitTest(Vector2 position) {
    // Layout comes first because it may move the rectangles tested below.
    RunLayout();
    CollectLayers();
    for (auto it = _layers.rbegin(); it != _layers.rend(); ++it) {
        UIElement* root = it->root;
        bool blocked = false;
        // HitInSubtree starts at the layer's root and cannot see a group above it, so the
        // ancestors are checked here. Without this, a nested canvas would stay hittable under a
        // group that lets touches through.
        for (const UIElement* e = root->Parent(); e != nullptr; e = e->Parent()) {
            const CanvasGroup* group = e->Get<CanvasGroup>();
            if (group != nullptr && group->Enabled() && !group->BlocksRaycasts()) {
                blocked = true;
                break;
            }
        }
        if (blocked) {
            continue;
        }
        if (UIElement* hit = HitInSubtree(*root, position, root != _root.get())) {
            return hit;
        }
    }
    return nullptr;
}

// ---- Pointer ----------------------------------------------------------------------------------

PointerEventData UITree::EventData(Vector2 delta) const {
    return PointerEventData{_pointer, _pressPosition, delta};
}

// Hover belongs to the press receiver, not to the raw hit, so moving from a button's image to its
// label changes nothing.
void UITree::SetHover(UIElement* hit) {
    UIElement* receiver = PressReceiver(hit);
    UIElement* previous = _hoverElement.Get();
    if (receiver == previous) {
        return;
    }
    if (previous != nullptr) {
        if (Selectable* s = SelectableOf(*previous)) {
            s->_hovered = false;
        }
    }
    _hoverElement = receiver;
    if (receiver != nullptr) {
        if (Selectable* s = SelectableOf(*receiver)) {
            s->_hovered = true;
        }
    }
}

void UITree::ReleasePressVisual() {
    if (UIElement* pressed = _pressElement.Get()) {
        if (Selectable* s = SelectableOf(*pressed)) {
            s->_pressed = false;
        }
    }
}

void UITree::PointerDown(Vector2 position) {
    // A second press without a release ends the first one, so its drag is closed and its pressed
    // look cleared.
    if (_pressed) {
        PointerCancel();
    }
    _pointer = position;
    _pressPosition = position;
    _pressed = true;
    _dragging = false;
    _clickCancelled = false;

    UIElement* hit = HitTest(position);
    UIElement* receiver = PressReceiver(hit);
    UIElement* dragHandler = DragHandler(hit);
    _pressElement = receiver;
    _dragElement = dragHandler;
    SetHover(hit);

    // Pressing anywhere but the focused field ends its edit.
    if (InputField* focused = FocusedInputField();
        focused != nullptr && &focused->Element() != receiver) {
        SetFocus(nullptr);
    }

    PointerEventData data = EventData({});
    if (UIElement* e = _dragElement.Get()) {
        if (ScrollRect* scroll = e->Get<ScrollRect>(); scroll != nullptr && scroll->Enabled()) {
            scroll->StopMovement();  // a touch stops a glide
        } else if (PointerEvents* events = e->Get<PointerEvents>()) {
            events->onInitializePotentialDrag.Invoke(data);
        }
    }
    // The stored references are read again after each callback, because a handler can change the
    // press; one that calls PointerCancel, for instance, empties them.
    if (UIElement* e = _pressElement.Get()) {
        if (Selectable* s = SelectableOf(*e); s != nullptr && s->IsInteractable()) {
            s->_pressed = true;
            s->OnPress(position);
        }
    }
    if (UIElement* e = _pressElement.Get()) {
        if (PointerEvents* events = e->Get<PointerEvents>();
            events != nullptr && events->Enabled()) {
            events->onPointerDown.Invoke(data);
        }
    }
    // A slider follows the pointer from the press on, without a threshold.
    if (UIElement* e = _dragElement.Get(); e != nullptr && e == _pressElement.Get()) {
        if (Slider* slider = e->Get<Slider>(); slider != nullptr && slider->IsInteractable()) {
            _dragging = true;
            _clickCancelled = true;
        }
    }
}

void UITree::BeginDrag() {
    _dragging = true;
    UIElement* e = _dragElement.Get();
    if (e == nullptr) {
        return;
    }
    if (ScrollRect* scroll = e->Get<ScrollRect>(); scroll != nullptr && scroll->Enabled()) {
        // The drag starts from the press position, not the current one, so the distance covered
        // before the threshold still counts.
        scroll->BeginDrag(_pressPosition);
    } else if (PointerEvents* events = e->Get<PointerEvents>(); events != nullptr) {
        events->onBeginDrag.Invoke(EventData(_pointer - _pressPosition));
    }
}

// Scroll views and sliders work from the absolute position; pointer events get the movement since
// the previous move. A scroll view takes precedence over a slider, and a slider over events.
void UITree::DragTo(Vector2 position, Vector2 delta) {
    UIElement* e = _dragElement.Get();
    if (e == nullptr) {
        return;
    }
    if (ScrollRect* scroll = e->Get<ScrollRect>(); scroll != nullptr && scroll->Enabled()) {
        scroll->Drag(position);
    } else if (Slider* slider = e->Get<Slider>(); slider != nullptr && slider->IsInteractable()) {
        slider->SetFromPointer(position);
    } else if (PointerEvents* events = e->Get<PointerEvents>(); events != nullptr) {
        events->onDrag.Invoke(EventData(delta));
    }
}

void UITree::EndDrag() {
    UIElement* e = _dragElement.Get();
    if (e == nullptr) {
        return;
    }
    // Enabled is not checked, so a scroll view that was switched off in mid-drag is still told
    // that the drag ended.
    if (ScrollRect* scroll = e->Get<ScrollRect>()) {
        scroll->EndDrag();
    }
    if (PointerEvents* events = e->Get<PointerEvents>();
        events != nullptr && e->Get<ScrollRect>() == nullptr && e->Get<Slider>() == nullptr) {
        events->onEndDrag.Invoke(EventData({}));
    }
}

void UITree::PointerMove(Vector2 position) {
    // Taken before _pointer is overwritten, or the delta would be zero.
    Vector2 delta = position - _pointer;
    _pointer = position;
    if (!_pressed) {
        SetHover(HitTest(position));
        return;
    }
    // Measured from the press, so slow drift adds up. With a threshold of 20, a press at (100,
    // 100) moved to (100, 120) is still a click, and at (100, 121) it is not.
    if (!_dragging && Vector2::Distance(position, _pressPosition) > _dragThreshold) {
        // Past the threshold the press is no longer a click; a drag handler takes over.
        _clickCancelled = true;
        ReleasePressVisual();
        // With no drag handler the press merely loses its click, and _dragging stays false.
        if (_dragElement.Get() != nullptr) {
            BeginDrag();
        }
    }
    if (_dragging) {
        DragTo(position, delta);
    }
}

void UITree::PointerUp(Vector2 position) {
    if (!_pressed) {
        return;
    }
    // A release at a new position is first handled as a move, so the threshold and a running drag
    // see the final point.
    if (position != _pointer) {
        PointerMove(position);
    }
    // Cleared before the handlers run: PointerCancel called from one then returns at once, and the
    // drag is ended by the single call below.
    _pressed = false;
    ReleasePressVisual();
    bool wasDragging = _dragging;
    _dragging = false;
    PointerEventData data = EventData({});

    UIElement* pressed = _pressElement.Get();
    if (pressed != nullptr) {
        if (PointerEvents* events = pressed->Get<PointerEvents>();
            events != nullptr && events->Enabled()) {
            events->onPointerUp.Invoke(data);
        }
    }
    pressed = _pressElement.Get();
    // A click needs the same receiver under the pointer at release as at press. The hit test is
    // repeated because the handler above may have moved or hidden things.
    if (!_clickCancelled && pressed != nullptr && PressReceiver(HitTest(position)) == pressed) {
        if (Selectable* s = SelectableOf(*pressed); s != nullptr && s->IsInteractable()) {
            s->OnClick();
        }
        if (UIElement* still = _pressElement.Get()) {
            if (PointerEvents* events = still->Get<PointerEvents>();
                events != nullptr && events->Enabled()) {
                events->onPointerClick.Invoke(data);
            }
        }
    }
    if (wasDragging) {
        EndDrag();
    }
    _pressElement = nullptr;
    _dragElement = nullptr;
}

// Ends a running drag but raises neither onPointerUp nor a click.
void UITree::PointerCancel() {
    if (!_pressed) {
        return;
    }
    _pressed = false;
    ReleasePressVisual();
    if (_dragging) {
        _dragging = false;
        // Must run before _dragElement is cleared, since EndDrag reads its target from there.
        EndDrag();
    }
    _pressElement = nullptr;
    _dragElement = nullptr;
}

void UITree::PointerScroll(Vector2 position, Vector2 delta) {
    UIElement* hit = HitTest(position);
    for (UIElement* e = hit; e != nullptr; e = e->Parent()) {
        if (ScrollRect* scroll = e->Get<ScrollRect>(); scroll != nullptr && scroll->Enabled()) {
            scroll->StopMovement();
            scroll->Scroll(delta);
            // The nearest enabled scroll view takes the wheel; outer ones get nothing, even when
            // the inner one has no room left to move.
            return;
        }
    }
}

// ---- Keyboard ---------------------------------------------------------------------------------

InputField* UITree::FocusedInputField() const {
    UIElement* e = _focused.Get();
    return e != nullptr ? e->Get<InputField>() : nullptr;
}

void UITree::SetFocus(InputField* field) {
    InputField* previous = FocusedInputField();
    if (previous == field) {
        return;
    }
    // Focus changes before onEndEdit is raised, so a handler sees the new state and may set the
    // focus itself.
    _focused = field != nullptr ? &field->Element() : nullptr;
    if (field != nullptr) {
        field->ResetCaret();
    }
    if (previous != nullptr) {
        std::string text = previous->GetText();  // a handler may destroy the field
        previous->onEndEdit.Invoke(text);
    }
}

void UITree::TextInput(std::string_view utf8) {
    if (InputField* field = FocusedInputField()) {
        field->Type(utf8);
    }
}

void UITree::KeyBackspace() {
    if (InputField* field = FocusedInputField()) {
        field->Backspace();
    }
}

void UITree::KeyEnter() {
    SetFocus(nullptr);
}

// ---- Headless driving -------------------------------------------------------------------------

InputOutcome UITree::CheckReachable(UIElement* element, std::string_view path) {
    if (element == nullptr) {
        return {InputResult::NotFound, std::string(path)};
    }
    // The whole chain is checked for inactive elements first, so an element that is both inactive
    // and hidden reports Inactive. The detail names the nearest element that causes the refusal.
    for (const UIElement* e = element; e != nullptr; e = e->Parent()) {
        if (!e->ActiveSelf()) {
            return {InputResult::Inactive, e->Path()};
        }
    }
    for (const UIElement* e = element; e != nullptr; e = e->Parent()) {
        if (CanvasDisabled(*e)) {
            return {InputResult::Hidden, "canvas off: " + e->Path()};
        }
        const CanvasGroup* group = e->Get<CanvasGroup>();
        if (group != nullptr && group->Enabled() && !group->BlocksRaycasts()) {
            return {InputResult::Hidden, "group lets touches through: " + e->Path()};
        }
    }
    return {};
}

namespace {
// Aim accepts a hit on an ancestor or a descendant of the target: a tap aimed at a button usually
// lands on its label. A sibling on top counts as covering it.
bool Related(const UIElement& a, const UIElement& b) {
    return &a == &b || a.IsDescendantOf(b) || b.IsDescendantOf(a);
}
}  // namespace

// The centre and hit are meant for use when the outcome is Ok; on an early return they may be
// unset.
InputOutcome UITree::Aim(std::string_view path, Vector2& centre, UIElement*& hit) {
    UIElement* element = Find(path);
    if (InputOutcome check = CheckReachable(element, path); !check) {
        return check;
    }
    // Drops a press left over from earlier input, so the scripted one starts from a clean state.
    PointerCancel();
    RunLayout();
    centre = element->Transform().WorldCenter();
    // A finger cannot press what has slid off the screen.
    if (!Root().Transform().ContainsWorldPoint(centre)) {
        return {InputResult::Missed, "off the screen: " + std::string(path)};
    }
    hit = HitTest(centre);
    if (hit == nullptr) {
        return {InputResult::Missed, std::string(path)};
    }
    if (!Related(*hit, *element)) {
        return {InputResult::Covered, hit->Path()};
    }
    return {};
}

InputOutcome UITree::Tap(std::string_view path) {
    Vector2 centre;
    UIElement* hit = nullptr;
    if (InputOutcome aim = Aim(path, centre, hit); !aim) {
        return aim;
    }
    UIElement* receiver = PressReceiver(hit);
    if (receiver == nullptr) {
        return {InputResult::NoReceiver, std::string(path)};
    }
    Selectable* selectable = SelectableOf(*receiver);
    const PointerEvents* events = receiver->Get<PointerEvents>();
    bool hasEvents = events != nullptr && events->Enabled();
    // A control that is not interactable is refused unless enabled PointerEvents sit beside it,
    // since those receive the press regardless.
    if (selectable != nullptr && !selectable->IsInteractable() && !hasEvents) {
        return {InputResult::NotInteractable, receiver->Path()};
    }
    // Ok means that the press and release were sent, not that a click followed; a tap on a slider
    // moves it without one.
    PointerDown(centre);
    PointerUp(centre);
    return {};
}

InputOutcome UITree::Drag(std::string_view path, float dx, float dy, int steps) {
    Vector2 start;
    UIElement* hit = nullptr;
    if (InputOutcome aim = Aim(path, start, hit); !aim) {
        return aim;
    }
    if (DragHandler(hit) == nullptr) {
        return {InputResult::NoReceiver, std::string(path)};
    }
    steps = std::max(1, steps);
    Vector2 delta{dx, dy};
    PointerDown(start);
    for (int i = 1; i <= steps; ++i) {
        // Each point is computed from the start, so rounding does not build up. For dx 80 in 8
        // steps the moves are at 10, 20, 30 and so on; with a threshold of 20 the drag begins at
        // the third.
        PointerMove(start + delta * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    PointerUp(start + delta);
    return {};
}

InputOutcome UITree::TypeText(std::string_view path, std::string_view text) {
    UIElement* element = Find(path);
    // A missing element falls through to Tap, which reports NotFound.
    if (element != nullptr && element->Get<InputField>() == nullptr) {
        return {InputResult::NotAnInputField, std::string(path)};
    }
    if (InputOutcome tap = Tap(path); !tap) {
        return tap;
    }
    InputField* field = element->Get<InputField>();
    // TextInput writes to whichever field has the focus, so typing goes on only if the tap gave it
    // to this one.
    if (field == nullptr || !field->IsFocused()) {
        return {InputResult::NotInteractable, std::string(path)};
    }
    field->SetText(std::string());
    TextInput(text);
    KeyEnter();
    return {};
}

// ---- Frame --------------------------------------------------------------------------------------

void UITree::Update(float unscaledDt) {
    RunLayout();
    if (InputField* focused = FocusedInputField();
        focused != nullptr && !focused->IsInteractable()) {
        SetFocus(nullptr);  // hidden or disabled while editing: the edit ends
    }
    // An element hidden while held loses its press, so a later release does not click it.
    if (UIElement* pressed = _pressElement.Get();
        pressed != nullptr && !pressed->ActiveInHierarchy()) {
        PointerCancel();
    }
    // Indexing up to a count taken beforehand lets a Tick add scroll views: the vector may
    // reallocate, and the new ones wait for the next frame.
    std::size_t count = _scrollRects.size();
    for (std::size_t i = 0; i < count; ++i) {
        ScrollRect* scroll = _scrollRects[i];
        if (scroll != nullptr && scroll->IsActiveAndEnabled()) {
            scroll->Tick(unscaledDt);
        }
    }
    std::erase(_scrollRects, nullptr);
    if (InputField* focused = FocusedInputField()) {
        focused->BlinkTick(unscaledDt);
    }
    // Scrolling and handlers above may have changed the layout, so it is settled again before the
    // frame is drawn.
    RunLayout();
}

namespace {

// If an element has both kinds, the horizontal group is the one found.
LayoutGroup* GroupOn(const UIElement& element) {
    if (auto* h = element.Get<HorizontalLayoutGroup>()) {
        return h;
    }
    return element.Get<VerticalLayoutGroup>();
}

// Anchors that differ on either axis tie the element's size to its parent's on that axis.
bool StretchesWithParent(const RectTransform& t) {
    return t.AnchorMin().x != t.AnchorMax().x || t.AnchorMin().y != t.AnchorMax().y;
}

}  // namespace

void UITree::MarkGroupDirty(LayoutGroup* group) {
    if (group != nullptr) {
        group->_dirty = true;
        _layoutDirty = true;
    }
}

// Follows a size change down through stretched children and stops at a child with fixed anchors,
// whose subtree is left alone.
void UITree::MarkSubtreeGroupsDirty(const UIElement& element) {
    MarkGroupDirty(GroupOn(element));
    for (const auto& child : element.Children()) {
        // A child with fixed anchors keeps its size whatever its parent's size.
        if (StretchesWithParent(child->Transform())) {
            MarkSubtreeGroupsDirty(*child);
        }
    }
}

void UITree::MarkLayoutDirty(const UIElement& element, bool sizeChanged) {
    _layoutDirty = true;
    ++_changeVersion;
    // The next pass marks every group anyway. The flag and the version are set before this return,
    // so callers comparing ChangeVersion still notice the change.
    if (_allGroupsDirty) {
        return;
    }
    // The parent's group places this element, so its arrangement may no longer fit.
    if (const UIElement* parent = element.Parent()) {
        MarkGroupDirty(GroupOn(*parent));
    }
    if (sizeChanged) {
        MarkSubtreeGroupsDirty(element);
    }
}

void UITree::RunLayout() {
    if (!_layoutDirty) {
        return;
    }
    auto depth = [](const LayoutGroup* g) {
        int d = 0;
        for (const UIElement* e = &g->Element(); e != nullptr; e = e->Parent()) {
            ++d;
        }
        return d;
    };
    // Counts arrangements, not distinct groups: one arranged in two rounds adds two. When nothing
    // is dirty the previous count stands.
    _lastArrangeCount = 0;
    // Only dirty groups are arranged, deepest first; what they move marks the groups it affects,
    // which the next round picks up. Inactive groups keep their mark until they are shown.
    constexpr int kMaxRounds = 16;
    std::vector<std::pair<int, LayoutGroup*>> groups;
    for (int round = 0; round < kMaxRounds; ++round) {
        // Cleared before arranging, so that marks made during Arrange are not lost.
        _layoutDirty = false;
        if (_allGroupsDirty) {
            _allGroupsDirty = false;
            for (LayoutGroup* g : _layoutGroups) {
                g->_dirty = true;
            }
        }
        groups.clear();
        for (LayoutGroup* g : _layoutGroups) {
            if (g->_dirty && g->IsActiveAndEnabled()) {
                groups.emplace_back(depth(g), g);
            }
        }
        if (groups.empty()) {
            return;
        }
        // Children settle before the groups that contain them. With the root at depth 1, a group
        // at depth 4 is arranged before one at depth 2, which can then use the sizes it produced.
        std::stable_sort(groups.begin(), groups.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (auto& [d, g] : groups) {
            g->Arrange();
            g->_dirty = false;  // its own moves do not call for another pass over it
            ++_lastArrangeCount;
        }
    }
    // Still moving after many rounds: carry on next frame rather than spin here.
    _layoutDirty = true;
}

void UITree::BuildDrawList(DrawList& list) {
    // The builder reads element rectangles, so pending layout has to be applied first.
    RunLayout();
    DrawListBuilder(*this, list).Build();
}

}  // namespace vc::engine
