#pragma once

#include <string>
#include <string_view>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/ui/ElementRef.h"
#include "game/SO/BaseStoreUIDataSO.h"

namespace vc::engine {
class Localization;
class UIElement;
}  // namespace vc::engine

namespace vc {

// The card of one store offer: "Picture", "Caption", "Offer" (the amount), the "Buy" button
// with its "Buy/Price" text (or the "Buy/Free" label of an advert) and a "Claimed" mark.
class BaseStoreItemUI {
public:
    engine::Action<BaseStoreItemUI&> ClickOfferAction;

    BaseStoreItemUI(engine::UIElement& root, const engine::Localization* localization);
    virtual ~BaseStoreItemUI() = default;
    BaseStoreItemUI(const BaseStoreItemUI&) = delete;
    BaseStoreItemUI& operator=(const BaseStoreItemUI&) = delete;

    virtual void PrepareStoreItemUI(const BaseStoreUIDataSO& data);
    engine::UIElement* Root() const { return _root.Get(); }
    std::string OfferText() const;

    std::string _beginningOfTextParams = "+";

protected:
    void SetText(std::string_view path, const std::string& text) const;
    void SetActive(std::string_view path, bool active) const;
    void SetSprite(std::string_view path, const std::string& sprite) const;
    static std::string Short(double value);

    engine::ElementRef _root;
    const engine::Localization* _localization;

private:
    engine::Subscriptions _subs;
};

}  // namespace vc
