#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/scene/Component.h"
#include "game/Modules/PopUpSystem/ButtonEnum.h"
#include "game/Modules/PopUpSystem/PopUpBucket.h"
#include "game/Modules/PopUpSystem/PopUpEnum.h"
#include "game/Modules/PopUpSystem/PopUpInfoBucket.h"

namespace vc::engine {
class UIElement;
class UILayoutLoader;
struct UILayoutResult;
}  // namespace vc::engine

namespace vc {

// Holds every pop-up of the game and opens, fills and closes them by key.
//
// Opening queue: pop-ups flagged AddToOpeningQueue are shown one at a time, in the order they
// were asked for. Opening one appends it to the queue unless it is already there; it shows only
// when it stands at the head, otherwise it waits with whatever texts and callbacks its opener
// gave it. Closing a queued pop-up takes it out of the queue wherever it stands (a waiting one
// is thus cancelled); when it was the head, the new head opens and plays its open animation.
class PopUpUniversal final : public engine::Component {
public:
    using ButtonCallback = PopUpBucket::ButtonCallback;

    // The current scene's service; null when there is no scene or it has none.
    static PopUpUniversal* Instance();

    PopUpUniversal();
    ~PopUpUniversal() override;

    // Builds the pop-ups from content (unless some were added), the key map and the queue hooks.
    void Awake() override;
    void OnDestroy() override;

    // The pop-up of a key. A key without a pop-up is logged and answered with an inert pop-up
    // on which every operation does nothing.
    PopUpBucket& GetPopUp(PopUpEnum type);
    bool HasPopUp(PopUpEnum type) const;
    // Open, open animation, image (an empty name clears it), pop-up-wide callback, slider
    // maximum, then the texts in list order.
    PopUpBucket& OpenPopUp(PopUpEnum type, const ButtonCallback& callback = {},
                           const std::vector<PopUpInfoBucket>& info = {},
                           float maxSliderProgress = 1.0f, std::string_view sprite = {});
    void ClosePopUp(PopUpEnum type);
    // The element of that button of that pop-up (where flying rewards start), or null.
    engine::UIElement* GetButtonTransform(PopUpEnum popupType, ButtonEnum buttonType);

    // Adds a pop-up built elsewhere; before Awake.
    PopUpBucket& AddPopUp(std::unique_ptr<PopUpBucket> popUp);

    // Keys of the queue from its head, and of the pop-ups now shown.
    std::vector<PopUpEnum> OpeningQueue() const;
    std::vector<PopUpEnum> OpenPopUps() const;
    int StartAnimationHash() const { return _startAnimationHash; }

    // Set in the scene: the list of pop-up layouts (relative to content/ui) and the layouts'
    // directory (empty: content/ui). The theme is the engine's.
    std::string _popUpsFile = "popups.json";
    std::string _layoutDirectory;

private:
    PopUpBucket* Find(PopUpEnum type) const;
    void BuildFromContent();
    bool OnOpeningQueue(PopUpBucket& popUp);
    void OnClosingQueue(PopUpBucket& popUp);
    void Relocalize();

    std::vector<std::unique_ptr<PopUpBucket>> _popUps;
    std::deque<PopUpBucket*> _openingQueue;
    std::map<PopUpEnum, PopUpBucket*> _popUpsDict;
    bool _dictBuilt = false;
    int _startAnimationHash;
    PopUpBucket _missing;
    std::unique_ptr<engine::UILayoutLoader> _loader;
    std::vector<engine::UILayoutResult> _layouts;
    engine::Subscriptions _subs;
};

}  // namespace vc
