#pragma once

#include <string>

#include "engine/events/Action.h"
#include "engine/events/Subscriptions.h"
#include "engine/ui/ElementRef.h"
#include "game/Enums/CurrencyEnum.h"
#include "game/Enums/ImageEnum.h"

namespace vc::engine {
class UIElement;
}

namespace vc {

class ImageItemData;

// The card of one image part: its name and level, and two price buttons (coins, gems) that
// unlock a closed part or upgrade an open one.
class ImageUIModel {
public:
    engine::Action<ImageEnum, CurrencyEnum> UnlockItemAction;
    engine::Action<ImageEnum, CurrencyEnum> UpgradeItemAction;

    explicit ImageUIModel(engine::UIElement& card);
    ImageUIModel(const ImageUIModel&) = delete;
    ImageUIModel& operator=(const ImageUIModel&) = delete;

    void PrepareOpen(const ImageItemData& item, const std::string& name, const std::string& level);
    void PrepareClosed(const ImageItemData& item, const std::string& name,
                       const std::string& locked);
    bool IsOpen() const { return _isOpen; }

private:
    void OnPrice(CurrencyEnum currency);
    void Fill(const ImageItemData& item, const std::string& name, const std::string& level,
              double soft, double hard);

    engine::ElementRef _card;
    ImageEnum _image = ImageEnum::None;
    bool _isOpen = false;
    engine::Subscriptions _subs;
};

}  // namespace vc
