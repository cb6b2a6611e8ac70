#pragma once

#include <string>
#include <string_view>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/scene/Component.h"
#include "engine/ui/ElementRef.h"
#include "engine/ui/layout/UILayoutLoader.h"

namespace vc {

// The privacy-policy gate: an overlay above everything, shown at each start until the player
// accepts the policy. Declining quits; the question comes back at the next start.
class PrivacyPolicyPanel final : public engine::Component {
public:
    static constexpr std::string_view kAcceptKey = "IsPrivacyPolicyAccept";
    static constexpr std::string_view kPolicyLink = "PrivacyPolicy";

    engine::Action<> OnAccept;

    void Awake() override;
    // Shows the overlay, or raises OnAccept at once for a player who accepted before.
    void Start() override;
    void OnDestroy() override;

    bool IsShown() const;

    // Set in the scene, or found in the layout.
    engine::ElementRef _canvas;
    engine::ElementRef _acceptPPButton;
    engine::ElementRef _openPPButton;
    engine::ElementRef _declinePPButton;
    std::string _layoutFile = "privacy_policy.json";

private:
    void BuildLayout();
    void SetShown(bool shown);
    void OnAcceptClicked();
    void OnOpenClicked();
    void OnDeclineClicked();

    engine::UILayoutResult _layout;
    engine::Subscriptions _subs;
};

}  // namespace vc
